#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"

// Problems the player has to know about, such as a data folder where no match record can be kept, shown
// on a panel of the home page until the app ends. Controllers post through `instance`; the app posts what
// it found at start. Logging stays with whoever posts: the board only shows.
class NoticeBoard : public engine::Behaviour {
  public:
    static inline NoticeBoard* instance = nullptr;

    ~NoticeBoard() override;
    void OnCreate() override;

    // Adds a line to the panel and shows it. A text that is already shown is not added again.
    void Post(std::string text);
    const std::vector<std::string>& notices() const { return notices_; }

    // --- set in the screen design ---
    engine::Ref<engine::Object> noticePanel;  // hidden while there is nothing to say
    engine::Ref<engine::Object> givesWay;     // optional: what the panel is shown in place of
    // Builds one line of the panel (a label tall enough for the whole text) as the panel's last child.
    std::function<void(engine::Object& panel, const std::string& text)> lineTemplate;

  private:
    std::vector<std::string> notices_;
};
