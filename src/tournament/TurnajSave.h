#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The round-robin table as it is kept in its file. Nothing here touches the screen or the disk, so the
// command line and the fuzzer use it as the page does.

// One player of the table. Entry j of both lists is his game against the player at index j.
struct TurnajPlayer {
    std::string playerName;
    std::vector<int> body;       // points he scored against player j
    std::vector<bool> odehrano;  // whether the game against player j has been entered

    TurnajPlayer() = default;
    explicit TurnajPlayer(std::string name) : playerName(std::move(name)) {}
};

// A player's member of the file, in the order of its keys.
struct TurnajSavePlayer {
    std::string playerName;
    int bodyCount = 0;
    std::vector<int> body;
    std::vector<bool> odehrano;
};

// The file's top-level object, in the order of its keys.
struct TurnajSave {
    int playerCount = 0;
    std::vector<TurnajSavePlayer> players;
};

TurnajSave SaveFromPlayers(const std::vector<TurnajPlayer>& players);
// The players the file describes: the first "playerCount" entries, each with the first "bodyCount" points
// and flags. Only for a save that ParseTurnajSave accepted.
std::vector<TurnajPlayer> PlayersFromSave(const TurnajSave& save);

// The file's text: indented JSON, keys in declaration order. The same table always gives the same bytes.
std::string SerializeTurnajSave(const TurnajSave& save);

struct TurnajSaveParse {
    std::optional<TurnajSave> save;
    std::string error;  // why the text is not a table the app could have written; empty when it is
};
// Accepts only a text from which a whole, consistent table can be read: every player with one point and
// one flag for every player, nothing against himself, both sides of a pair agreeing whether it was
// entered, and totals that fit the total cells.
TurnajSaveParse ParseTurnajSave(std::string_view text);

// Sum of a player's points, the number in his total cell.
long long TurnajTotal(const TurnajPlayer& player);
