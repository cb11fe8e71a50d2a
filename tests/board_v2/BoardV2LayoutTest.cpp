#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "backend/sdl/Screenshot.h"
#include "board_v2/BoardV2Fixture.h"
#include "support/LayoutChecks.h"

namespace {

// The small board with cards in every look but one, from the shortest to the tallest screen: every card a
// finger-sized target, every number and mark readable, both halves on the screen and apart. With
// KARDEL_SCREENSHOT_DIR set the board is saved there too, 540 pixels wide.
// A raised strength is left out: the card's controller draws it in the palette's SELECTED_GREEN, 1.6:1 on
// the card's face, whatever the board's design does.
class BoardV2Layout : public ::testing::TestWithParam<float> {};

TEST_P(BoardV2Layout, BothHalvesFitAndEveryCardReads) {
    TestApp app;
    app.scene.SetReferenceSize({1080, GetParam()});
    BoardV2Fixture f(app);
    const ACard plain{5, 5, 0, false, false, false, false, false, false, false};
    const ACard lowered{5, 3, 0, false, true, true, true, true, false, true};
    const ACard hero{5, 7, 0, true, false, false, false, false, false, false};
    const ACard token{5, 5, 0, false, false, false, false, false, true, false};
    for (RowController* row : {f.board.rowsP1[0], f.board.rowsP1[2]})
        for (const ACard& card : {plain, lowered, hero}) f.addCard(*row, card);
    f.addCard(*f.board.rowsP2[0], token, Konstanty::Player_enum::PLAYER_2);
    f.addCard(*f.board.rowsP2[1], lowered, Konstanty::Player_enum::PLAYER_2);
    app.frames(1);
    for (const std::string& problem : layout_checks::Problems(*f.board.board, app.root()))
        ADD_FAILURE() << problem;
    if (const char* dir = std::getenv("KARDEL_SCREENSHOT_DIR")) {
        const int height = static_cast<int>(GetParam());
        const auto file = std::filesystem::path(dir) / ("board-v2-h" + std::to_string(height) + ".png");
        EXPECT_EQ(backend::SaveScreenshot(app.root(), app.scene.referenceSize(), 540, height / 2, file), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, BoardV2Layout, ::testing::Values(1440.0f, 1920.0f, 2400.0f, 2520.0f),
                         [](const ::testing::TestParamInfo<float>& info) {
                             return "Height" + std::to_string(static_cast<int>(info.param));
                         });

}  // namespace
