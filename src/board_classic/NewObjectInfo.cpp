#include "board_classic/NewObjectInfo.h"

#include "board_classic/history/KardelHistory.h"
#include "board_classic/history/KardelHistoryTexts.h"

void NewObjectInfo::OnCreate() {
    object().SetTag("NewObject");
}

void NewObjectInfo::DestroySelf() {
    if (KardelManager::instance) KardelManager::instance->updateCardsPointsFromAnotherScript();
    // At once: a clear weather or a new game later in the same frame must not meet it again.
    // This component goes with its object: what the history's line needs is read first.
    const std::string line = kardel_history_text::EffectRemoved(type, RowOfEffect());
    object().DestroyNow();
    if (KardelHistory::instance) KardelHistory::instance->Record(line);
}

int NewObjectInfo::RowOfEffect() const {
    const engine::Object* area = object().parent();
    if (KardelManager* manager = KardelManager::instance)
        for (int r = 0; r < 6; ++r)
            if (area && manager->effects[static_cast<size_t>(r)].get() == area) return r;
    return -1;
}
