#include "design/match_aids/MatchAidsDesign.h"

#include <functional>
#include <string>

#include "board_variant/VeskManager.h"
#include "common/Konstanty.h"
#include "design/kit/Widgets.h"
#include "design/match_aids/MatchAidsValues.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "match_aids/ClockFace.h"
#include "match_aids/CoinFlipManager.h"
#include "match_aids/Countdown.h"
#include "match_aids/TimerBetwennRoundsController.h"
#include "match_aids/TimerController.h"
#include "match_aids/TimerManager.h"

namespace {

using engine::Object;
namespace v = MatchAidsValues;

// --- chess clock ---

// One player's half of the clock: the marking background, the time, the running mark and the time-up
// flash, turned for player 2 so that he reads it from across the table. The face moves the split between
// the halves.
ClockFace::Half BuildClockHalf(Object& clock, const char* name, bool player2,
                               engine::Ref<Object>& background) {
    Object& half = clock.CreateChild(name);
    kit::Apply(
        half,
        {.anchorMin = {0, player2 ? 0.0f : 0.5f}, .anchorMax = {1, player2 ? 0.5f : 1.0f}, .size = {0, 0}});
    if (player2) half.SetLocalRotation({0, 0, 180});

    const kit::Placement inside = kit::Filling({6, 6, 6, 6});
    Object& marking = kit::Box(
        half, {.name = "Background", .place = inside, .colour = Konstanty::LIGHT_GREEN, .corner = 16});
    marking.SetActive(false);
    background = marking;
    Object& flash =
        kit::Box(half, {.name = "Flash", .place = inside, .colour = v::timeUpFlash, .corner = 16});
    flash.SetActive(false);

    engine::Text& time = kit::Label(
        half,
        {.name = "Time", .text = "00:00", .style = {.fontSize = ClockFace::kStoppedFont, .bold = true}});
    // A plate at the half's outer corner, so the cue does not rest on the two greens alone.
    kit::PlateParts mark =
        kit::Plate(half, {.name = "Running",
                          .place = kit::At({1, 0.5f}, {150, 64}, {-14, 0, 0}),
                          .text = "▶ běží",
                          .textStyle = {.fontSize = 34, .colour = Konstanty::WHITE, .bold = true},
                          .startsHidden = true});
    return {half, time, mark.object, flash};
}

TimerManager& BuildChessClock(Object& clockArea) {
    Object& clock =
        kit::Box(clockArea, {.name = "ChessClock",
                             .place = kit::Filling({v::effectsButtonMargin, 4, v::undoColumnMargin, 4}),
                             .colour = Konstanty::BEIGE,
                             .corner = 20,
                             .catchesPointer = true});
    clock.image()->outline = kit::Colour(Konstanty::DARD_GREEN).value;
    clock.image()->outlineWidth = 4;

    auto& timer = clock.AddComponent<TimerManager>();
    auto& face = clock.AddComponent<ClockFace>();
    face.player2 = BuildClockHalf(clock, "Player2", true, timer.player2Background);
    face.player1 = BuildClockHalf(clock, "Player1", false, timer.player1Background);
    timer.player2Text = face.player2.time;
    timer.player1Text = face.player1.time;
    timer.face = face;

    face.divider =
        kit::Box(clock, {.name = "Divider",
                         .place = {.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .size = {-24, 4}},
                         .colour = Konstanty::DARD_GREEN});

    engine::Ref<TimerManager> ref(timer);
    auto& pointer = clock.AddComponent<engine::PointerCallbacks>();
    pointer.onPointerDown = [ref](const engine::PointerEvent&) {
        if (ref) ref->TimerBtnPressedDown();
    };
    pointer.onPointerUp = [ref](const engine::PointerEvent&) {
        if (ref) ref->TimerBtnPressedUp();
    };
    // The first match after start-up is untimed.
    clock.SetActive(false);
    return timer;
}

// --- countdowns ---

struct CountdownBox {
    Object& box;
    engine::Text& time;
    engine::Text& round;
};

// Title, coming round, time, paused mark and the pause and done buttons of a countdown, in a box. The title
// and round hold the top, the buttons and the paused mark the bottom; the time takes what the box has between
// them, so the box may be as short as a 3:4 screen's half.
CountdownBox BuildCountdownBox(Object& panel, const char* name, const kit::Placement& place,
                               const std::string& title, Countdown& countdown, std::function<void()> onDone) {
    Object& box = kit::Box(
        panel,
        {.name = name, .place = place, .colour = Konstanty::BEIGE, .corner = 32, .catchesPointer = true});
    kit::Label(box, {.name = "Title",
                     .place = kit::TopBand(16, 70, 30),
                     .text = title,
                     .style = {.fontSize = 56, .bold = true}});
    engine::Text& round = kit::Label(box, {.name = "Round",
                                           .place = kit::TopBand(90, 84, 30),
                                           .text = {},
                                           .style = {.fontSize = 72, .bold = true}});
    engine::Text& time = kit::Label(box, {.name = "Time",
                                          .place = kit::Filling({30, 180, 30, 236}),
                                          .text = "00:00",
                                          .style = {.fontSize = 160, .bold = true}});

    kit::PlateParts paused =
        kit::Plate(box, {.name = "Paused",
                         .place = kit::At({0.5f, 1}, {420, 64}, {0, -164, 0}),
                         .text = "❚❚ pozastaveno",
                         .colour = Konstanty::RED,
                         .textStyle = {.fontSize = 44, .colour = Konstanty::WHITE, .bold = true},
                         .startsHidden = true});
    countdown.pausedMarks.emplace_back(paused.object);

    engine::Ref<Countdown> ref(countdown);
    const kit::TextStyle caption{.fontSize = 60, .colour = Konstanty::WHITE, .bold = true};
    kit::Button(box, {.name = "BtnPause",
                      .place = kit::At({0.5f, 1}, {380, 130}, {-210, -20, 0}),
                      .caption = "Pauza",
                      .onClick =
                          [ref] {
                              if (ref) ref->OnClickPause();
                          },
                      .captionStyle = caption});
    kit::Button(box, {.name = "BtnDone",
                      .place = kit::At({0.5f, 1}, {380, 130}, {210, -20, 0}),
                      .caption = "Hotovo",
                      .onClick = std::move(onDone),
                      .captionStyle = caption});
    return {box, time, round};
}

// The dimmed panel under a countdown's boxes; it keeps the board underneath untouched.
Object& DimPanel(Object& parent, const char* name) {
    return kit::Overlay(parent, name, engine::Color{0, 0, 0, 0.55f});
}

// A box filling one half of the panel (the upper one, player 2's, or the lower one), with a margin.
kit::Placement HalfOf(bool upper) {
    constexpr float margin = 24;
    return {.anchorMin = {0.5f, upper ? 0.0f : 0.5f},
            .anchorMax = {0.5f, upper ? 0.5f : 1.0f},
            .size = {900, -2 * margin}};
}

TimerBetwennRoundsController& BuildRoundCountdown(Object& veskPage) {
    Object& panel = DimPanel(veskPage, "CountdownPanel");
    auto& countdown = panel.AddComponent<TimerBetwennRoundsController>();
    engine::Ref<TimerBetwennRoundsController> ref(countdown);
    auto onDone = [ref] {
        if (ref) ref->OnClickDone();
    };
    // One box in each player's half, the upper one turned to player 2.
    CountdownBox mine = BuildCountdownBox(panel, "Box", HalfOf(false), "Příprava na kolo", countdown, onDone);
    CountdownBox turned =
        BuildCountdownBox(panel, "BoxPlayer2", HalfOf(true), "Příprava na kolo", countdown, onDone);
    turned.box.SetLocalRotation({0, 0, 180});
    countdown.textTime = mine.time;
    countdown.textTimeTurned = turned.time;
    countdown.textsRound = {mine.round, turned.round};
    panel.SetActive(false);
    return countdown;
}

// --- coin toss ---

// White reads on the blue face only: the red one takes black (5:1 against 4.2:1).
Object& BuildCoinFace(Object& coin, const char* name, Color32 colour, const char* caption, Color32 ink) {
    kit::PlateParts face = kit::Plate(coin, {.name = name,
                                             .place = kit::Filling(),
                                             .text = caption,
                                             .colour = colour,
                                             .corner = 240,
                                             .textStyle = {.fontSize = 110, .colour = ink, .bold = true},
                                             .startsHidden = true});
    face.object.image()->outline = kit::Colour(Konstanty::GOLD).value;
    face.object.image()->outlineWidth = 14;
    return face.object;
}

// The title keeps to the top; the coin and what is said under it keep to the middle, so that the panel reads
// the same on any screen height.
CoinFlipManager& BuildCoinPanel(Object& page, engine::Ref<TimerManager> clock) {
    Object& panel = kit::Box(
        page,
        {.name = "CoinPanel", .place = kit::Filling(), .colour = Konstanty::BEIGE, .catchesPointer = true});
    auto& flip = panel.AddComponent<CoinFlipManager>();
    flip.time30forSec = v::time30forSec;
    flip.startRotateAngle = v::startRotateAngle;
    flip.timerManager = clock;
    engine::Ref<CoinFlipManager> ref(flip);
    panel.AddComponent<engine::Button>([ref] {
        if (ref) ref->buttonClick();
    });

    kit::Label(panel, {.name = "Title",
                       .place = kit::TopBand(60, 140),
                       .text = "Hod mincí",
                       .style = {.fontSize = 90, .bold = true}});

    // Under the faces: a plain coin for the waiting panel, before the first toss shows a face.
    Object& coin = kit::Box(panel, {.name = "Coin",
                                    .place = kit::Centred({480, 480}, {0, -80, 0}),
                                    .colour = Konstanty::GOLD,
                                    .corner = 240});
    flip.coin = coin;
    kit::Label(
        coin,
        {.name = "Mark", .text = "?", .style = {.fontSize = 200, .colour = Konstanty::BLACK, .bold = true}});
    flip.coinP1 = BuildCoinFace(coin, "CoinP1", Konstanty::BLUE_UI, "Hráč 1", Konstanty::WHITE);
    flip.coinP2 = BuildCoinFace(coin, "CoinP2", Konstanty::RED_UI, "Hráč 2", Konstanty::BLACK);

    engine::Text& prompt = kit::Label(panel, {.name = "TextTapToFlip",
                                              .place = kit::Centred({1000, 140}, {0, 300, 0}),
                                              .text = "Klepni pro hod mincí",
                                              .style = {.fontSize = 72}});
    flip.textTapToFlip = prompt.object();

    Object& result = panel.CreateChild("PlayerStarts");
    kit::Apply(result, kit::Centred({1000, 260}, {0, 330, 0}));
    flip.textStarts = kit::Label(result, {.name = "TextStarts",
                                          .place = kit::Centred({1000, 120}, {0, -40, 0}),
                                          .text = "Tento hráč vybírá",
                                          .style = {.fontSize = 84, .bold = true}});
    kit::Label(result, {.name = "TextClose",
                        .place = kit::Centred({1000, 80}, {0, 70, 0}),
                        .text = "Klepni pro pokračování",
                        .style = {.fontSize = 48, .colour = Konstanty::GRAY}});
    flip.playerStarts = result;
    result.SetActive(false);
    return flip;
}

}  // namespace

