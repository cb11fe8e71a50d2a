// The tray's building blocks (declared in VeskBoardActionsDesign.h); they go once the tray is written in the
// design's kit.
#include "design/board_variant/VeskBoardActionsDesign.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace vesk_ui {

// Position and size apply with the anchors and pivot a new child starts with, as none are set
// here. The corner radius is fixed at 16; a caller wanting another must change the Image on the
// returned object.
engine::Object& Box(engine::Object& parent, const std::string& name, engine::Vec3 position, engine::Vec2 size,
                    Color32 colour, bool catchesPointer) {
    engine::Object& o = parent.CreateChild(name);
    o.SetLocalPosition(position);
    o.SetSize(size);
    auto& image = o.AddComponent<engine::Image>(colour.ToColor(), catchesPointer);
    image.cornerRadius = 16;
    return o;
}

// Returns the object, not its Text, so bold type or alignment has to be set through the component
// afterwards.
engine::Object& Label(engine::Object& parent, const std::string& name, const std::string& text,
                      engine::Vec3 position, engine::Vec2 size, float fontSize, Color32 colour) {
    engine::Object& o = parent.CreateChild(name);
    o.SetLocalPosition(position);
    o.SetSize(size);
    o.AddComponent<engine::Text>(text, fontSize, colour.ToColor());
    return o;
}

// Returns the caption's Text beside the button, for callers that change the wording later. The box
// itself takes the tap, and the caption is a child stretched over it with margins of 8 and 4.
CaptionedButton ButtonWithCaption(engine::Object& parent, const std::string& name, const std::string& text,
                                  engine::Vec3 position, engine::Vec2 size, Color32 colour,
                                  std::function<void()> onClick, Color32 textColour) {
    engine::Object& o = Box(parent, name, position, size, colour);
    o.AddComponent<engine::Button>(std::move(onClick));
    engine::Object& label = o.CreateChild("Label");
    label.Stretch(8, 4, 8, 4);
    auto& t = label.AddComponent<engine::Text>(text, 40, textColour.ToColor());
    t.bold = true;
    return {o, t};
}

// For a caption that stays as it is: the same button, with the reference to its Text dropped.
engine::Object& Button(engine::Object& parent, const std::string& name, const std::string& text,
                       engine::Vec3 position, engine::Vec2 size, Color32 colour,
                       std::function<void()> onClick, Color32 textColour) {
    return ButtonWithCaption(parent, name, text, position, size, colour, std::move(onClick), textColour)
        .button;
}

}  // namespace vesk_ui
