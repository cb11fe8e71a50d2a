#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"

// Shows the testing labels on the screen backgrounds when its flag is set. The flag is read once, at the
// first run; the testing toggle has no behaviour yet.
class TestovaniManager : public engine::Behaviour {
  public:
    static inline TestovaniManager* instance = nullptr;

    ~TestovaniManager() override;
    void OnCreate() override;
    void OnFirstRun() override;

    // --- set in the screen design ---
    bool testovani = false;
    engine::Ref<engine::Object> testovaniButtonGO;
    engine::Ref<engine::Text> testovaniText;
    engine::Ref<engine::Text> testovaniTextNaPozadi1;
    engine::Ref<engine::Text> testovaniTextNaPozadi2;
    engine::Ref<engine::Text> testovaniTextNaPozadiHome;

    bool Testovani() const { return testovani; }
    void SetTestovani(bool v) { testovani = v; }
    void ChangeTestovani() {}
};
