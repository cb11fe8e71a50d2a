#include "common/TurnSafeNumber.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace {

// What a digit reads as from the other side of the table, or 0 when it reads as no digit.
char Turned(char digit) {
    switch (digit) {
        case '0':
        case '1':
        case '8':
            return digit;
        case '6':
            return '9';
        case '9':
            return '6';
        default:
            return 0;
    }
}

// The bar under a label's digits, made the first time the label shows a number that needs it.
class TurnMark final : public engine::Component {
  public:
    engine::Ref<engine::Object> bar;
    // What the bar was last placed for: it is placed again only when the number's length or the font changes.
    std::size_t digits = 0;
    float font = 0;
};

// The bar's share of a digit's width, and where it lies below the middle of the line, in font sizes: just
// under the digits' baseline.
constexpr float kDigitWidth = 0.62f, kBoldDigitWidth = 0.68f;
constexpr float kBarDrop = 0.40f, kBarThickness = 0.08f;

TurnMark& MarkOf(engine::Text& label) {
    engine::Object& holder = label.object();
    auto* mark = holder.GetComponent<TurnMark>();
    if (!mark) mark = &holder.AddComponent<TurnMark>();
    if (!mark->bar.get()) {
        engine::Object& bar = holder.CreateChild("TurnMark");
        bar.AddComponent<engine::Image>(label.color, false);
        mark->bar = engine::Ref<engine::Object>(bar);
        mark->digits = 0;
    }
    return *mark;
}

void PlaceBar(engine::Object& bar, const engine::Text& label, std::size_t digitCount) {
    const float font = label.fontSize;
    float width = static_cast<float>(digitCount) * font * (label.bold ? kBoldDigitWidth : kDigitWidth);
    const float room = label.object().layoutSize().x;
    if (room > 0) width = std::min(width, room);
    const float side = label.hAlign == engine::HAlign::Left    ? 0.0f
                       : label.hAlign == engine::HAlign::Right ? 1.0f
                                                               : 0.5f;
    bar.SetAnchors({side, 0.5f}, {side, 0.5f});
    bar.SetPivot({side, 0});
    bar.SetLocalPosition({0, font * kBarDrop, 0});
    bar.SetSize({width, std::max(3.0f, font * kBarThickness)});
}

}  // namespace

bool NeedsTurnMark(std::string_view digits) {
    if (!digits.empty() && digits.front() == '-') digits.remove_prefix(1);
    const std::size_t n = digits.size();
    if (n == 0) return false;
    bool sixOrNine = false, same = true;
    for (std::size_t i = 0; i < n; ++i) {
        // The i-th digit read from the other side is the turned (n - 1 - i)-th.
        const char turned = Turned(digits[n - 1 - i]);
        if (!turned) return false;
        sixOrNine = sixOrNine || digits[i] == '6' || digits[i] == '9';
        same = same && turned == digits[i];
    }
    if (sixOrNine) return true;
    return !same && Turned(digits[n - 1]) != '0';
}

void WriteTurnSafe(engine::Text& label, std::int64_t value) {
    WriteTurnSafe(label, value, label.color);
}

void WriteTurnSafe(engine::Text& label, std::int64_t value, engine::Color colour) {
    char buffer[24];
    const std::string_view text(buffer, std::to_chars(buffer, std::end(buffer), value).ptr - buffer);
    const bool textChanged = label.text != text, colourChanged = label.color != colour;
    if (!textChanged && !colourChanged) return;
    // The bar is shown exactly while the text needs it, so a label that neither needed nor needs it is left
    // alone: most numbers never touch the label's object.
    const bool wasMarked = NeedsTurnMark(label.text.get()), marked = NeedsTurnMark(text);
    if (textChanged) label.text = std::string(text);
    if (colourChanged) label.color = colour;
    if (!wasMarked && !marked) return;

    auto* mark = label.object().GetComponent<TurnMark>();
    engine::Object* made = mark ? mark->bar.get() : nullptr;
    // A bar comes and goes with the numbers of every recount: it is hidden by its colour, which costs a
    // redraw only, where hiding the object would make the scene look at its subtree again.
    if (!marked) {
        if (made)
            if (engine::Image* image = made->image()) image->color = engine::Color{0, 0, 0, 0};
        return;
    }
    TurnMark& m = made ? *mark : MarkOf(label);
    engine::Object& bar = *m.bar.get();
    const std::size_t digits = text.size() - (value < 0 ? 1 : 0);
    if (m.digits != digits || m.font != label.fontSize) {
        PlaceBar(bar, label, digits);
        m.digits = digits;
        m.font = label.fontSize;
    }
    if (engine::Image* image = bar.image()) image->color = colour;
}
