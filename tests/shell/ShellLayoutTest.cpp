#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "backend/sdl/Fonts.h"
#include "backend/sdl/RenderMath.h"
#include "common/ColourContrast.h"
#include "design/AppDesign.h"
#include "design/shell/ShellDesign.h"
#include "engine/Automation.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Pictures.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "shell/NastaveniManager.h"
#include "support/TestApp.h"

// The shell's pages and its open menus on every screen height the app takes (the width stays 1080), built at
// that height or resized to it afterwards: every tap target finger-sized, every text whole (measured with the
// font the screen draws with, one pixel a unit) and inside its page, nothing drawn over anything else, and
// every text at least 4.5:1 against what lies under it, on every background the settings offer.
namespace {

constexpr float kFinger = 110;
constexpr double kMinContrast = 4.5;
constexpr float kSlack = 0.5f;  // rounding of the layout

engine::Rect Intersection(engine::Rect a, engine::Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
bool Inside(engine::Rect inner, engine::Rect outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.w <= outer.x + outer.w + kSlack && inner.y + inner.h <= outer.y + outer.h + kSlack;
}
bool Overlap(engine::Rect a, engine::Rect b) {
    engine::Rect i = Intersection(a, b);
    return i.w > 1 && i.h > 1;
}
std::string Describe(engine::Rect r) {
    return "(" + std::to_string(std::lround(r.x)) + "," + std::to_string(std::lround(r.y)) + " " +
           std::to_string(std::lround(r.w)) + "x" + std::to_string(std::lround(r.h)) + ")";
}
bool IsAncestor(const engine::Object& a, const engine::Object& b) {
    for (const engine::Object* p = b.parent(); p; p = p->parent())
        if (p == &a) return true;
    return false;
}

// What a player sees of one subtree: the texts where they are drawn, what takes a tap, and the visible
// pictures (plates, lines).
struct Item {
    const engine::Object* object;
    engine::Rect box;  // a text's drawn lines, else the object's rectangle; clipped to a scroll view
    bool tap;
};

class Screen {
  public:
    Screen() {
        EXPECT_EQ(TTF_Init(), 0);
        fonts_ = std::make_unique<backend::Fonts>();
    }
    ~Screen() {
        fonts_.reset();
        TTF_Quit();
    }

    std::vector<std::string> problems;

    std::vector<Item> Collect(const engine::Object& root) {
        std::vector<Item> items;
        Walk(root, {-1e9f, -1e9f, 2e9f, 2e9f}, items);
        return items;
    }

    // Sizes, fit, place and overlap of what `root` shows, all of it inside `area`.
    void CheckPlacement(const std::vector<Item>& items, engine::Rect area, const std::string& where) {
        for (const Item& item : items) {
            std::string path = where + ": " + engine::PathOf(*item.object);
            if (item.tap && (item.box.w < kFinger - kSlack || item.box.h < kFinger - kSlack))
                problems.push_back(path + " is a tap target of only " + Describe(item.box));
            if (!Inside(item.box, area))
                problems.push_back(path + " " + Describe(item.box) + " lies outside " + Describe(area));
        }
        for (size_t i = 0; i < items.size(); ++i)
            for (size_t j = i + 1; j < items.size(); ++j) {
                const Item &a = items[i], &b = items[j];
                if (IsAncestor(*a.object, *b.object) || IsAncestor(*b.object, *a.object)) continue;
                if (a.object == b.object) continue;
                if (Overlap(a.box, b.box))
                    problems.push_back(where + ": " + engine::PathOf(*a.object) + " " + Describe(a.box) +
                                       " and " + engine::PathOf(*b.object) + " " + Describe(b.box) +
                                       " overlap");
            }
    }

    // Every text against the pictures and plates under it: the background picture, then every image of the
    // text's own object and its ancestors, each over the one before.
    void CheckContrast(const std::vector<Item>& items, engine::Vec2 screen, const std::string& where) {
        const engine::Picture& picture = engine::PictureLibrary::Get(backgroundImage_->picture.get());
        for (const Item& item : items) {
            auto* text = item.object->GetComponent<engine::Text>();
            if (!text) continue;
            std::vector<engine::Color> layers;
            for (const engine::Object* o = item.object; o; o = o->parent())
                if (const engine::Image* image = o->image(); image && image->color.get().a > 0)
                    layers.push_back(image->color);
            std::vector<double> ratios;
            auto consider = [&](engine::Color under) {
                for (auto it = layers.rbegin(); it != layers.rend(); ++it) under = Over(*it, under);
                ratios.push_back(ContrastRatio(Over(text->color, under), under));
            };
            // The picture's pixels under the drawn lines (the background fills the screen).
            int x0 =
                std::clamp(static_cast<int>(item.box.x / screen.x * picture.width), 0, picture.width - 1);
            int x1 = std::clamp(static_cast<int>((item.box.x + item.box.w) / screen.x * picture.width), 0,
                                picture.width - 1);
            int y0 =
                std::clamp(static_cast<int>(item.box.y / screen.y * picture.height), 0, picture.height - 1);
            int y1 = std::clamp(static_cast<int>((item.box.y + item.box.h) / screen.y * picture.height), 0,
                                picture.height - 1);
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    const std::uint8_t* p = &picture.rgba[static_cast<size_t>((y * picture.width + x) * 4)];
                    consider({p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1});
                }
            // A background's texture (the felt's weave, its grain) counts; its scattered stars, single pixels
            // far fewer than one in a hundred, do not: the worst ratio once the brightest 1 % are left out.
            std::sort(ratios.begin(), ratios.end());
            double worst = ratios[ratios.size() / 100];
            if (worst < kMinContrast)
                problems.push_back(where + ": " + engine::PathOf(*item.object) + " \"" + text->text.get() +
                                   "\" has a contrast of only " + std::to_string(worst));
        }
    }

    void SetBackground(const engine::Image& image) { backgroundImage_ = &image; }

  private:
    void Walk(const engine::Object& o, engine::Rect clip, std::vector<Item>& items) {
        if (!o.activeSelf()) return;
        engine::Rect r = o.worldBounds();
        bool tap = o.GetComponent<engine::Button>() || o.GetComponent<engine::Slider>();
        const auto* text = o.GetComponent<engine::Text>();
        const engine::Image* image = o.image();
        // What a scroll view hides entirely is not seen.
        if (tap && Overlap(r, clip))
            items.push_back({&o, Intersection(r, clip), true});
        else if (image && image->color.get().a > 0 && Overlap(r, clip))
            items.push_back({&o, Intersection(r, clip), false});
        if (text && !text->text.get().empty()) {
            engine::Rect drawn = Drawn(*text, r, engine::PathOf(o));
            if (Overlap(drawn, clip)) items.push_back({&o, Intersection(drawn, clip), false});
        }
        if (const engine::ScrollView* view = o.scrollView(); view && view->mask) clip = Intersection(clip, r);
        for (const auto& child : o.children()) Walk(*child, clip, items);
    }

    // Where the renderer draws a label's lines in its rectangle: measured, then placed by its alignment. A
    // label that the renderer would have to shrink, or whose lines run below its rectangle, is a problem.
    engine::Rect Drawn(const engine::Text& text, engine::Rect r, const std::string& path) {
        std::string shown = text.text;
        std::erase(shown, '\r');
        TTF_Font* font = fonts_->Get(static_cast<int>(text.fontSize), text.bold);
        int w = 0, h = 0;
        std::vector<std::string> pieces(1);  // what may not be broken: words when wrapped, else lines
        for (char c : shown) {
            if (c == '\n' || (text.wrap && c == ' '))
                pieces.emplace_back();
            else
                pieces.back() += c;
        }
        for (const std::string& piece : pieces) {
            int pw = 0, ph = 0;
            if (!piece.empty() && TTF_SizeUTF8(font, piece.c_str(), &pw, &ph) == 0) w = std::max(w, pw);
        }
        if (w > r.w + kSlack)
            problems.push_back(path + " \"" + shown + "\" needs " + std::to_string(w) + " of its " +
                               std::to_string(std::lround(r.w)) + " units");
        if (text.wrap || shown.find('\n') != std::string::npos) {
            SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, shown.c_str(), SDL_Color{0, 0, 0, 255},
                                                            text.wrap ? static_cast<Uint32>(r.w) : 0);
            if (s) {
                w = s->w;
                h = s->h;
                SDL_FreeSurface(s);
            }
        } else {
            TTF_SizeUTF8(font, shown.c_str(), &w, &h);
        }
        if (h > r.h + kSlack)
            problems.push_back(path + " \"" + shown.substr(0, 40) + "\" is " + std::to_string(h) +
                               " high in a box of " + std::to_string(std::lround(r.h)));
        return backend::AlignedIn(text, r, std::min(static_cast<float>(w), r.w), static_cast<float>(h));
    }

