#pragma once

#include "board_v2/ACard.h"
#include "design/board_v2/BoardV2Design.h"
#include "design/board_v2/CardV2Template.h"
#include "support/TestApp.h"

// The small second-generation board over the whole screen of an app, above what the app already shows,
// past its first frame.
struct BoardV2Fixture {
    TestApp& app;
    BoardV2Parts board;

    explicit BoardV2Fixture(TestApp& app) : app(app), board(BuildBoardV2(app.root())) { app.frames(1); }

    // A card from the template as the last card of a row, its values set and shown.
    CardV2Parts addCard(RowController& row, const ACard& values,
                        Konstanty::Player_enum look = Konstanty::Player_enum::PLAYER_1) {
        CardV2Parts card = PlaceCardV2(*row.cardsParent, *board.manager);
        card.card->SetValues(values);
        card.card->SetToken(values.Token());
        card.card->SetLook(look);
        card.card->UpdateCardUI();
        return card;
    }
};
