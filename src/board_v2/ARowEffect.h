#pragma once

#include "common/Konstanty.h"
#include "engine/Component.h"

// One effect lying on a row of the second-generation board, as a component of the effect's screen object.
class ARowEffect : public engine::Component {
  public:
    Konstanty::RowEffect Effect() const { return effect; }
    void SetEffect(Konstanty::RowEffect v) { effect = v; }

  private:
    Konstanty::RowEffect effect = Konstanty::RowEffect::NONE;
};
