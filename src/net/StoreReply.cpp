#include "net/StoreReply.h"

#include <nlohmann/json.hpp>

namespace {
constexpr size_t kMaxText = 200;

// At most kMaxText bytes, controls shown as spaces, so a reply cannot forge log lines or flood them.
std::string Printable(std::string_view text) {
    std::string out;
    for (char c : text.substr(0, kMaxText)) {
        auto u = static_cast<unsigned char>(c);
        out += u < 0x20 || u == 0x7f ? ' ' : c;
    }
    if (text.size() > kMaxText) out += "...";
    return out;
}

std::string StringMember(const nlohmann::json& object, const char* name) {
    auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

StoreErrorReply ParseStoreErrorReply(std::string_view body) {
    StoreErrorReply reply;
    nlohmann::json json = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return reply;
    auto error = json.find("error");
    if (error == json.end() || !error->is_object()) return reply;
    reply.status = StringMember(*error, "status");
    reply.message = StringMember(*error, "message");
    return reply;
}

StoreVerdict JudgeStoreAnswer(long httpStatus, std::string_view body) {
    StoreVerdict verdict;
    if (httpStatus >= 200 && httpStatus < 300) {
        verdict.kind = StoreVerdict::Kind::Delivered;
        return verdict;
    }
    StoreErrorReply reply = ParseStoreErrorReply(body);
    verdict.reason = "HTTP " + std::to_string(httpStatus);
    // Appended piece by piece: g++ 12 warns falsely about `"literal" + std::string` in optimised builds.
    if (!reply.status.empty()) verdict.reason.append(" ").append(Printable(reply.status));
    if (!reply.message.empty()) verdict.reason.append(": ").append(Printable(reply.message));
    if (httpStatus == 409) {
        // The protocol answers 409 both for an id that exists and for an aborted write: only the first
        // means that an earlier try got through.
        verdict.kind =
            reply.status == "ALREADY_EXISTS" ? StoreVerdict::Kind::Delivered : StoreVerdict::Kind::Retry;
        return verdict;
    }
    if (httpStatus == 401)
        verdict.kind = StoreVerdict::Kind::Unauthorized;
    else if (httpStatus >= 400 && httpStatus < 500 && httpStatus != 408 && httpStatus != 429)
        verdict.kind = StoreVerdict::Kind::Refused;
    else
        verdict.kind = StoreVerdict::Kind::Retry;
    return verdict;
}
