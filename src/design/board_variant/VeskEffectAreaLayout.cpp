#include "design/board_variant/VeskEffectAreaLayout.h"

#include <algorithm>
#include <array>
#include <string>

#include "board_variant/NewObjectInfoVesk.h"
#include "design/board_variant/VeskValues.h"
#include "design/kit/Widgets.h"
#include "engine/Text.h"

namespace v = VeskValues;

namespace {

// Every kind of effect, and one more for an object that carries no marker.
constexpr std::size_t kKinds = 16;

bool TakesRoom(const engine::Object& effect) {
    return effect.activeSelf() && !effect.destroyPending();
}

int KindOf(const engine::Object& effect) {
    const auto* info = effect.GetComponent<NewObjectInfoVesk>();
    const int kind = info ? static_cast<int>(info->type) : 0;
    return std::clamp(kind, 0, static_cast<int>(kKinds) - 1);
}

int Fitting(float room, float cell, float gap) {
    return std::max(1, static_cast<int>((room - gap) / (cell + gap)));
}

}  // namespace

void VeskEffectAreaLayout::Arrange() {
    engine::Object& area = object();
    const engine::Vec2 size = area.layoutSize();
    const int columns = Fitting(size.x, cell.x, gap), rows = Fitting(size.y, cell.y, gap);
    const std::size_t places = static_cast<std::size_t>(columns * rows);

    // The place of each kind, in the order the kinds arrived; the kinds beyond the last place share it.
    std::array<std::size_t, kKinds> placeOfKind;
    placeOfKind.fill(kKinds);
    std::array<int, kKinds> inPlace{};
    std::size_t kinds = 0;
    bool shared = false;  // the last place holds more than one kind
    for (auto& child : area.children()) {
        if (!TakesRoom(*child)) continue;
        std::size_t& place = placeOfKind[static_cast<std::size_t>(KindOf(*child))];
        if (place == kKinds) {
            shared = shared || kinds >= places;
            place = std::min(kinds++, places - 1);
        }
        ++inPlace[place];
    }

    // The whole grid of places is centred in the area, so that a badge keeps its place as others come and go.
    const float left = (size.x - static_cast<float>(columns) * (cell.x + gap) + gap) / 2;
    const float top = (size.y - static_cast<float>(rows) * (cell.y + gap) + gap) / 2;
    auto corner = [&](std::size_t place) {
        const auto column = static_cast<float>(place % static_cast<std::size_t>(columns));
        const auto row = static_cast<float>(place / static_cast<std::size_t>(columns));
        return engine::Vec2{left + column * (cell.x + gap), top + row * (cell.y + gap)};
    };
    for (auto& child : area.children()) {
        if (!TakesRoom(*child)) continue;
        const engine::Vec2 at = corner(placeOfKind[static_cast<std::size_t>(KindOf(*child))]);
        child->SetAnchors({0, 0}, {0, 0});
        child->SetPivot({0.5f, 0.5f});
        child->SetSize(cell);
        child->SetLocalScale({1, 1, 1});
        child->SetLocalPosition({at.x + cell.x / 2, at.y + cell.y / 2, 0});
    }

    engine::Object* over = counts.get();
    if (!over) return;
    std::size_t shown = 0;
    for (std::size_t place = 0; place < std::min(places, kKinds); ++place) {
        const int n = inPlace[place];
        if (n < 2) continue;
        const bool mixed = shared && place == places - 1;
        const CountPlate& plate = Plate(*over, shown++);
        const engine::Vec2 at = corner(place);
        plate.object->SetLocalPosition(
            {at.x + cell.x - v::effectCount.x - v::effectCountInset, at.y + v::effectCountInset, 0});
        plate.object->SetActive(true);
        // A plain number, as "×2" would read as the doubling effect's rule.
        plate.text->text = mixed ? "+" + std::to_string(n - 1) : std::to_string(n);
    }
    for (std::size_t i = shown; i < plates_.size(); ++i) plates_[i].object->SetActive(false);
}

// The plates live in `counts`, which lies beside the area in its row and goes with it.
const VeskEffectAreaLayout::CountPlate& VeskEffectAreaLayout::Plate(engine::Object& over, std::size_t index) {
    while (plates_.size() <= index) {
        kit::PlateParts plate = kit::Plate(
            over, {.name = "Count",
                   .place = kit::At({0, 0}, v::effectCount),
                   .text = "",
                   .colour = v::effectCountPlate,
                   .corner = v::effectCount.y / 2,
                   .textStyle = {.fontSize = v::effectCountFont, .colour = Konstanty::WHITE, .bold = true}});
        plates_.push_back({plate.object, plate.text});
    }
    return plates_[index];
}
