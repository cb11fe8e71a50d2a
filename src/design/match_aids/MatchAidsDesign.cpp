#include "design/match_aids/MatchAidsDesign.h"

#include <functional>
#include <string>

#include "board_variant/VeskManager.h"
#include "common/Konstanty.h"
#include "design/ControllerSlots.h"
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
#include "shell/NastaveniManager.h"

namespace {

using engine::Object;

engine::Color Col(Color32 c) {
    return c.ToColor();
}

Object& Place(Object& parent, std::string name, engine::Vec2 anchor, engine::Vec3 position,
              engine::Vec2 size) {
    Object& o = parent.CreateChild(std::move(name));
    o.SetAnchors(anchor, anchor);
    o.SetLocalPosition(position);
    o.SetSize(size);
    return o;
}

engine::Text& Label(Object& parent, std::string name, std::string text, float fontSize, engine::Vec3 position,
                    engine::Vec2 size) {
    Object& o = Place(parent, std::move(name), {0.5f, 0.5f}, position, size);
    auto& label = o.AddComponent<engine::Text>(std::move(text), fontSize, Col(Konstanty::BLACK));
    label.wrap = false;
    return label;
}

Object& MakeButton(Object& parent, std::string name, std::string caption, engine::Vec3 position,
                   std::function<void()> onClick) {
    Object& o = Place(parent, std::move(name), {0.5f, 0.5f}, position, {380, 150});
    auto& image = o.AddComponent<engine::Image>(Col(Konstanty::CONTROL_GREEN));
    image.cornerRadius = 24;
    o.AddComponent<engine::Button>(std::move(onClick));
    Object& text = o.CreateChild("Text");
    text.Stretch();
    auto& label = text.AddComponent<engine::Text>(std::move(caption), 60, Col(Konstanty::WHITE));
    label.bold = true;
    return o;
}

// A hidden mark: bold white text on a rounded plate.
Object& Plate(Object& parent, std::string name, engine::Vec2 anchor, engine::Vec3 position, engine::Vec2 size,
              Color32 colour, const char* text, float fontSize) {
    Object& plate = Place(parent, std::move(name), anchor, position, size);
    plate.AddComponent<engine::Image>(Col(colour), false).cornerRadius = 14;
    Object& label = plate.CreateChild("Text");
    label.Stretch();
    auto& caption = label.AddComponent<engine::Text>(text, fontSize, Col(Konstanty::WHITE));
    caption.bold = true;
    caption.wrap = false;
    plate.SetActive(false);
    return plate;
}

Object* FindNamed(Object& under, std::string_view name) {
    Object* found = nullptr;
    under.Visit([&](Object& o) {
        if (!found && &o != &under && o.name() == name) found = &o;
    });
    return found;
}

// --- chess clock ---

// One player's half of the clock: the marking background, the time, the running mark and the time-up
// flash, turned for player 2 so that he reads it from across the table. The face moves the split between
// the halves.
ClockFace::Half BuildClockHalf(Object& clock, const char* name, bool player2, Object*& background) {
    Object& half = clock.CreateChild(name);
    half.SetAnchors({0, player2 ? 0.0f : 0.5f}, {1, player2 ? 0.5f : 1.0f});
    half.SetSize({0, 0});
    if (player2) half.SetLocalRotation({0, 0, 180});

    background = &half.CreateChild("Background");
    background->Stretch(6, 6, 6, 6);
    auto& image = background->AddComponent<engine::Image>(Col(Konstanty::LIGHT_GREEN), false);
    image.cornerRadius = 16;
    background->SetActive(false);

    Object& flash = half.CreateChild("Flash");
    flash.Stretch(6, 6, 6, 6);
    flash.AddComponent<engine::Image>(Col(MatchAidsValues::timeUpFlash), false).cornerRadius = 16;
    flash.SetActive(false);

    Object& time = half.CreateChild("Time");
    time.Stretch();
    auto& label = time.AddComponent<engine::Text>("00:00", ClockFace::kStoppedFont, Col(Konstanty::BLACK));
    label.bold = true;
    label.wrap = false;

    // A plate at the half's outer corner, so the cue does not rest on the two greens alone.
    Object& mark = Plate(half, "Running", {1, 0.5f}, {-14, 0, 0}, {150, 64}, Konstanty::BLACK, "▶ běží", 34);
    mark.SetPivot({1, 0.5f});
    return {half, label, mark, flash};
}

TimerManager& BuildChessClock(Object& veskPage) {
    // The board leaves the clock a strip between both players' totals; without it, the whole centre panel.
    Object* center = FindNamed(veskPage, "CenterPanel");
    if (!center) {
        // No centre panel at all: a strip of our own between the two halves.
        center = &veskPage.CreateChild("CenterPanel");
        center->SetAnchors({0, 0.5f}, {1, 0.5f});
        center->SetSize({0, 240});
    }
    Object* room = center->FindChild("ClockArea");
    if (!room) room = center;

    Object& clock = room->CreateChild("ChessClock");
    clock.Stretch(130, 4, 210, 4);  // clear of the effects tray's button (left) and the undo column (right)
    auto& area = clock.AddComponent<engine::Image>(Col(Konstanty::BEIGE));
    area.cornerRadius = 20;
    area.outline = Col(Konstanty::DARD_GREEN);
    area.outlineWidth = 4;

    auto& timer = clock.AddComponent<TimerManager>();
    auto& face = clock.AddComponent<ClockFace>();
    Object* background1 = nullptr;
    Object* background2 = nullptr;
    face.player2 = BuildClockHalf(clock, "Player2", true, background2);
    face.player1 = BuildClockHalf(clock, "Player1", false, background1);
    timer.player2Text = face.player2.time;
    timer.player1Text = face.player1.time;
    timer.player1Background = background1;
    timer.player2Background = background2;
    timer.face = face;

    Object& divider = clock.CreateChild("Divider");
    divider.SetAnchors({0, 0.5f}, {1, 0.5f});
    divider.SetSize({-24, 4});
    divider.AddComponent<engine::Image>(Col(Konstanty::DARD_GREEN), false);
    face.divider = divider;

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
    engine::Ref<engine::Text> time;
    engine::Ref<engine::Text> round;
    engine::Ref<engine::Object> paused;
};

// Title, coming round, time, paused mark and the pause and done buttons of a countdown, in a box.
CountdownBox BuildCountdownBox(Object& panel, const char* name, const std::string& title,
                               Countdown& countdown, const std::function<void()>& onDone,
                               engine::Vec3 position) {
    Object& box = Place(panel, name, {0.5f, 0.5f}, position, {900, 760});
    auto& image = box.AddComponent<engine::Image>(Col(Konstanty::BEIGE));
    image.cornerRadius = 32;

    Label(box, "Title", title, 64, {0, -310, 0}, {840, 90}).bold = true;
    auto& round = Label(box, "Round", "", 80, {0, -210, 0}, {840, 100});
    round.bold = true;
    auto& time = Label(box, "Time", "00:00", 200, {0, -30, 0}, {840, 240});
    time.bold = true;

    Object& paused =
        Plate(box, "Paused", {0.5f, 0.5f}, {0, 135, 0}, {420, 76}, Konstanty::RED, "❚❚ pozastaveno", 48);
    countdown.pausedMarks.emplace_back(paused);

    engine::Ref<Countdown> ref(countdown);
    Object& pause = MakeButton(box, "BtnPause", "Pauza", {-210, 0, 0}, [ref] {
        if (ref) ref->OnClickPause();
    });
    Object& done = MakeButton(box, "BtnDone", "Hotovo", {210, 0, 0}, onDone);
    for (Object* button : {&pause, &done}) {
        button->SetAnchors({0.5f, 1}, {0.5f, 1});
        button->SetPivot({0.5f, 1});
        button->SetLocalPosition({button->localPosition().x, -24, 0});
    }
    return {box, time, round, paused};
}

// The dimmed panel under a countdown's boxes; it keeps the board underneath untouched.
void DimPanel(Object& panel) {
    panel.Stretch();
    panel.AddComponent<engine::Image>(engine::Color{0, 0, 0, 0.55f});
}

TimerBetwennRoundsController& BuildRoundCountdown(Object& veskPage) {
    Object& panel = veskPage.CreateChild("CountdownPanel");
    DimPanel(panel);
    auto& countdown = panel.AddComponent<TimerBetwennRoundsController>();
    engine::Ref<TimerBetwennRoundsController> ref(countdown);
    auto onDone = [ref] {
        if (ref) ref->OnClickDone();
    };
    // One box in each player's half, the upper one turned to player 2.
    CountdownBox mine = BuildCountdownBox(panel, "Box", "Příprava na kolo", countdown, onDone, {0, 440, 0});
    CountdownBox turned =
        BuildCountdownBox(panel, "BoxPlayer2", "Příprava na kolo", countdown, onDone, {0, -440, 0});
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
    Object& face = coin.CreateChild(name);
    face.Stretch();
    auto& image = face.AddComponent<engine::Image>(Col(colour), false);
    image.cornerRadius = 240;
    image.outline = Col(Konstanty::GOLD);
    image.outlineWidth = 14;
    Object& text = face.CreateChild("Text");
    text.Stretch();
    auto& label = text.AddComponent<engine::Text>(caption, 110, Col(ink));
    label.bold = true;
    label.wrap = false;
    face.SetActive(false);
    return face;
}

CoinFlipManager& BuildCoinPanel(Object& page, engine::Ref<TimerManager> clock) {
    Object& panel = page.CreateChild("CoinPanel");
    panel.Stretch();
    panel.AddComponent<engine::Image>(Col(Konstanty::BEIGE));
    auto& flip = panel.AddComponent<CoinFlipManager>();
    flip.time30forSec = MatchAidsValues::time30forSec;
    flip.startRotateAngle = MatchAidsValues::startRotateAngle;
    flip.timerManager = clock;
    engine::Ref<CoinFlipManager> ref(flip);
    panel.AddComponent<engine::Button>([ref] {
        if (ref) ref->buttonClick();
    });

    Label(panel, "Title", "Hod mincí", 90, {0, -640, 0}, {1000, 140}).bold = true;

    Object& coin = Place(panel, "Coin", {0.5f, 0.5f}, {0, -120, 0}, {480, 480});
    flip.coin = coin;
    // Under the faces: a plain coin for the waiting panel, before the first toss shows a face.
    auto& blank = coin.AddComponent<engine::Image>(Col(Konstanty::GOLD), false);
    blank.cornerRadius = 240;
    Object& mark = coin.CreateChild("Mark");
    mark.Stretch();
    mark.AddComponent<engine::Text>("?", 200, Col(Konstanty::BLACK)).bold = true;
    flip.coinP1 = BuildCoinFace(coin, "CoinP1", Konstanty::BLUE_UI, "Hráč 1", Konstanty::WHITE);
    flip.coinP2 = BuildCoinFace(coin, "CoinP2", Konstanty::RED_UI, "Hráč 2", Konstanty::BLACK);

    Object& prompt = Place(panel, "TextTapToFlip", {0.5f, 0.5f}, {0, 300, 0}, {1000, 140});
    prompt.AddComponent<engine::Text>("Klepni pro hod mincí", 72, Col(Konstanty::BLACK)).wrap = false;
    flip.textTapToFlip = prompt;

    Object& result = Place(panel, "PlayerStarts", {0.5f, 0.5f}, {0, 300, 0}, {1000, 260});
    auto& starts = Label(result, "TextStarts", "Tento hráč vybírá", 84, {0, -40, 0}, {1000, 120});
    starts.bold = true;
    flip.textStarts = starts;
    Label(result, "TextClose", "Klepni pro pokračování", 48, {0, 70, 0}, {1000, 80}).color =
        Col(Konstanty::GRAY);
    flip.playerStarts = result;
    result.SetActive(false);
    return flip;
}

}  // namespace

