/*
 * Builds the players' Czech texts from plain numbers, a GameData record or a PastMatch, and keeps
 * no state. MatchTotals works its verdict out from the record's scores, while the PastMatch texts
 * take the winner the stored match already carries. Both leave out the rounds that WasPlayed
 * rejects.
 */
#include "records/MatchTexts.h"

namespace match_texts {

namespace {
std::string Totals(RoundTotals round) {
    return std::to_string(round[0]) + " : " + std::to_string(round[1]);
}

// The store's reason as far as an entry has room for it; the listing and the store keep it whole.
std::string Shortened(const std::string& text, size_t limit) {
    if (text.size() <= limit) return text;
    // Steps back while the byte at `cut` is a UTF-8 continuation byte (10xxxxxx), so the kept part
    // ends with a whole character. With limit 90 and a two-byte character at bytes 89 and 90,
    // `cut` ends at 89. The ellipsis comes on top of the limit.
    size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;  // not inside a character
    return text.substr(0, cut) + "…";
}

std::string Faction(const std::string& code) {
    return code.empty() ? "?" : code;
}
}  // namespace

std::string Player(int player) {
    return "Hráč " + std::to_string(player);
}

std::string RoundOfMatch(int round) {
    return "Kolo " + std::to_string(round) + "/3";
}

std::string RoundEnded(int round) {
    return "Konec " + std::to_string(round) + ". kola";
}

std::string RoundVerdict(int winner) {
    return winner == 0 ? std::string("Kolo skončilo remízou") : "Kolo vyhrál hráč " + std::to_string(winner);
}

std::string MatchVerdict(int winner) {
    return winner == 0 ? std::string("Zápas skončil remízou") : "Zápas vyhrál hráč " + std::to_string(winner);
}

std::string MatchTotals(const GameData& record) {
    std::string text;
    const auto rounds = RoundsOf(record);
    // A skipped round doesn't renumber the later ones, as r + 1 is the round's place in the
    // record. With no round played, the text is the verdict alone, a draw.
    for (size_t r = 0; r < rounds.size(); ++r)
        if (WasPlayed(rounds[r])) text += "Kolo " + std::to_string(r + 1) + ":  " + Totals(rounds[r]) + "\n";
    return text + MatchVerdict(MatchWinner(record));
}

std::string PastMatchHeading(const PastMatch& m) {
    return LocalDate(m.dateMillis, "%d. %m. %Y %H:%M") + "   " + Faction(m.player1Faction) + " – " +
           Faction(m.player2Faction) + (m.timed ? std::string("   ") + kTimed : std::string());
}

std::string PastMatchDetails(const PastMatch& m) {
    std::string rounds;
    // The separator goes in front of each played round but the first, so a skipped round leaves no
    // stray comma: 10-8, 6-9 and an unplayed third give "10 : 8, 6 : 9".
    for (const RoundTotals& round : m.rounds)
        if (WasPlayed(round)) rounds += (rounds.empty() ? "" : ", ") + Totals(round);
    std::string winner =
        m.winner == 0 ? std::string("remíza")
                      : "vyhrál hráč " + std::to_string(m.winner) + " (" + Faction(m.winningFaction) + ")";
    return rounds + "  ·  " + winner;
}

std::string Upload(const PastMatch& m) {
    switch (m.upload) {
        case UploadState::Uploaded:
            return "Odesláno";
        case UploadState::Queued:
            return "Čeká na odeslání";
        case UploadState::DeviceOnly:
            return "Jen v tomto zařízení";
        // Leaves the switch for the return below, the one text that carries a reason.
        case UploadState::Refused:
            break;
    }
    return "Úložiště záznam odmítlo: " + Shortened(m.refusedReason, kShownReason);
}

}  // namespace match_texts
