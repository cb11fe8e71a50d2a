#pragma once

#include "design/AppDesign.h"
#include "support/TestApp.h"

// The whole design on the null platform, started; the live-score service points at a closed local port.
struct WholeApp {
    TestApp app;
    WholeApp() {
        AppConfig config;
        config.dataDir = app.dataDir();
        config.liveScoreUrl = "http://127.0.0.1:9/api/kardelka";
        BuildAppDesign(app.scene, config);
        app.frames(2);
    }
};
