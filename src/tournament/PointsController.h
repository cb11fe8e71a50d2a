#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"

// A result cell (one pair) or a total cell (one player) of the round-robin table.
class PointsController : public engine::Component {
  public:
    engine::Ref<engine::Text> pointsText;
    int idProw = 0;
    int idPcol = 0;
    int pointsProw = 0;
    int pointsPcol = 0;
    bool odehrano = false;
    bool pointsSum = false;
    bool reactsToTap = true;  // set in the screen design; its total cells do not react

    void UpdatePointsPrefab();
    void ShowPointsEdit();

    // The cell's tap; the cell needs no button of its own, which keeps a large table's rebuild quick.
    bool Handles(engine::PointerKind kind) const override {
        return reactsToTap && kind == engine::PointerKind::Tap;
    }
    void OnTap(const engine::PointerEvent&) override { ShowPointsEdit(); }

    // What a cell shows: the total; the pair's two results joined by a backslash; nothing for a pair
    // not entered yet.
    static std::string CellText(bool pointsSum, bool odehrano, int pointsProw, int pointsPcol);
};
