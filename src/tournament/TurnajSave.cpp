#include "tournament/TurnajSave.h"

#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;

// A JSON integer that fits an int, and nothing else: no fractions, no wrapping of large numbers.
std::optional<int> IntMember(const Json& value) {
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(INT_MAX)) return std::nullopt;
        return static_cast<int>(v);
    }
    if (value.is_number_integer()) {
        auto v = value.get<std::int64_t>();
        if (v < INT_MIN || v > INT_MAX) return std::nullopt;
        return static_cast<int>(v);
    }
    return std::nullopt;
}

const Json* Member(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

struct Reader {
    std::string error;

    bool Fail(std::string why) {
        error = std::move(why);
        return false;
    }

    bool ReadPlayer(const Json& j, size_t index, TurnajSavePlayer& out) {
        std::string where = "player " + std::to_string(index);
        if (!j.is_object()) return Fail(where + " is not an object");
        const Json* name = Member(j, "playerName");
        if (!name || !name->is_string()) return Fail(where + ": \"playerName\" missing or not a string");
        out.playerName = name->get<std::string>();
        const Json* count = Member(j, "bodyCount");
        std::optional<int> n = count ? IntMember(*count) : std::nullopt;
        if (!n || *n < 0) return Fail(where + ": \"bodyCount\" missing or not a count");
        out.bodyCount = *n;
        const Json* body = Member(j, "body");
        if (!body || !body->is_array()) return Fail(where + ": \"body\" missing or not an array");
        const Json* odehrano = Member(j, "odehrano");
        if (!odehrano || !odehrano->is_array()) return Fail(where + ": \"odehrano\" missing or not an array");
        if (static_cast<size_t>(*n) > body->size() || static_cast<size_t>(*n) > odehrano->size())
            return Fail(where + ": \"bodyCount\" larger than \"body\" or \"odehrano\"");
        // Entries past the count are never read; they need not be checked.
        out.body.reserve(*n);
        out.odehrano.reserve(*n);
        for (int k = 0; k < *n; ++k) {
            std::optional<int> points = IntMember((*body)[k]);
            if (!points || *points < 0) return Fail(where + ": \"body\" holds something other than points");
            out.body.push_back(*points);
            const Json& flag = (*odehrano)[k];
            if (!flag.is_boolean())
                return Fail(where + ": \"odehrano\" holds something other than true/false");
            out.odehrano.push_back(flag.get<bool>());
        }
        return true;
    }

    bool ReadSave(const Json& j, TurnajSave& out) {
        if (!j.is_object()) return Fail("not a JSON object");
        const Json* count = Member(j, "playerCount");
        std::optional<int> n = count ? IntMember(*count) : std::nullopt;
        if (!n || *n < 0) return Fail("\"playerCount\" missing or not a count");
        const Json* players = Member(j, "players");
        if (!players || !players->is_array()) return Fail("\"players\" missing or not an array");
        if (static_cast<size_t>(*n) > players->size()) return Fail("\"playerCount\" larger than \"players\"");
        out.playerCount = *n;
        out.players.resize(*n);
        for (int i = 0; i < *n; ++i)
            if (!ReadPlayer((*players)[i], i, out.players[i])) return false;
        return CheckTable(out);
    }

    bool CheckTable(const TurnajSave& save) {
        const auto n = static_cast<size_t>(save.playerCount);
        for (size_t i = 0; i < n; ++i) {
            const TurnajSavePlayer& p = save.players[i];
            std::string where = "player " + std::to_string(i);
            if (p.body.size() != n)
                return Fail(where + ": " + std::to_string(p.body.size()) + " results for " +
                            std::to_string(n) + " players");
            if (p.body[i] != 0 || p.odehrano[i]) return Fail(where + ": a result against himself");
            long long total = 0;
            for (int points : p.body) total += points;
            if (total > INT_MAX) return Fail(where + ": a total too large to show");
            for (size_t j = 0; j < i; ++j)
                if (p.odehrano[j] != save.players[j].odehrano[i])
                    return Fail("players " + std::to_string(j) + " and " + std::to_string(i) +
                                " disagree whether their game was entered");
        }
        return true;
    }
};

}  // namespace

TurnajSave SaveFromPlayers(const std::vector<TurnajPlayer>& players) {
    TurnajSave save;
    save.playerCount = static_cast<int>(players.size());
    save.players.reserve(players.size());
    for (const TurnajPlayer& p : players)
        save.players.push_back({p.playerName, static_cast<int>(p.body.size()), p.body, p.odehrano});
    return save;
}

std::vector<TurnajPlayer> PlayersFromSave(const TurnajSave& save) {
    std::vector<TurnajPlayer> players;
    players.reserve(save.playerCount);
    for (int i = 0; i < save.playerCount; ++i) {
        const TurnajSavePlayer& s = save.players[i];
        TurnajPlayer p(s.playerName);
        p.body.assign(s.body.begin(), s.body.begin() + s.bodyCount);
        p.odehrano.assign(s.odehrano.begin(), s.odehrano.begin() + s.bodyCount);
        players.push_back(std::move(p));
    }
    return players;
}

std::string SerializeTurnajSave(const TurnajSave& save) {
    Json players = Json::array();
    for (const TurnajSavePlayer& p : save.players) {
        Json player = Json::object();
        player["playerName"] = p.playerName;
        player["bodyCount"] = p.bodyCount;
        player["body"] = p.body;
        player["odehrano"] = p.odehrano;
        players.push_back(std::move(player));
    }
    Json top = Json::object();
    top["playerCount"] = save.playerCount;
    top["players"] = std::move(players);
    // A name typed with broken UTF-8 is stored with replacement characters rather than losing the table.
    return top.dump(4, ' ', false, Json::error_handler_t::replace);
}

TurnajSaveParse ParseTurnajSave(std::string_view text) {
    TurnajSaveParse result;
    Json j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) {
        result.error = "not JSON";
        return result;
    }
    Reader reader;
    TurnajSave save;
    if (!reader.ReadSave(j, save)) {
        result.error = reader.error;
        return result;
    }
    result.save = std::move(save);
    return result;
}

long long TurnajTotal(const TurnajPlayer& player) {
    long long total = 0;
    for (int points : player.body) total += points;
    return total;
}
