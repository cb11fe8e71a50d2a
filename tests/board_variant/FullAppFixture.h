#pragma once

#include <chrono>
#include <string>
#include <thread>

#include "design/AppDesign.h"
#include "support/LocalHttpServer.h"
#include "support/TestApp.h"

// The whole screen design on the null platform, with the live-score service on a local server and the
// embedded document store in the test's data folder.
class FullApp {
  public:
    FullApp() {
        AppConfig config;
        config.dataDir = app.dataDir();
        config.liveScoreUrl = liveScore.url() + "/api/kardelka";
        BuildAppDesign(app.scene, config);
        app.frames(1);
    }

    // A board's coin panel: tap to spin, tap again until it has closed.
    void TossCoin(const char* coin = "Pages/Vesk/CoinPanel") {
        for (int i = 0; i < 4 && app.at(coin).activeInHierarchy(); ++i) {
            app.tap(coin);
            app.advance(6);
        }
        ASSERT_FALSE(app.at(coin).activeInHierarchy()) << "the coin panel did not close";
    }

    void OpenVeskSubMenu() {
        app.tap("MenuBar/BtnVesk");
        if (!app.at("NabidkaVesk").activeInHierarchy()) app.tap("MenuBar/BtnVesk");
    }

    // Frames with real time between them, until the live-score server has `count` requests.
    bool WaitForLiveScore(size_t count) {
        for (int i = 0; i < 400 && liveScore.requestCount() < count; ++i) {
            app.frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        app.frames(1);
        return liveScore.requestCount() >= count;
    }

    LocalHttpServer liveScore;
    TestApp app;
};
