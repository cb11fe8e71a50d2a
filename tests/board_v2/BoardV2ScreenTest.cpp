/*
 * Draws the small board into an SDL surface and checks by pixel colour that strengths and the
 * token mark can be seen in both the left and the right group of a card. The cards go in through
 * the fixture, then one frame runs before anything is drawn or measured. An object's world bounds
 * serve directly as the pixel box to search, which holds only while the surface is as large as the
 * reference size.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "backend/sdl/Fonts.h"
#include "backend/sdl/Screenshot.h"
#include "board_v2/BoardV2Fixture.h"

namespace {

using P = Konstanty::Player_enum;

// The third value is fixed at 0 and each flag is off unless given, so Card(5, 7, true) is a hero
// of strength 7 over a base of 5.
ACard Card(int base, int sila, bool stit = false, bool pouto = false, bool lezak = false,
           bool povzbuzeni = false, bool imunita = false, bool demotivace = false, bool quen = false) {
    return {base, sila, 0, stit, pouto, lezak, povzbuzeni, imunita, demotivace, quen};
}

// Pixels of the drawn screen (drawn at the reference size, one pixel a unit) inside box whose colour lies
// within a few steps of color.
int PixelsNear(SDL_Surface* s, engine::Rect box, Color32 color) {
    int n = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.h); ++y)
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.w); ++x) {
            // The pitch counts bytes, so the step to line y is made on a byte pointer; only then
            // is the line read as 32-bit pixels, which the surface must have.
            auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
            Uint8 r, g, b, a;
            SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], s->format, &r, &g, &b, &a);
            // The three channel differences are summed and alpha is ignored: 8 + 8 + 7 = 23 still
            // counts, 8 + 8 + 8 = 24 does not.
            if (std::abs(r - color.r) + std::abs(g - color.g) + std::abs(b - color.b) < 24) ++n;
        }
    return n;
}

// The small board with cards in every look. With KARDEL_SCREENSHOT_DIR set it also saves what it drew, for
// a person to look at.
TEST(BoardV2Screen, CardsShowTheirValuesOnBothSides) {
    TestApp app;
    BoardV2Fixture f(app);
    RowController &p1 = *f.board.rowsP1[0], &p1b = *f.board.rowsP1[1], &p1c = *f.board.rowsP1[2];
    RowController &p2 = *f.board.rowsP2[0], &p2b = *f.board.rowsP2[1];
    f.addCard(p1, Card(5, 5));
    CardV2Parts above = f.addCard(p1, Card(5, 7));
    CardV2Parts below = f.addCard(p1, Card(5, 3));
    CardV2Parts hero = f.addCard(p1, Card(5, 7, true));
    ACard token = Card(5, 9, true, true, true, true, true, true, true);
    CardV2Parts shownToken = f.addCard(p1b, token);
    f.addCard(p1b, Card(4, 4, false, true, true, true, true, false, true));
    f.addCard(p1b, Card(6, 2, false, false, false, false, false, true));
    // Bases run from 0 to 6 with the strength one higher; card 3 is the hero, cards 0, 2, 4 and 6
    // carry pouto, and card 5 povzbuzeni.
    for (int i = 0; i < 7; ++i) f.addCard(p1c, Card(i, i + 1, i == 3, i % 2 == 0, false, i == 5));
    f.addCard(p2, Card(8, 10), P::PLAYER_2);
    f.addCard(p2, Card(8, 8, true, true, false, true), P::PLAYER_2);
    f.addCard(p2b, token, P::PLAYER_2);
    f.addCard(p2b, Card(2, 1, false, false, true, false, true), P::PLAYER_2);
    app.frames(1);

    backend::Fonts fonts;
    std::string error;
    SDL_Surface* screen =
        backend::RenderToSurface(app.root(), app.scene.referenceSize(), 1080, 1920, fonts, &error);
    ASSERT_NE(screen, nullptr) << error;
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "left group" : "right group");
        auto box = [left](const CardV2Parts& c) {
            return (left ? c.card->powerLeftText : c.card->powerRightText)->object().worldBounds();
        };
        auto mark = [left](const CardV2Parts& c) {
            return (left ? c.card->demotivaceLeftObject : c.card->demotivaceRightObject)->worldBounds();
        };
        EXPECT_GT(PixelsNear(screen, box(above), Konstanty::SELECTED_GREEN), 40);
        EXPECT_GT(PixelsNear(screen, box(below), Konstanty::RED), 40);
        // The hero's 7 beats its base of 5 just as the first card checked does, yet its number has
        // to be white, not green.
        EXPECT_GT(PixelsNear(screen, box(hero), Konstanty::WHITE), 40);
        EXPECT_GT(PixelsNear(screen, mark(shownToken), Color32{89, 31, 120, 255}), 400);
    }
    // The surface is freed here by hand, after the last pixel has been read.
    SDL_FreeSurface(screen);

    if (const char* dir = std::getenv("KARDEL_SCREENSHOT_DIR")) {
        for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
            const auto file = std::filesystem::path(dir) / ("board-v2-" + std::to_string(w) + ".png");
            EXPECT_EQ(backend::SaveScreenshot(app.root(), app.scene.referenceSize(), w, h, file), "");
        }
    }
}

}  // namespace
