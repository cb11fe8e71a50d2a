#include "tournament/TurnajSaveFile.h"

#include <ctime>
#include <fstream>
#include <sstream>

#include "common/AtomicFile.h"

std::filesystem::path TurnajSavePath(const std::filesystem::path& dataDir) {
    return dataDir / "save.txt";
}

TurnajLoad LoadTurnajTable(const std::filesystem::path& dataDir, bool keepDamagedAside) {
    TurnajLoad load;
    const std::filesystem::path path = TurnajSavePath(dataDir);
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found) return load;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad() || !std::filesystem::is_regular_file(status)) {
        load.outcome = TurnajLoad::Outcome::Unreadable;
        load.error = "cannot be read";
        return load;
    }
    TurnajSaveParse parsed = ParseTurnajSave(text.str());
    if (parsed.save) {
        load.outcome = TurnajLoad::Outcome::Loaded;
        load.players = PlayersFromSave(*parsed.save);
        return load;
    }
    load.error = parsed.error;
    load.outcome = TurnajLoad::Outcome::Unreadable;
    if (!keepDamagedAside) return load;
    std::string moveError;
    load.keptAs = MoveAside(path, DamagedSuffixNow(), moveError);
    if (load.keptAs.empty())
        load.error += "; " + moveError;
    else
        load.outcome = TurnajLoad::Outcome::KeptAside;
    return load;
}
