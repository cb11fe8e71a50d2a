/*
 * Pins down how a card's values are copied and compared. Cards are flattened into a plain record
 * of their getters, so one equality check covers the whole card and a failure prints each value.
 * The copy tests run the copy constructor, SetValues and the ten-value constructor against the
 * same expectation; the comparison test changes one value at a time.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

#include "board_v2/ACard.h"

namespace {

// The order matters: Of and the expected values fill this by position, and two swapped bools would
// still compile.
struct Values {
    std::int32_t zakladniSila, sila, zesileni;
    bool stit, pevnePouto, mahakamskyLezak, povzbuzeni, imunita, demotivace, quen, token;
    bool operator==(const Values&) const = default;
};

Values Of(const ACard& c) {
    return {c.ZakladniSila(), c.Sila(),    c.Zesileni(),   c.Stit(), c.PevnePouto(), c.MahakamskyLezak(),
            c.Povzbuzeni(),   c.Imunita(), c.Demotivace(), c.Quen(), c.Token()};
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Values.
void PrintTo(const Values& v, std::ostream* os) {
    *os << "{" << v.zakladniSila << "," << v.sila << "," << v.zesileni << " stit " << v.stit << " pouto "
        << v.pevnePouto << " lezak " << v.mahakamskyLezak << " povzbuzeni " << v.povzbuzeni << " imunita "
        << v.imunita << " demotivace " << v.demotivace << " quen " << v.quen << " token " << v.token << "}";
}

// Every value distinct from its neighbours, so a value taken from the wrong field shows.
ACard Source(bool demotivace, bool token) {
    ACard c(5, 7, 2, true, false, true, false, true, demotivace, false);
    // Set after construction because the constructor derives the token from demotivace and would
    // hide the requested value.
    c.SetToken(token);
    return c;
}

TEST(ACardCopy, TokenFollowsDemotivaceWhateverTheSourceSaid) {
    struct Case {
        const char* what;
        bool demotivace, token;
    };
    const std::vector<Case> cases = {
        {"demotivated, no token", true, false},
        {"token, not demotivated", false, true},
        {"both", true, true},
        {"neither", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ACard source = Source(c.demotivace, c.token);
        Values expected = Of(source);
        // The one value that may differ from the source: a demotivated source without a token
        // yields a copy with one, and a token without demotivace is lost.
        expected.token = c.demotivace;

        EXPECT_EQ(Of(ACard(source)), expected) << "copy constructor";
        // Each value starts out different from the source's, the token included, so anything
        // SetValues failed to overwrite would show.
        ACard target(9, 9, 9, false, true, false, true, false, !c.demotivace, true);
        target.SetToken(!c.demotivace);
        target.SetValues(source);
        EXPECT_EQ(Of(target), expected) << "SetValues";
        EXPECT_EQ(Of(ACard(5, 7, 2, true, false, true, false, true, c.demotivace, false)), expected)
            << "ten-value constructor";
    }
}

TEST(ACardCopy, ANewCardHoldsNothing) {
    EXPECT_EQ(Of(ACard()), (Values{0, 0, 0, false, false, false, false, false, false, false, false}));
}

TEST(ACardCompare, OnlyStrengthAndTokenAreLeftOut) {
    struct Case {
        const char* what;
        std::function<void(ACard&)> change;
        bool equal;
    };
    // Each change touches one value of the copy: raising Sila from 7 to 11 must still compare
    // equal, while raising ZakladniSila from 5 to 6 must not.
    const std::vector<Case> cases = {
        {"Sila", [](ACard& c) { c.SetSila(c.Sila() + 4); }, true},
        {"Token", [](ACard& c) { c.SetToken(!c.Token()); }, true},
        {"ZakladniSila", [](ACard& c) { c.SetZakladniSila(c.ZakladniSila() + 1); }, false},
        {"Zesileni", [](ACard& c) { c.SetZesileni(c.Zesileni() + 1); }, false},
        {"Stit", [](ACard& c) { c.SetStit(!c.Stit()); }, false},
        {"PevnePouto", [](ACard& c) { c.SetPevnePouto(!c.PevnePouto()); }, false},
        {"MahakamskyLezak", [](ACard& c) { c.SetMahakamskyLezak(!c.MahakamskyLezak()); }, false},
        {"Povzbuzeni", [](ACard& c) { c.SetPovzbuzeni(!c.Povzbuzeni()); }, false},
        {"Imunita", [](ACard& c) { c.SetImunita(!c.Imunita()); }, false},
        {"Demotivace", [](ACard& c) { c.SetDemotivace(!c.Demotivace()); }, false},
        {"Quen", [](ACard& c) { c.SetQuen(!c.Quen()); }, false},
    };
    // With demotivace and token both false, a copy starts out identical, so the change under test
    // is the sole difference.
    const ACard original = Source(false, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ACard changed(original);
        c.change(changed);
        // Asked from both sides, since a comparison that ignored a value in one direction would
        // pass a single check.
        EXPECT_EQ(original.CompareValues(changed), c.equal);
        EXPECT_EQ(changed.CompareValues(original), c.equal);
    }
}

}  // namespace
