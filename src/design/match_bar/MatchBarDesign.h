#pragma once

#include "design/board_variant/VeskPageDesign.h"
#include "engine/Object.h"

class GameDataManager;
class MatchBar;
class RoundResult;

// The match on the variant board: the match bar along both players' sides of the centre panel and the
// result of each ended round over the page, both following the match through the board's manager.
struct MatchBarParts {
    MatchBar& bar;
    RoundResult& result;
};
MatchBarParts BuildMatchBar(engine::Object& veskPage, const VeskPage& page, GameDataManager& records);
