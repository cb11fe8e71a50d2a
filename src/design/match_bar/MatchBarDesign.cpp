/*
 * Shows the running match on the variant board: a bar beside each player's total and a result
 * panel over the whole page. BuildMatchBar creates both parts, fills the bar from the records'
 * present standing and then hangs two callbacks on the board's manager. A match change passes one
 * fresh standing to the bar and to the result; the end of a round passes its number and both
 * totals to the result alone. Each callback tests its references before using them. Whatever
 * belongs to player 2 is built like player 1's and then turned by 180 degrees.
 */
#include "design/match_bar/MatchBarDesign.h"

#include <string>

#include "board_variant/VeskManager.h"
#include "design/board/BoardValues.h"
#include "design/kit/Widgets.h"
#include "design/match_bar/MatchBarValues.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "records/GameDataManager.h"
#include "records/MatchBar.h"
#include "records/MatchTexts.h"
#include "records/RoundResult.h"

namespace v = MatchBarValues;
using engine::Object;

namespace {

// One player's bar in the band of his total: his round and the timed flag on his left, his marks on his
// right; player 2's band is turned to him.
MatchBar::Side BuildSide(Object& bar, int player) {
    const bool turned = player == 2;
    const float height = BoardValues::sumStripHeight;
    Object& band = bar.CreateChild("Player" + std::to_string(player));
    // Y grows downwards, so anchor 0 is the panel's top edge and player 2's band hangs from it,
    // while player 1's stands on the bottom edge. The negative width is taken off the panel's:
    // with clearances 130 and 210 the band is 340 narrower and its centre moves 40 to the left.
    // The clearances keep to the page's left and right for both players.
    kit::Apply(band, {.anchorMin = {0, turned ? 0.0f : 1.0f},
                      .anchorMax = {1, turned ? 0.0f : 1.0f},
                      .position = {(v::clearLeft - v::clearRight) / 2, turned ? height / 2 : -height / 2, 0},
                      .size = {-(v::clearLeft + v::clearRight), height}});
    if (turned) band.SetLocalRotation({0, 0, 180});

    MatchBar::Side side;
    // Round and flag share one 70 high segment: the round covers -34 to 2 and the flag 3 to 33
    // around the band's centre line, so neither can grow without moving the other.
    side.round = kit::Label(band, {.name = "Round",
                                   .place = kit::Centred({v::segment.x, 36}, {-v::sideOffset, -16, 0}),
                                   .text = match_texts::RoundOfMatch(1),
                                   .style = {.fontSize = v::roundFont, .colour = v::barText, .bold = true}});
    engine::Text& timed =
        kit::Label(band, {.name = "Timed",
                          .place = kit::Centred({v::segment.x, 30}, {-v::sideOffset, 18, 0}),
                          .text = match_texts::kTimed,
                          .style = {.fontSize = v::timedFont, .colour = v::timedText, .bold = true}});
    // The object is kept instead of the text, because visibility is switched on objects.
    side.timedFlag = timed.object();
    timed.object().SetActive(false);

    Object& marks = band.CreateChild("Marks");
    kit::Apply(marks, kit::Centred(v::segment, {v::sideOffset, 0, 0}));
    for (size_t i = 0; i < side.marks.size(); ++i) {
        // The -1 centres a row of three: with size 40 and gap 12 the marks stand at -52, 0 and 52.
        // Another number of marks needs another offset.
        const float x = (static_cast<float>(i) - 1) * (v::markSize + v::markGap);
        Object& mark = kit::Box(marks, {.name = "Mark",
                                        .place = kit::Centred({v::markSize, v::markSize}, {x, 0, 0}),
                                        .colour = v::openMark,
                                        .corner = v::markSize / 2});
        auto* image = mark.image();
        // The open fill is nearly transparent, so it is the ring that makes a mark visible before
        // it is won.
        image->outline = v::markRing;
        image->outlineWidth = v::markOutline;
        side.marks[i] = image;
    }
    return side;
}

MatchBar& BuildBar(Object& centerPanel) {
    Object& o = centerPanel.CreateChild("MatchBar");
    // Filling the centre panel lets the bands anchor to the panel's own edges.
    kit::Apply(o, kit::Filling());
    auto& bar = o.AddComponent<MatchBar>();
    bar.wonMark = v::wonMark;
    bar.openMark = v::openMark;
    // Index 0 is player 1 and index 1 is player 2.
    bar.sides = {BuildSide(o, 1), BuildSide(o, 2)};
    return bar;
}

// A player's total in the result, under his name; the round's winner's plate is lit.
void BuildTotal(Object& box, RoundResult::Side& side, size_t player, float x) {
    // Here player counts from 0, as the index into totals and plates; the name and the caption add
    // 1.
    Object& plate = kit::Box(box, {.name = "Total" + std::to_string(player + 1),
                                   .place = kit::Centred(v::resultPlate, {x, -20, 0}),
                                   .colour = v::resultPlain,
                                   .corner = 24});
    kit::Label(plate, {.name = "Caption",
                       .place = kit::TopBand(12, 50),
                       .text = match_texts::Player(static_cast<int>(player) + 1),
                       .style = {.fontSize = v::resultCaptionFont}});
    side.totals[player] = kit::Label(plate, {.name = "Value",
                                             .place = kit::BottomBand(8, 130),
                                             .text = "0",
                                             .style = {.fontSize = v::resultTotalFont, .bold = true}});
    side.plates[player] = plate.image();
}

RoundResult::Side BuildResultBox(Object& panel, int player) {
    const bool turned = player == 2;
    // Anchor 0.75 puts player 1's box in the lower half and 0.25 puts player 2's in the upper.
    // Both anchor corners are the same point, so the size is the box's real size, not a difference
    // from the page's.
    const float anchorY = turned ? v::resultAnchor : 1 - v::resultAnchor;
    Object& box = kit::Box(
        panel, {.name = "Player" + std::to_string(player),
                .place = {.anchorMin = {0.5f, anchorY}, .anchorMax = {0.5f, anchorY}, .size = v::resultBox},
                .corner = 32});
    if (turned) box.SetLocalRotation({0, 0, 180});
    RoundResult::Side side;
    side.title = kit::Label(box, {.name = "Title",
                                  .place = kit::TopBand(24, 80),
                                  .text = "",
                                  .style = {.fontSize = v::resultTitleFont, .bold = true}});
    // Both boxes carry both totals, player 1's on the reader's left. Plates 320 wide sit at -180
    // and 180, which leaves 40 between them.
    BuildTotal(box, side, 0, -(v::resultPlate.x / 2 + 20));
    BuildTotal(box, side, 1, v::resultPlate.x / 2 + 20);
    side.verdict = kit::Label(box, {.name = "Verdict",
                                    .place = kit::BottomBand(80, 70),
                                    .text = "",
                                    .style = {.fontSize = v::resultVerdictFont, .bold = true}});
    kit::Label(box, {.name = "Hint",
                     .place = kit::BottomBand(24, 50),
                     .text = match_texts::kGoOn,
                     .style = {.fontSize = v::resultHintFont, .colour = Konstanty::GRAY}});
    return side;
}

RoundResult& BuildResult(Object& veskPage) {
    Object& panel = kit::Overlay(veskPage, "RoundResult", v::resultShade);
    auto& result = panel.AddComponent<RoundResult>();
    engine::Ref<RoundResult> ref(result);
    // A tap anywhere goes on at once.
    panel.AddComponent<engine::Button>([ref] {
        if (ref) ref->Close();
    });
    result.panel = panel;
    // Same order as in the bar: player 1 first.
    result.sides = {BuildResultBox(panel, 1), BuildResultBox(panel, 2)};
    result.leadPlate = v::resultLead;
    result.plainPlate = v::resultPlain;
    result.shownSeconds = v::resultSeconds;
    // Hidden only after everything is set, and it stays so until a round's result is to be shown.
    panel.SetActive(false);
    return result;
}

}  // namespace

MatchBarParts BuildMatchBar(engine::Object& veskPage, const VeskPage& page, GameDataManager& records) {
    MatchBar& bar = BuildBar(page.centerPanel);
    RoundResult& result = BuildResult(veskPage);
    // The callbacks run only on later changes, so the standing at start has to be shown here.
    bar.Show(records.Standing());

    engine::Ref<MatchBar> barRef(bar);
    engine::Ref<RoundResult> resultRef(result);
    engine::Ref<GameDataManager> recordRef(records);
    // This assignment replaces a handler set earlier on the same manager, as does the one for
    // onRoundEnded.
    page.manager.onMatchChanged = [barRef, resultRef, recordRef] {
        if (!recordRef) return;
        // Read once for both, so the bar and the result cannot show different states.
        const MatchStanding standing = recordRef->Standing();
        if (barRef) barRef->Show(standing);
        if (resultRef) resultRef->Follow(standing);
    };
    // The records are not needed here: the round and its totals come as arguments.
    page.manager.onRoundEnded = [resultRef](int round, int total1, int total2) {
        if (resultRef) resultRef->Show(round, total1, total2);
    };
    return {bar, result};
}
