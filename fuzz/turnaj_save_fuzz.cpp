// The round-robin table's file reader on any bytes: it never crashes, and whatever it accepts is a table
// that writes back to a file it accepts again, the same byte for byte when written a second time.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tournament/TurnajSave.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    TurnajSaveParse parsed = ParseTurnajSave(text);
    if (!parsed.save) {
        if (parsed.error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    std::vector<TurnajPlayer> players = PlayersFromSave(*parsed.save);
    for (const TurnajPlayer& p : players)
        if (p.body.size() != players.size() || p.odehrano.size() != players.size()) std::abort();
    std::string written = SerializeTurnajSave(SaveFromPlayers(players));
    TurnajSaveParse again = ParseTurnajSave(written);
    if (!again.save) std::abort();
    if (SerializeTurnajSave(SaveFromPlayers(PlayersFromSave(*again.save))) != written) std::abort();
    return 0;
}
