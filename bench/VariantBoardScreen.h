#pragma once

// The whole app as a player sees it on the variant board: the shell's background and menu, the board filled
// as VeskBenchBoard fills it (48 cards at 8 a row, eight effects), laid out and ready to draw.
#include <filesystem>
#include <string>

#include "VeskBenchBoard.h"
#include "backend/null/NullPlatform.h"
#include "design/AppDesign.h"
#include "engine/Automation.h"
#include "engine/Scene.h"
#include "match_aids/CoinFlipManager.h"
#include "shell/MenuManager.h"

struct VariantBoardScreen {
    std::filesystem::path dataDir;
    backend::NullPlatform platform;
    engine::Scene scene;
    size_t objects = 0;

    explicit VariantBoardScreen(const std::string& folderName, int cardsPerRow = 8)
        : dataDir(Fresh(std::filesystem::temp_directory_path() / folderName)),
          platform(dataDir),
          scene(platform) {
        AppConfig config;
        config.dataDir = dataDir;
        config.liveScoreUrl = "http://127.0.0.1:9/api/kardelka";
        BuildAppDesign(scene, config);
        engine::Driver(scene).Frames(2);
        MenuManager::instance->BtnChangePage(MenuManager::Pages::Vesk);
        engine::Driver(scene).Frames(2);
        scene.root().Find("Pages/Vesk/CoinPanel")->GetComponent<CoinFlipManager>()->hideCoinFlip();
        FillVeskBenchBoard(*VeskManager::instance, cardsPerRow);
        engine::Driver(scene).Frames(2);
        scene.root().Visit([&](engine::Object&) { ++objects; });
    }
    ~VariantBoardScreen() {
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

  private:
    static std::filesystem::path Fresh(const std::filesystem::path& folder) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        return folder;
    }
};
