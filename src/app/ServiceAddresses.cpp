/*
 * Checks the configured service addresses before they are used. LiveScoreUrlProblem lets libcurl
 * parse the address and gives the first reason to refuse it, or an empty string. StoreWarnings
 * refuses nothing: it gathers remarks about the store's address and token, and the list stays
 * empty when no store is configured.
 */
#include "app/ServiceAddresses.h"

#include <curl/curl.h>

#include <cstdlib>
#include <memory>
#include <string_view>

#include "app/AppOptions.h"
#include "net/LoopbackHost.h"

namespace {

struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};

// One part of a parsed URL; empty when it has none.
std::string Part(CURLU* url, CURLUPart part) {
    // libcurl allocates the text, so it is copied before curl_free releases it.
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return {};
    std::string out = text ? text : "";
    curl_free(text);
    return out;
}

bool EndsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

}  // namespace

std::string LiveScoreUrlProblem(const std::string& url) {
    if (url.empty()) return "the address is empty";
    std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    if (!parsed) return "cannot read the address: out of memory";
    // With no flags set libcurl does not guess a scheme, so a bare host name such as localhost
    // fails here.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return "not a URL (expected https://HOST or http://127.0.0.1:PORT)";
    // Tested before the scheme, so that an https address with credentials is refused as well.
    if (!Part(parsed.get(), CURLUPART_USER).empty() || !Part(parsed.get(), CURLUPART_PASSWORD).empty())
        return "the address holds a user name or password, which every post's log line would show; the "
               "live-score service takes none";
    std::string scheme = Part(parsed.get(), CURLUPART_SCHEME), host = Part(parsed.get(), CURLUPART_HOST);
    if (host.empty()) return "the address has no host";
    if (scheme == "https") return {};
    if (scheme == "http")
        return IsLoopbackHost(host) ? "" : "plain http is refused except to a loopback address";
    return "the address must use https";
}

std::vector<std::string> StoreWarnings(const AppOptions& options) {
    std::vector<std::string> warnings;
    if (options.storeUrl.empty()) return warnings;
    // Works on a copy without trailing slashes, so an address ending in /databases/(default)/
    // gives no warning.
    std::string base = options.storeUrl;
    while (!base.empty() && base.back() == '/') base.pop_back();
    if (!EndsWith(base, "/databases/(default)"))
        warnings.push_back(
            "--store does not end in /databases/(default), where the store keeps its documents: the store "
            "will most likely refuse every record");
    // A variable that is set but empty counts as missing. The file it names is not opened here, so
    // an unreadable one gives no warning.
    const char* tokenFile = std::getenv("KARDEL_STORE_TOKEN_FILE");
    if (options.storeToken.empty() && (!tokenFile || !*tokenFile))
        warnings.push_back(
            "--store is given but no access token (KARDEL_STORE_TOKEN or KARDEL_STORE_TOKEN_FILE): only a "
            "store open to everyone will take the records");
    return warnings;
}