void BuildVeskMatchAids(engine::Object& veskPage, const ControllerSlots& slots, const AppConfig&) {
    TimerManager& clock = BuildChessClock(veskPage);
    TimerBetwennRoundsController& countdown = BuildRoundCountdown(veskPage);
    CoinFlipManager& coin = BuildCoinPanel(veskPage, clock);

    if (auto* vesk = slots[Slot::VeskManager].GetComponent<VeskManager>()) {
        vesk->timerManager = clock;
        vesk->timerBetweenRounds = countdown;
        vesk->coinFlipController = coin;
        vesk->timeOfEachPlayer = MatchAidsValues::timeOfEachPlayer;
        vesk->timeBeforeGame = MatchAidsValues::timeBeforeGame;
        vesk->timeBetweenGame = MatchAidsValues::timeBetweenGame;
    }
    // The settings controller opens both boards' coin panels at start-up.
    if (auto* settings = slots[Slot::NastaveniManager].GetComponent<NastaveniManager>())
        settings->coinFlipController = coin;
}

void BuildKardelCoinPanel(engine::Object& kardelPage, const ControllerSlots& slots, const AppConfig&) {
    // The classic board has no clock to tell; its toss still ends the variant match's toss step.
    CoinFlipManager& coin = BuildCoinPanel(kardelPage, nullptr);
    if (auto* settings = slots[Slot::NastaveniManager].GetComponent<NastaveniManager>())
        settings->coinFlipControllerKardel = coin;
}

TimerController& BuildDeckBuildingCountdown(engine::Object& parent) {
    Object& panel = parent.CreateChild("DeckCountdown");
    DimPanel(panel);
    auto& countdown = panel.AddComponent<TimerController>();
    countdown.defaultTime = MatchAidsValues::defaultTime;
    engine::Ref<TimerController> ref(countdown);
    CountdownBox box = BuildCountdownBox(panel, "Box", "Stavění balíčků", countdown,
                                         [ref] {
                                             if (ref) ref->OnClickDone();
                                         },
                                         {0, 0, 0});
    box.round->object().SetActive(false);
    countdown.textTime = box.time;
    panel.SetActive(false);
    return countdown;
}
