#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {

class Text;

// A one-line text field. It writes its text into `textLabel` and shows `placeholder` while empty. A tap
// gives it the focus; typed characters, backspace and enter go to the focused field.
class TextInput : public Component {
  public:
    Ref<Text> textLabel;
    Ref<Text> placeholder;
    size_t characterLimit = 0;  // in characters (code points); 0 = none

    const std::string& text() const { return text_; }
    void SetText(std::string text);  // notifies onValueChanged when it changes
    bool focused() const { return focused_; }

    std::function<void(const std::string&)> onValueChanged;
    std::function<void(const std::string&)> onSubmit;  // enter, or the focus moving elsewhere

    void Type(std::string_view utf8);
    void Backspace();
    void Submit();
    void SetFocused(bool focused);

    bool Handles(PointerKind kind) const override { return kind == PointerKind::Tap; }
    void OnTap(const PointerEvent&) override;
    void OnCreate() override { Refresh(); }

    void Refresh();  // writes the text and the placeholder's visibility

  private:
    std::string text_;
    bool focused_ = false;
};

size_t Utf8Length(std::string_view s);

}  // namespace engine
