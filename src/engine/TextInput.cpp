/*
 * Keeps a UTF-8 string and its focus state in step with two other components. Type and Backspace
 * edit a copy and hand it to SetText, which stores it, refreshes the label and reports the change,
 * so one call gives at most one notification. Losing focus submits the text.
 */
#include "engine/TextInput.h"

#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"

namespace engine {

size_t Utf8Length(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

void TextInput::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Refresh();
    if (onValueChanged) {
        auto callback = onValueChanged;
        callback(text_);
    }
}

void TextInput::Type(std::string_view utf8) {
    std::string next = text_;
    for (size_t i = 0; i < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        // The lead byte tells the length: 0xC3 shifted right by 5 is 6, so two bytes are taken
        // together.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        if (characterLimit && Utf8Length(next) >= characterLimit) break;
        // Control characters below 0x20, such as a newline, are skipped.
        if (c >= 0x20 || c >= 0x80) next.append(utf8.substr(i, len));
        i += len;
    }
    SetText(std::move(next));
}

void TextInput::Backspace() {
    if (text_.empty()) return;
    std::string next = text_;
    size_t i = next.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(next[i]) & 0xC0) == 0x80) --i;
    // i is now at the last character's lead byte, so a two-byte "é" goes whole.
    next.erase(i);
    SetText(std::move(next));
}

void TextInput::Submit() {
    if (onSubmit) {
        auto callback = onSubmit;
        callback(text_);
    }
}

void TextInput::SetFocused(bool focused) {
    if (focused_ == focused) return;
    // Set before the scene is told, so a nested call with the same value returns at once.
    focused_ = focused;
    if (auto* s = scene()) {
        if (focused)
            s->events().SetFocus(this);
        else if (s->events().focus() == this)
            s->events().SetFocus(nullptr);
    }
    NotifyComponentChanged(*this, ChangeKind::Draw);  // the caret
    Refresh();
    if (!focused) Submit();
}

void TextInput::OnTap(const PointerEvent&) {
    SetFocused(true);
}

void TextInput::Refresh() {
    if (auto* label = textLabel.get()) label->text = text_;
    if (auto* ph = placeholder.get()) ph->object().SetActive(text_.empty() && !focused_);
}

}  // namespace engine
