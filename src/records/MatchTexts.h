#pragma once

#include <cstddef>
#include <string>

#include "records/GameData.h"
#include "records/MatchStanding.h"
#include "records/PastMatch.h"

// The players' texts about a match: the round it is in, a round's and a match's outcome, the records kept
// on this device.
namespace match_texts {

inline constexpr const char* kTimed = "Na čas";
inline constexpr const char* kGoOn = "Klepni pro pokračování";
inline constexpr const char* kPastMatchesTitle = "Odehrané zápasy";
inline constexpr const char* kReading = "Načítám záznamy zápasů…";
inline constexpr const char* kNoneStored = "V tomto zařízení zatím nejsou žádné záznamy zápasů.";
inline constexpr const char* kUnreadable = "Záznamy zápasů se nepodařilo přečíst.";
inline constexpr size_t kShownReason = 90;  // bytes of the store's reason for a refusal that an entry shows

std::string Player(int player);        // "Hráč 1"
std::string RoundOfMatch(int round);   // "Kolo 2/3"
std::string RoundEnded(int round);     // "Konec 1. kola"
std::string RoundVerdict(int winner);  // who took the round, or a draw
std::string MatchVerdict(int winner);  // who won the match, or a draw
// The recorded rounds, one line each ("Kolo 1:  10 : 8"), and the match's verdict on the last line.
std::string MatchTotals(const GameData& record);

// One stored match, two lines: date, factions, timing; round totals, winner, upload state.
std::string PastMatchHeading(const PastMatch& match);
std::string PastMatchDetails(const PastMatch& match);
std::string Upload(const PastMatch& match);

}  // namespace match_texts