VeskMatchAids BuildVeskMatchAids(engine::Object& veskPage, engine::Object& clockArea) {
    TimerManager& clock = BuildChessClock(clockArea);
    TimerBetwennRoundsController& countdown = BuildRoundCountdown(veskPage);
    CoinFlipManager& coin = BuildCoinPanel(veskPage, clock);
    return {clock, countdown, coin};
}

void BindVeskMatchAids(VeskManager& manager, const VeskMatchAids& aids) {
    manager.timerManager = aids.clock;
    manager.timerBetweenRounds = aids.countdown;
    manager.coinFlipController = aids.coin;
    manager.timeOfEachPlayer = v::timeOfEachPlayer;
    manager.timeBeforeGame = v::timeBeforeGame;
    manager.timeBetweenGame = v::timeBetweenGame;
}

CoinFlipManager& BuildKardelCoinPanel(engine::Object& kardelPage) {
    // Its toss still ends the variant match's toss step.
    return BuildCoinPanel(kardelPage, nullptr);
}

TimerController& BuildDeckBuildingCountdown(engine::Object& parent) {
    Object& panel = DimPanel(parent, "DeckCountdown");
    auto& countdown = panel.AddComponent<TimerController>();
    countdown.defaultTime = v::defaultTime;
    engine::Ref<TimerController> ref(countdown);
    CountdownBox box =
        BuildCountdownBox(panel, "Box", kit::Centred({900, 760}), "Stavění balíčků", countdown, [ref] {
            if (ref) ref->OnClickDone();
        });
    box.round.object().SetActive(false);
    countdown.textTime = box.time;
    panel.SetActive(false);
    return countdown;
}
