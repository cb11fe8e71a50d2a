#pragma once

#include <filesystem>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/TextInput.h"
#include "shell/MenuManager.h"
#include "tournament/TurnajManagerUnused.h"

// What the round-robin page's builder made. The table is a panel over the tournament page, opened from a
// button on it, so the rest of that page stays free for the guided tournament set-up.
struct RoundRobinPage {
    engine::Object* openButton = nullptr;  // on the tournament page: opens the table
    engine::Object* panel = nullptr;       // the whole table screen
    engine::ScrollView* tableView = nullptr;
    engine::Object* container = nullptr;    // the cells, row by row
    engine::Object* headerStrip = nullptr;  // the header row, kept in view
    engine::Object* nameStrip = nullptr;    // the totals and the name column, kept in view
    engine::Object* addPlayerButton = nullptr;
    engine::Object* newTournamentButton = nullptr;
    engine::Object* closeButton = nullptr;
    engine::Object* newPlayerEdit = nullptr;
    engine::Object* playerEdit = nullptr;
    engine::Object* pointsEdit = nullptr;
    engine::TextInput* inputFieldNewPlayerName = nullptr;
    engine::TextInput* inputFieldPlayerEditName = nullptr;
    engine::Text* textNoPlayer = nullptr;
    engine::Text* textPointsEdit = nullptr;
    engine::Text* textPlayerRowName = nullptr;
    engine::Text* textPlayerColName = nullptr;
    engine::Object* turnajConfirmation = nullptr;  // the menu's new-tournament question
    TurnajManagerUnused* manager = nullptr;
};

// Builds the table's panel, its three editing panels and the new-tournament question on the tournament
// page, and the table's controller on its slot, keeping its file in dataDir. The new-tournament question is
// shown and hidden through `menu` (none in a page built on its own).
RoundRobinPage BuildRoundRobinPage(engine::Object& turnajPage, engine::Object& controllerSlot,
                                   const std::filesystem::path& dataDir, engine::Ref<MenuManager> menu = {});
