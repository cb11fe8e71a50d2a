#include "shell/NoticeBoard.h"

#include <algorithm>

NoticeBoard::~NoticeBoard() {
    if (instance == this) instance = nullptr;
}

void NoticeBoard::OnCreate() {
    instance = this;
}

void NoticeBoard::Post(std::string text) {
    // A controller that meets the same problem again (each retry of a store) must not fill the panel.
    if (std::find(notices_.begin(), notices_.end(), text) != notices_.end()) return;
    notices_.push_back(std::move(text));
    if (!noticePanel) return;
    if (lineTemplate) lineTemplate(*noticePanel, notices_.back());
    noticePanel->SetActive(true);
    if (givesWay) givesWay->SetActive(false);
}
