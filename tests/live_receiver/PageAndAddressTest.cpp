/*
 * Checks the overlay page and the listen address parser by calling them directly, with no receiver
 * running. Page labels are read back out of the generated HTML, and each address is compared in
 * its parsed parts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "live_receiver/ListenAddress.h"
#include "live_receiver/OverlayPage.h"

namespace {

// The text of the element with this id, as the page is sent.
std::string ElementText(const std::string& page, const std::string& id) {
    // Matches only when id is the last attribute of its tag. The text runs to the next '<', so a
    // label that was not escaped would come back cut short.
    const std::string open = "id=\"" + id + "\">";
    const size_t at = page.find(open);
    if (at == std::string::npos) return "(missing)";
    const size_t from = at + open.size();
    return page.substr(from, page.find('<', from) - from);
}

}  // namespace

TEST(OverlayPage, LabelsAreEscapedShortenedAndDefaulted) {
    struct Case {
        const char* name;
        std::string label;
        std::string shown;
    };
    // The letters fill 59 bytes and "š" takes bytes 60 and 61, so a cut after 60 bytes would leave
    // half a character. The "b" is a literal of its own because it would otherwise be read as part
    // of the hex escape.
    const std::string longName = std::string(59, 'a') + "\xC5\xA1" + "b";  // 59 letters, "š", "b"
    const std::vector<Case> cases = {
        {"plain", "Jana", "Jana"},
        {"markup", "<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"quotes and ampersand", "O'Neil \"&\" spol.", "O&#39;Neil &quot;&amp;&quot; spol."},
        {"empty", "", "Hráč 1"},
        {"long, cut before a split character", longName, std::string(59, 'a')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string page = OverlayPage(c.label, "Petr");
        EXPECT_EQ(ElementText(page, "p1"), c.shown);
        EXPECT_EQ(ElementText(page, "p2"), "Petr");
        EXPECT_EQ(page.find("<script>alert"), std::string::npos);
    }
    EXPECT_EQ(ElementText(OverlayPage("", ""), "p2"), "Hráč 2");
}

TEST(ListenAddress, OnlyAnAddressAndAPortAreTaken) {
    struct Case {
        std::string text;
        bool taken;
        std::string host;
        int port;
        bool loopback;
    };
    // Port 0 is valid, IPv6 needs brackets, and names are refused, even localhost. For refused
    // rows the last three values are not compared.
    const std::vector<Case> cases = {
        {"127.0.0.1:8787", true, "127.0.0.1", 8787, true},
        {"127.0.0.2:0", true, "127.0.0.2", 0, true},
        {"[::1]:8787", true, "::1", 8787, true},
        {"0.0.0.0:8787", true, "0.0.0.0", 8787, false},
        {"192.168.1.20:80", true, "192.168.1.20", 80, false},
        {"localhost:8787", false, "", 0, false},
        {"::1:8787", false, "", 0, false},
        {"127.0.0.1", false, "", 0, false},
        {"127.0.0.1:", false, "", 0, false},
        {"127.0.0.1:65536", false, "", 0, false},
        {"127.0.0.1:-1", false, "", 0, false},
        {"127.0.0.1:80x", false, "", 0, false},
        {"", false, "", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = ParseListenAddress(c.text);
        ASSERT_EQ(parsed.has_value(), c.taken);
        if (!parsed) continue;
        EXPECT_EQ(parsed->host, c.host);
        EXPECT_EQ(parsed->port, c.port);
        EXPECT_EQ(parsed->loopback, c.loopback);
    }
    // The brackets that parsing removes from an IPv6 host are put back in the URL.
    EXPECT_EQ(ListenUrl("::1", 8787), "http://[::1]:8787");
    EXPECT_EQ(ListenUrl("127.0.0.1", 80), "http://127.0.0.1:80");
}
