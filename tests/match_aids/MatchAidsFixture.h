#pragma once

#include <string>

#include "board_variant/VeskManager.h"
#include "common/Konstanty.h"
#include "design/ControllerSlots.h"
#include "design/match_aids/MatchAidsDesign.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "match_aids/CoinFlipManager.h"
#include "match_aids/TimerBetwennRoundsController.h"
#include "match_aids/TimerManager.h"
#include "support/TestApp.h"

// The match aids as the app designs them, on a variant page and a classic page of their own, with the real
// VeskManager on its slot. The variant page has only the centre panel and clock area that the board would
// leave the clock. The variant page is shown; the classic page is hidden until a test shows it.
struct MatchAidsApp {
    static constexpr const char* kVesk = "Pages/Vesk";
    static constexpr const char* kClock = "Pages/Vesk/CenterPanel/ClockArea/ChessClock";
    static constexpr const char* kCountdown = "Pages/Vesk/CountdownPanel";
    static constexpr const char* kCoin = "Pages/Vesk/CoinPanel";
    static constexpr const char* kKardelCoin = "Pages/Kardel/CoinPanel";

    TestApp app;
    ControllerSlots slots;
    VeskManager* vesk = nullptr;

    MatchAidsApp() {
        slots = BuildControllerSlots(app.root());
        vesk = &slots[Slot::VeskManager].AddComponent<VeskManager>();
        engine::Object& pages = app.root().CreateChild("Pages");
        pages.Stretch();
        engine::Object& veskPage = pages.CreateChild("Vesk");
        veskPage.Stretch();
        engine::Object& center = veskPage.CreateChild("CenterPanel");
        center.SetAnchors({0, 0.5f}, {1, 0.5f});
        center.SetSize({0, 360});
        engine::Object& clockArea = center.CreateChild("ClockArea");
        clockArea.SetSize({1080, 220});
        BindVeskMatchAids(*vesk, BuildVeskMatchAids(veskPage, clockArea));
        engine::Object& kardelPage = pages.CreateChild("Kardel");
        kardelPage.Stretch();
        BuildKardelCoinPanel(kardelPage);
        kardelPage.SetActive(false);
        app.frames(1);
    }

    engine::Object& at(const std::string& path) { return app.at(path); }
    std::string text(const std::string& path) { return at(path).GetComponent<engine::Text>()->text; }
    engine::Color colour(const std::string& path) { return at(path).GetComponent<engine::Image>()->color; }
    engine::Vec2 centre(const std::string& path) { return at(path).worldBounds().Center(); }

    TimerManager& clock() { return *at(kClock).GetComponent<TimerManager>(); }
    CoinFlipManager& coin(const char* panel = kCoin) { return *at(panel).GetComponent<CoinFlipManager>(); }
    TimerBetwennRoundsController& countdown() {
        return *at(kCountdown).GetComponent<TimerBetwennRoundsController>();
    }

    // What a timed match shows: the clock, and no coin panel over it.
    void ShowClockOnly() {
        at(kCoin).SetActive(false);
        at(kClock).SetActive(true);
        app.frames(1);
    }
};
