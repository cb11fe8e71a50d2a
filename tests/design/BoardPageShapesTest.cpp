#include <gtest/gtest.h>

#include <string>

#include "board_classic/KardelManager.h"
#include "board_variant/VeskManager.h"
#include "design/AppDesign.h"
#include "design/board_variant/VeskTemplates.h"
#include "engine/Automation.h"
#include "support/TestApp.h"

// Both boards fill the page that the screen leaves above the menu bar, from 3:4 (1440 units tall) to 9:21
// (2520): the halves share what the centre panel leaves, their rows stay inside them (spread by the row-gap
// helper where a half is tall, shrunk where it is short), and cards, effects and totals stay on the page.
namespace {

constexpr float kMenuBar = 150, kCenter = 360, kFinger = 110;
constexpr float kMinimalPanel = 810, kIdealRow = 250, kGap = 12;

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    constexpr float e = 0.05f;
    return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.x + inner.w <= outer.x + outer.w + e &&
           inner.y + inner.h <= outer.y + outer.h + e;
}
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    constexpr float e = 0.05f;
    return a.x < b.x + b.w - e && b.x < a.x + a.w - e && a.y < b.y + b.h - e && b.y < a.y + a.h - e;
}
std::string Str(const engine::Rect& r) {
    std::string out = "(";
    out.append(std::to_string(r.x)).append(", ").append(std::to_string(r.y)).append(", ");
    return out.append(std::to_string(r.w)).append(" x ").append(std::to_string(r.h)).append(")");
}

struct BoardApp {
    TestApp app;
    explicit BoardApp(float height) {
        app.scene.SetReferenceSize({1080, height});
        BuildAppDesign(app.scene, AppConfig{});
        app.frames(1);
        // Both boards on screen, with full rows at both ends of each half and a busy effect area.
        for (const char* page : {"Pages/Vesk", "Pages/Kardel"}) app.at(page).SetActive(true);
        VeskManager& vesk = *VeskManager::instance;
        KardelManager& kardel = *KardelManager::instance;
        for (int row : {0, 2, 3, 5})
            for (int i = 0; i < 12; ++i) {
                engine::Instantiate(vesk.cardPrefab, *vesk.rows[row]);
                engine::Instantiate(kardel.cardPrefab, *kardel.rows[row]);
            }
        for (VeskEffectKind kind : {VeskEffectKind::Frost, VeskEffectKind::Lezak, VeskEffectKind::Yrden,
                                    VeskEffectKind::Hrom, VeskEffectKind::Rozbresk})
            for (int row : {1, 4}) engine::Instantiate(VeskEffectTemplate(kind), *vesk.effects[row]);
        for (int row : {1, 4}) {
            engine::Instantiate(kardel.freezePrefab, *kardel.effects[row]);
            engine::Instantiate(kardel.hornPrefab, *kardel.effects[row]);
        }
        app.frames(2);
    }

    // Everything a board shows lies where it belongs; `spread` says whether the row-gap helper was attached.
    void CheckBoard(const std::string& name, float height, bool spread) {
        SCOPED_TRACE(name);
        const std::string path = "Pages/" + name;
        const engine::Rect page = app.at(path).worldBounds();
        EXPECT_NEAR(page.h, height - kMenuBar, 0.05f);
        const engine::Rect center = app.at(path + "/CenterPanel").worldBounds();
        const engine::Rect halves[2] = {app.at(path + "/Player1Rows").worldBounds(),
                                        app.at(path + "/Player2Rows").worldBounds()};
        EXPECT_TRUE(Inside(center, page)) << Str(center);
        EXPECT_FALSE(Overlap(halves[0], halves[1]));
        const float halfHeight = (height - kMenuBar - kCenter) / 2;
        for (const engine::Rect& half : halves) {
            EXPECT_TRUE(Inside(half, page)) << Str(half);
            EXPECT_FALSE(Overlap(half, center)) << Str(half) << " over the centre panel " << Str(center);
            EXPECT_NEAR(half.h, halfHeight, 0.05f) << "the halves share what the centre panel leaves";
        }
        for (const char* sum : {"/CenterPanel/Player1Sum/Sum", "/CenterPanel/Player2Sum/Sum"})
            EXPECT_TRUE(Inside(app.at(path + sum).worldBounds(), center)) << sum;

        for (int r = 0; r < 6; ++r) {
            SCOPED_TRACE("row " + std::to_string(r));
            const std::string rowPath =
                path + (r < 3 ? "/Player1Rows/Row" : "/Player2Rows/Row") + std::to_string(r);
            engine::Object& row = app.at(rowPath);
            const engine::Rect strip = row.worldBounds();
            EXPECT_TRUE(Inside(strip, halves[r < 3 ? 0 : 1])) << Str(strip);
            if (r % 3 > 0) {
                // The gap to the row nearer the centre: the helper's where the half is tall, the design's own
                // (or what a short half leaves) otherwise.
                const engine::Rect nearer =
                    app.at(path + (r < 3 ? "/Player1Rows/Row" : "/Player2Rows/Row") + std::to_string(r - 1))
                        .worldBounds();
                const float gap = r < 3 ? strip.y - (nearer.y + nearer.h) : nearer.y - (strip.y + strip.h);
                EXPECT_NEAR(gap, spread ? (halfHeight - 3 * kIdealRow) / 2 : kGap, 0.05f);
            }
            if (spread) {
                EXPECT_NEAR(strip.h, kIdealRow, 0.05f);
            }
            const engine::Rect total = app.at(rowPath + "/Total").worldBounds();
            EXPECT_TRUE(Inside(total, strip) && Inside(total, page)) << "total " << Str(total);
            for (auto& card : app.at(rowPath + "/Cards").children())
                EXPECT_TRUE(Inside(card->worldBounds(), strip)) << "card " << Str(card->worldBounds());
            const engine::Rect area = app.at(rowPath + "/Effects").worldBounds();
            for (auto& effect : app.at(rowPath + "/Effects").children()) {
                const engine::Rect e = effect->worldBounds();
                EXPECT_TRUE(Inside(e, area)) << "effect " << Str(e) << " in " << Str(area);
                EXPECT_GE(e.w, kFinger - 0.05f);
                EXPECT_GE(e.h, kFinger - 0.05f);
            }
        }
    }
};

class BoardShapes : public ::testing::TestWithParam<float> {};

TEST_P(BoardShapes, BothBoardsFillThePageAndKeepEverythingInside) {
    const float height = GetParam();
    BoardApp board(height);
    const bool spread = (height - kMenuBar - kCenter) / 2 > kMinimalPanel;
    board.CheckBoard("Vesk", height, spread);
    board.CheckBoard("Kardel", height, spread);
}

INSTANTIATE_TEST_SUITE_P(Heights, BoardShapes, ::testing::Values(1440.0f, 1920.0f, 2400.0f, 2520.0f),
                         [](const ::testing::TestParamInfo<float>& info) {
                             return "h" + std::to_string(static_cast<int>(info.param));
                         });

// A window that changes shape after the design was built: the rows follow at once, still inside their
// halves (the row-gap helper acts only once, at the start, so the gaps stay the design's own).
TEST(BoardShapes, RowsFollowAPageThatChangesHeight) {
    BoardApp board(1920);
    for (float height : {1440.0f, 2520.0f}) {
        SCOPED_TRACE(height);
        board.app.scene.SetReferenceSize({1080, height});
        board.app.frames(1);
        board.CheckBoard("Vesk", height, false);
        board.CheckBoard("Kardel", height, false);
    }
}

}  // namespace
