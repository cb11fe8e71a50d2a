#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "backend/sdl/Fonts.h"
#include "common/ColourContrast.h"
#include "design/AppDesign.h"
#include "engine/Image.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "shell/NastaveniManager.h"
#include "shell/NoticeBoard.h"
#include "support/TestApp.h"

namespace {

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.w <= outer.x + outer.w + 0.5f && inner.y + inner.h <= outer.y + outer.h + 0.5f;
}

// The notices the app itself posts, with long paths and a long system message, and a later one from a
// controller.
const std::string kFolderNotice =
    "Do složky pro data nelze zapisovat, záznamy zápasů se proto neuloží: "
    "/home/hrac-s-dlouhym-jmenem/.local/share/Kardel/kardel/zaznamy (Read-only file system). Spusťte "
    "aplikaci s volbou --data-dir a složkou, do které lze zapisovat.";
const std::string kHomeNotice =
    "Domovskou složku nelze použít (neither XDG_DATA_HOME nor HOME environment is set), záznamy zápasů se "
    "proto ukládají jen do dočasné složky /tmp/kardel-AbC123, kterou systém při restartu smaže. Trvalou "
    "složku zadejte volbou --data-dir.";
const std::string kLaterNotice = "Databáze záznamů je poškozená; byla odložena a začala nová.";

struct HomeWithNotices {
    explicit HomeWithNotices(std::vector<std::string> notices) {
        AppConfig config;
        config.dataDir = app.dataDir();
        config.startupNotices = std::move(notices);
        BuildAppDesign(app.scene, config);
        app.frames(2);
    }
    TestApp app;
};

TEST(HomeNotice, StartUpProblemsShowInPlaceOfTheIntroductionAndLaterPostsJoinThem) {
    HomeWithNotices home({kFolderNotice, kHomeNotice});
    ASSERT_NE(NoticeBoard::instance, nullptr);
    engine::Object& panel = home.app.at("Pages/Home/Notices");
    EXPECT_TRUE(panel.activeInHierarchy());
    EXPECT_FALSE(home.app.at("Pages/Home/Intro").activeSelf());
    EXPECT_EQ(panel.childCount(), 2u);

    NoticeBoard::instance->Post(kLaterNotice);
    NoticeBoard::instance->Post(kLaterNotice);  // the same problem again adds nothing
    home.app.frames(1);
    ASSERT_EQ(panel.childCount(), 3u);
    const std::string expected[] = {kFolderNotice, kHomeNotice, kLaterNotice};
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(panel.child(i)->GetComponent<engine::Text>()->text, expected[i]);

    // Every line inside the panel, one under another; the panel clear of the heading and the version label.
    engine::Rect box = panel.worldBounds();
    float previousBottom = box.y;
    for (size_t i = 0; i < 3; ++i) {
        engine::Rect line = panel.child(i)->worldBounds();
        EXPECT_TRUE(Inside(line, box)) << i;
        EXPECT_GE(line.y, previousBottom - 0.5f) << i;
        previousBottom = line.y + line.h;
    }
    engine::Rect divider = home.app.at("Pages/Home/Divider").worldBounds();
    engine::Rect version = home.app.at("Pages/Home/VersionText").worldBounds();
    EXPECT_GE(box.y, divider.y + divider.h);
    EXPECT_LE(box.y + box.h, version.y);
}

TEST(HomeNotice, WithoutProblemsTheHomePageIsAsBefore) {
    HomeWithNotices home({});
    EXPECT_FALSE(home.app.at("Pages/Home/Notices").activeSelf());
    EXPECT_TRUE(home.app.at("Pages/Home/Intro").activeInHierarchy());
}

// The panel is opaque, so its text keeps its contrast on every background the settings offer.
TEST(HomeNotice, ReadableOnEveryBackground) {
    HomeWithNotices home({kFolderNotice});
    engine::Object& panel = home.app.at("Pages/Home/Notices");
    NastaveniManager* settings = NastaveniManager::instance;
    ASSERT_NE(settings, nullptr);
    ASSERT_GE(settings->backgrounds.size(), 2u);
    for (size_t b = 0; b < settings->backgrounds.size(); ++b) {
        settings->backgroundSlider->SetValue(static_cast<float>(b));
        settings->changeBackground();
        home.app.frames(1);
        engine::Color fill = panel.GetComponent<engine::Image>()->color;
        engine::Color text = panel.child(0)->GetComponent<engine::Text>()->color;
        EXPECT_EQ(fill.a, 1) << "background " << b;
        EXPECT_EQ(text.a, 1) << "background " << b;
        EXPECT_GE(ContrastRatio(fill, text), 4.5) << "background " << b;
    }
}

// The widest word of a text in a font, in pixels.
int WidestWord(TTF_Font* font, const std::string& text) {
    int widest = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = std::min(text.find(' ', start), text.size());
        int w = 0, h = 0;
        if (end > start && TTF_SizeUTF8(font, text.substr(start, end - start).c_str(), &w, &h) == 0)
            widest = std::max(widest, w);
        start = end + 1;
    }
    return widest;
}

// Nothing cut off: each notice, wrapped by the font the screen draws with, fits its line's height. Measured
// at 1080 pixels wide, one pixel a unit; as on the screen, a word wider than the line makes the font smaller.
TEST(HomeNotice, EveryNoticeFitsItsLineWhenDrawn) {
    HomeWithNotices home({kFolderNotice, kHomeNotice, kLaterNotice, std::string(400, 'W')});
    engine::Object& panel = home.app.at("Pages/Home/Notices");
    ASSERT_EQ(TTF_Init(), 0);
    {
        backend::Fonts fonts;
        for (size_t i = 0; i < panel.childCount(); ++i) {
            auto& label = *panel.child(i)->GetComponent<engine::Text>();
            engine::Rect r = panel.child(i)->worldBounds();
            int size = static_cast<int>(label.fontSize);
            while (size > 6 && WidestWord(fonts.Get(size, label.bold), label.text) > r.w) --size;
            SDL_Surface* drawn =
                TTF_RenderUTF8_Blended_Wrapped(fonts.Get(size, label.bold), label.text.c_str(),
                                               SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(r.w));
            ASSERT_NE(drawn, nullptr) << TTF_GetError();
            EXPECT_LE(drawn->h, r.h) << label.text;
            SDL_FreeSurface(drawn);
        }
    }
    TTF_Quit();
}

}  // namespace
