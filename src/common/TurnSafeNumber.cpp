#include "common/TurnSafeNumber.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string>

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
};

// The bar's share of a digit's width, and where it lies below the middle of the line, in font sizes: just
// under the digits' baseline.
constexpr float kDigitWidth = 0.62f, kBoldDigitWidth = 0.68f;
constexpr float kBarDrop = 0.40f, kBarThickness = 0.08f;

engine::Object& BarOf(engine::Text& label) {
    engine::Object& holder = label.object();
    auto* mark = holder.GetComponent<TurnMark>();
    if (!mark) mark = &holder.AddComponent<TurnMark>();
    if (engine::Object* bar = mark->bar.get()) return *bar;
    engine::Object& bar = holder.CreateChild("TurnMark");
    bar.AddComponent<engine::Image>(label.color, false);
    mark->bar = engine::Ref<engine::Object>(bar);
    return bar;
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
    if (digits.empty()) return false;
    std::string turned(digits.rbegin(), digits.rend());
    bool sixOrNine = false;
    for (char& c : turned) {
        sixOrNine = sixOrNine || c == '6' || c == '9';
        c = Turned(c);
        if (!c) return false;
    }
    if (sixOrNine) return true;
    return turned != digits && (turned.size() == 1 || turned.front() != '0');
}

void WriteTurnSafe(engine::Text& label, std::int64_t value) {
    WriteTurnSafe(label, value, label.color);
}

void WriteTurnSafe(engine::Text& label, std::int64_t value, engine::Color colour) {
    char buffer[24];
    const std::string_view text(buffer, std::to_chars(buffer, std::end(buffer), value).ptr - buffer);
    if (label.text != text) label.text = std::string(text);
    if (label.color != colour) label.color = colour;

    const bool marked = NeedsTurnMark(text);
    auto* mark = label.object().GetComponent<TurnMark>();
    engine::Object* shown = mark ? mark->bar.get() : nullptr;
    if (!marked) {
        if (shown) shown->SetActive(false);
        return;
    }
    engine::Object& bar = shown ? *shown : BarOf(label);
    const std::size_t digitCount = text.size() - (value < 0 ? 1 : 0);
    PlaceBar(bar, label, digitCount);
    if (engine::Image* image = bar.image()) image->color = colour;
    bar.SetActive(true);
}
