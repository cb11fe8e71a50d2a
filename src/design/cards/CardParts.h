#pragma once

#include <memory>
#include <string>

#include "design/cards/CardValues.h"
#include "design/kit/Placement.h"
#include "design/kit/Widgets.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

// The pieces that the card and effect templates of both boards are made of.
namespace cards {

template <class Controller>
struct NewCard {
    std::unique_ptr<engine::Object> object;
    Controller& controller;
};

// A card object of `size`: its controller, its face (the only part that takes the pointer, so a lifted card
// lets every touch through to the areas below once the face stops taking it) and a tap that opens the editor.
template <class Controller>
NewCard<Controller> Card(engine::Vec2 size) {
    auto card = std::make_unique<engine::Object>("Card");
    card->SetSize(size);
    // The controller comes first: the score engine looks it up on every card of every recount.
    auto& controller = card->AddComponent<Controller>();
    kit::Paint(*card, CardValues::cardFace, CardValues::cardCorner, true);
    engine::Ref<Controller> self(controller);
    card->AddComponent<engine::Button>([self] {
        if (Controller* c = self.get()) c->OpenEdit();
    });
    return {std::move(card), controller};
}

// One of a card's looks: a frame in the player's colour round the whole card.
engine::Object& Look(engine::Object& card, std::string name, engine::Color colour, bool shown);

// A band of `height` at the card's lower edge, upright for the card's owner, or at its upper edge turned half
// round for the opponent. Both ends show the same.
engine::Object& End(engine::Object& card, std::string name, float height, bool turned);

// Where a part of an end lies: `offset` from the end's top and from the card's left side, where the number
// column is. A turned end measures from its own right side, which is the card's left once turned.
kit::Placement InColumn(engine::Vec2 offset, engine::Vec2 size, bool turned);

// A strength label at the column's head.
engine::Text& Power(engine::Object& end, kit::Placement place);
// The dark ground under a strength written in a light ink (hidden until the card controller shows it); made
// before the strength, so that it lies under it.
engine::Object& PowerGround(engine::Object& end, kit::Placement place);

// The column's flag markers: shown markers pack two to a line from the column's side; hidden ones take no
// room.
engine::Object& Markers(engine::Object& end, engine::Vec2 offset, engine::Vec2 cell, int lines, bool turned);

// A flag marker: a coloured square with its glyph. Board markers start hidden (their flag shows them).
engine::Object& Marker(engine::Object& parent, std::string name, std::string glyph, engine::Color colour,
                       engine::Vec2 cell = CardValues::markerCell, bool hidden = true);
// The same, with its glyph for a controller that changes the marker's colour (and so the glyph's ink).
kit::PlateParts MarkerParts(engine::Object& parent, std::string name, std::string glyph, engine::Color colour,
                            engine::Vec2 cell, bool hidden);

template <class Info>
struct NewEffect {
    std::unique_ptr<engine::Object> object;
    Info& info;
};

// An effect object of `size` carrying its kind; its tile takes the pointer and a tap takes it off its row.
template <class Info, class Kind>
NewEffect<Info> Effect(engine::Vec2 size, Kind type, engine::Color tile,
                       float corner = CardValues::effectCorner) {
    auto effect = std::make_unique<engine::Object>("Effect");
    effect->SetSize(size);
    auto& info = effect->AddComponent<Info>();
    info.type = type;
    kit::Paint(*effect, tile, corner, true);
    engine::Ref<Info> self(info);
    effect->AddComponent<engine::Button>([self] {
        if (Info* i = self.get()) i->DestroySelf();
    });
    return {std::move(effect), info};
}

// An effect's name, which tests and scripts read from its "Name" child.
engine::Text& EffectName(engine::Object& effect, kit::Placement place, std::string name,
                         engine::Color colour);

}  // namespace cards