    std::unique_ptr<backend::Fonts> fonts_;
    const engine::Image* backgroundImage_ = nullptr;
};

struct Shape {
    const char* name;
    float builtAt;  // reference height when the design is built
    float shownAt;  // and when it is looked at
    bool testBuild = false;
    bool notices = false;  // start-up problems on the home page, in place of its introduction
};

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}

class ShellLayout : public testing::TestWithParam<Shape> {};

TEST_P(ShellLayout, EveryPageAndTheOpenMenusKeepTheRulesOnEveryBackground) {
    const Shape shape = GetParam();
    TestApp app;
    app.scene.SetReferenceSize({1080, shape.builtAt});
    AppConfig config;
    config.dataDir = app.dataDir();
    config.liveScoreUrl = "http://127.0.0.1:9/api/kardelka";
    config.testBuild = shape.testBuild;
    if (shape.notices)
        config.startupNotices = {
            "Domovskou složku nelze použít (neither XDG_DATA_HOME nor HOME environment is set), záznamy "
            "zápasů se proto ukládají jen do dočasné složky /tmp/kardel-AbC123, kterou systém při restartu "
            "smaže. Trvalou složku zadejte volbou --data-dir.",
            "Databáze záznamů je poškozená; byla odložena a začala nová."};
    BuildAppDesign(app.scene, config);
    app.frames(2);
    app.scene.SetReferenceSize({1080, shape.shownAt});
    app.frames(2);
    const engine::Vec2 screenSize{1080, shape.shownAt};

    NastaveniManager* settings = NastaveniManager::instance;
    ASSERT_NE(settings, nullptr);
    // The custom edition's picture as well, whichever build this is.
    settings->backgrounds.push_back(ShellSpaceBackground());
    settings->backgroundSlider->maxValue = static_cast<float>(settings->backgrounds.size() - 1);

    Screen screen;
    screen.SetBackground(*app.at("Background").image());
    const char* pages[] = {"Home", "Nastaveni", "Informace", "Patches", "Navod", "Testovani"};
    for (const char* name : pages) {
        app.tap(std::string("MenuBar/Btn") + name);
        app.frames(1);
        engine::Object& page = app.at(std::string("Pages/") + name);
        std::vector<Item> items = screen.Collect(page);
        ASSERT_FALSE(items.empty()) << name;
        screen.CheckPlacement(items, page.worldBounds(), name);
        for (size_t b = 0; b < settings->backgrounds.size(); ++b) {
            settings->backgroundSlider->SetValue(static_cast<float>(b));
            app.frames(1);
            screen.CheckContrast(items, screenSize,
                                 std::string(name) + " on background " + std::to_string(b));
        }
        settings->backgroundSlider->SetValue(0);
    }
    // The release notes start at the top of their view, which follows the page.
    EXPECT_NEAR(app.at("Pages/Patches/NotesView/Container").worldBounds().y,
                app.at("Pages/Patches/NotesView").worldBounds().y, kSlack);

    // Both sub-menus open at once (each stays open while the other page's is opened), over the bar.
    for (const char* page : {"Vesk", "Kardel"}) {
        app.tap(std::string("MenuBar/Btn") + page);
        app.tap(std::string("MenuBar/Btn") + page);
    }
    app.frames(1);
    engine::Rect bar = app.at("MenuBar").worldBounds();
    EXPECT_FLOAT_EQ(bar.y + bar.h, shape.shownAt);
    std::vector<Item> menus;
    for (const char* part : {"MenuBar", "NabidkaVesk", "NabidkaKardel"}) {
        engine::Object& o = app.at(part);
        ASSERT_TRUE(o.activeInHierarchy()) << part;
        std::vector<Item> items = screen.Collect(o);
        menus.insert(menus.end(), items.begin(), items.end());
        if (part != std::string("MenuBar")) {
            engine::Rect menu = o.worldBounds();
            EXPECT_NEAR(menu.y + menu.h, bar.y, kSlack) << part << " sits on the bar";
        }
    }
    EXPECT_FALSE(Overlap(app.at("NabidkaVesk").worldBounds(), app.at("NabidkaKardel").worldBounds()));
    screen.CheckPlacement(menus, {0, 0, screenSize.x, screenSize.y}, "menus");
    screen.CheckContrast(menus, screenSize, "menus");

    for (const std::string& problem : screen.problems) ADD_FAILURE() << problem;
}

const Shape kShapes[] = {
    {"Built3x4", 1440, 1440},
    {"Built9x16", 1920, 1920},
    {"Built9x20", 2400, 2400},
    {"Built9x21", 2520, 2520},
    {"ResizedFrom9x16To3x4", 1920, 1440},
    {"ResizedFrom9x16To9x21", 1920, 2520},
    {"TestBuild3x4", 1440, 1440, true},
    {"NoticesTestBuild3x4", 1440, 1440, true, true},
};
INSTANTIATE_TEST_SUITE_P(Shapes, ShellLayout, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<Shape>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
