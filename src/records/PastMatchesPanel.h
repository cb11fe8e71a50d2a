#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "records/PastMatch.h"

class CloudStoreManager;

// The panel of the matches stored on this device, newest first. Opening it asks the record store, which
// answers from its own thread; until then, and when the records cannot be read, the panel says so.
class PastMatchesPanel : public engine::Component {
  public:
    // --- set in the screen design ---
    engine::Ref<engine::Object> panel;
    engine::Ref<engine::Object> list;  // the entries go here, in order
    engine::Ref<engine::Text> status;  // reading, nothing stored, unreadable, or the store's problem
    engine::Ref<CloudStoreManager> store;
    // Adds one entry for a match to the list.
    std::function<void(engine::Object& list, const PastMatch& match)> addEntry;

    // `afterClose` runs once, when this opening is closed (the way back to where the player came from);
    // another opening replaces it.
    void Open(std::function<void()> afterClose = {});
    void Close();
    // What the store answered; an answer to an earlier opening than the last is dropped.
    void Fill(int request, const std::optional<std::vector<PastMatch>>& matches);

  private:
    void ClearList();
    void SetStatus(const std::string& text);
    int request = 0;
    std::function<void()> afterClose;
};
