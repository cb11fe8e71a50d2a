/*
 * Open shows the panel in its reading state and asks the store; Fill puts the answer in its place.
 * The request number ties the two together: Open and Close both raise it, so Fill can tell an
 * answer that is no longer wanted.
 */
#include "records/PastMatchesPanel.h"

#include <utility>

#include "records/CloudStoreManager.h"
#include "records/MatchTexts.h"

void PastMatchesPanel::Open(std::function<void()> then) {
    afterClose = std::move(then);
    if (panel) panel->SetActive(true);
    ClearList();
    SetStatus(match_texts::kReading);
    const int asked = ++request;
    CloudStoreManager* records = store.get();
    if (!records) {
        // No store takes the same path as a failed reading, and the panel shows the unreadable
        // text.
        Fill(asked, std::nullopt);
        return;
    }
    // Holds a Ref and tests it before use, since the panel may be gone by the time the answer
    // comes.
    records->listGames([self = engine::Ref<PastMatchesPanel>(this), asked](auto matches) {
        if (self) self->Fill(asked, matches);
    });
}

void PastMatchesPanel::Close() {
    ++request;  // an answer still on its way finds the panel closed
    if (panel) panel->SetActive(false);
    // Emptied before the call, so it runs once, and a callback that opens the panel again keeps
    // the `afterClose` it sets.
    if (auto back = std::exchange(afterClose, nullptr)) back();
}

void PastMatchesPanel::Fill(int asked, const std::optional<std::vector<PastMatch>>& matches) {
    if (asked != request) return;
    const std::string problem = store ? store->problemText() : std::string();
    if (!matches) {
        SetStatus(std::string(match_texts::kUnreadable) + (problem.empty() ? "" : "\n" + problem));
        return;
    }
    if (matches->empty()) {
        SetStatus(problem.empty() ? std::string(match_texts::kNoneStored) : problem);
        return;
    }
    // A problem can stand along with the entries; without one the empty text hides the status.
    SetStatus(problem);
    if (engine::Object* entries = list.get(); entries && addEntry)
        for (const PastMatch& match : *matches) addEntry(*entries, match);
}

void PastMatchesPanel::ClearList() {
    // From the last child down, so that removing one doesn't shift those still to be visited.
    if (engine::Object* entries = list.get())
        for (size_t i = entries->childCount(); i-- > 0;) entries->child(i)->DestroyNow();
}

void PastMatchesPanel::SetStatus(const std::string& text) {
    if (!status) return;
    status->text = text;
    status->object().SetActive(!text.empty());
}
