#include "tournament/TurnajTablePrint.h"

#include <algorithm>
#include <string>

#include "engine/TextInput.h"
#include "tournament/PointsController.h"
#include "tournament/TurnajSaveFile.h"

namespace {

// Pads to a width in letters, not bytes, so that Czech names line up.
std::string Pad(const std::string& text, size_t width, bool right = false) {
    size_t length = engine::Utf8Length(text);
    std::string fill(width > length ? width - length : 0, ' ');
    return right ? fill + text : text + fill;
}

}  // namespace

void PrintTurnajTable(const std::vector<TurnajPlayer>& players, std::ostream& out) {
    const size_t n = players.size();
    size_t nameWidth = 5;  // "Hráč" and a space at least
    size_t cellWidth = std::to_string(n).size();
    std::vector<std::string> totals;
    for (size_t r = 0; r < n; ++r) {
        nameWidth = std::max(nameWidth, engine::Utf8Length(players[r].playerName));
        totals.push_back(std::to_string(TurnajTotal(players[r])));
        for (size_t c = 0; c < n; ++c)
            if (c != r)
                cellWidth =
                    std::max(cellWidth, PointsController::CellText(false, players[r].odehrano[c],
                                                                   players[r].body[c], players[c].body[r])
                                            .size());
    }
    const size_t numberWidth = std::max<size_t>(1, std::to_string(n).size());
    size_t totalWidth = std::string("Body").size();
    for (const std::string& t : totals) totalWidth = std::max(totalWidth, t.size());

    auto print = [&out](std::string line) {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out << line << '\n';
    };
    std::string header =
        Pad("", numberWidth) + "  " + Pad("Hráč", nameWidth) + "  " + Pad("Body", totalWidth, true) + " |";
    for (size_t c = 0; c < n; ++c) header += ' ' + Pad(std::to_string(c + 1), cellWidth);
    print(header);
    for (size_t r = 0; r < n; ++r) {
        std::string line = Pad(std::to_string(r + 1), numberWidth, true) + "  " +
                           Pad(players[r].playerName, nameWidth) + "  " + Pad(totals[r], totalWidth, true) +
                           " |";
        for (size_t c = 0; c < n; ++c) {
            std::string cell = c == r ? "x"
                                      : PointsController::CellText(false, players[r].odehrano[c],
                                                                   players[r].body[c], players[c].body[r]);
            line += ' ' + Pad(cell, cellWidth);
        }
        print(line);
    }
}

int PrintTurnajTableFile(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& err) {
    TurnajLoad load = LoadTurnajTable(dataDir, false);
    const std::string file = TurnajSavePath(dataDir).string();
    switch (load.outcome) {
        case TurnajLoad::Outcome::Missing:
            out << "No round-robin table is kept in " << dataDir.string() << ".\n";
            return 0;
        case TurnajLoad::Outcome::Loaded:
            if (load.players.empty()) {
                out << "The round-robin table in " << file << " has no players.\n";
                return 0;
            }
            PrintTurnajTable(load.players, out);
            return 0;
        case TurnajLoad::Outcome::Unreadable:
        case TurnajLoad::Outcome::KeptAside:
            break;
    }
    err << "kardel: the round-robin table " << file << " cannot be read (" << load.error
        << "); it is left as it is.\n";
    return 1;
}
