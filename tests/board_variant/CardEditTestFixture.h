#pragma once

#include "board_variant/CardEditControllerVesk.h"
#include "board_variant/SliderController.h"
#include "design/board_variant/VeskBoardActionsDesign.h"
#include "engine/Image.h"
#include "engine/Slider.h"
#include "support/TestApp.h"

// The editor panel of the real design on an otherwise empty page, shown and past its first frame.
struct CardEditFixture {
    TestApp app;
    engine::Object* page = nullptr;
    CardEditControllerVesk* editor = nullptr;

    CardEditFixture() {
        page = &app.root().CreateChild("Page");
        page->Stretch();
        editor = &BuildVeskEditor(*page, nullptr);  // no board: its buttons act on nothing
        editor->object().SetActive(true);
        app.frames(2);
    }

    engine::Object& slider(bool boost) {
        return app.at(boost ? "Page/CardEditPanel/Box/ZesileniSlider" : "Page/CardEditPanel/Box/SilaSlider");
    }
    // The screen point at which the slider takes value v.
    engine::Vec2 pointFor(bool boost, float v) {
        engine::Object& s = slider(boost);
        engine::Rect r = s.localRect();
        float t = v / (2.0f * SliderController::MID_VALUE);
        return s.worldTransform().Apply({r.x + t * r.w, r.y + r.h / 2});
    }
    engine::Color toggleColour(const char* name) {
        return app.at(std::string("Page/CardEditPanel/Box/") + name).GetComponent<engine::Image>()->color;
    }
};
