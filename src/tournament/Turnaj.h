#pragma once

#include <array>
#include <optional>
#include <string>

#include "common/Konstanty.h"

// One round of a game of a tournament match.
class RoundData {
  public:
    using RowPointsTable = std::array<std::array<int, 3>, 2>;  // per player and row

    Konstanty::Winner Winner() const { return winner; }
    void SetWinner(Konstanty::Winner w) { winner = w; }
    const std::array<int, 2>& TotalPoints() const { return totalPoints; }
    void SetTotalPoints(const std::array<int, 2>& v) { totalPoints = v; }
    const RowPointsTable& RowPoints() const { return rowPoints; }
    void SetRowPoints(const RowPointsTable& v) { rowPoints = v; }

  private:
    Konstanty::Winner winner = Konstanty::Winner::NOT_DECIDED;
    std::array<int, 2> totalPoints{};
    RowPointsTable rowPoints{};
};

// One game of a tournament match: its winner, the faction each player picked and its rounds.
class GameData2 {
  public:
    using Picks = std::array<Konstanty::Frakce, 2>;              // by player
    using RoundSlots = std::array<std::optional<RoundData>, 3>;  // a round is recorded when it is played

    Konstanty::Winner Winner() const { return winner; }
    void SetWinner(Konstanty::Winner w) { winner = w; }
    const Picks& Frakce() const { return frakce; }
    void SetFrakce(const Picks& v) { frakce = v; }
    const RoundSlots& Rounds() const { return rounds; }
    void SetRounds(const RoundSlots& v) { rounds = v; }

  private:
    Konstanty::Winner winner = Konstanty::Winner::NOT_DECIDED;
    Picks frakce{Konstanty::Frakce::NONE, Konstanty::Frakce::NONE};
    RoundSlots rounds{};
};

// The record of one tournament match, made new whenever the set-up starts again.
class Turnaj {
  public:
    using FractionTable = std::array<std::array<Konstanty::Frakce, 6>, 2>;  // row = player
    using Games = std::array<GameData2, 6>;

    Konstanty::GameType GameType() const { return gameType; }
    void SetGameType(Konstanty::GameType v) { gameType = v; }
    const std::array<std::string, 2>& Nicks() const { return nicks; }
    void SetNicks(const std::array<std::string, 2>& v) { nicks = v; }
    const FractionTable& ChosenFractions() const { return chosenFractions; }
    void SetChosenFractions(const FractionTable& v) { chosenFractions = v; }
    // Index = the player whose faction the opponent banned.
    const std::array<Konstanty::Frakce, 2>& BannedFractions() const { return bannedFractions; }
    void SetBannedFractions(const std::array<Konstanty::Frakce, 2>& v) { bannedFractions = v; }
    // Factions a player has already won with: shown checked and not selectable when he picks.
    const FractionTable& WinFractions() const { return winFractions; }
    void SetWinFractions(const FractionTable& v) { winFractions = v; }
    int GamePlayed() const { return gamePlayed; }
    void SetGamePlayed(int v) { gamePlayed = v; }
    const Games& GameData() const { return gameData; }
    void SetGameData(const Games& v) { gameData = v; }

    // Whether gamePlayed names one of the six games (a replaced value may not).
    bool HasCurrentGame() const { return gamePlayed >= 0 && gamePlayed < static_cast<int>(gameData.size()); }
    // The picks of the current game; none when there is no current game.
    GameData2::Picks CurrentPicks() const {
        return HasCurrentGame() ? gameData[static_cast<size_t>(gamePlayed)].Frakce() : GameData2::Picks{};
    }

  private:
    static constexpr FractionTable kNoFractions{};  // Frakce::NONE is 0

    Konstanty::GameType gameType = Konstanty::GameType::NONE;
    std::array<std::string, 2> nicks{};
    FractionTable chosenFractions = kNoFractions;
    std::array<Konstanty::Frakce, 2> bannedFractions{Konstanty::Frakce::NONE, Konstanty::Frakce::NONE};
    FractionTable winFractions = kNoFractions;
    int gamePlayed = 0;
    Games gameData{};
};
