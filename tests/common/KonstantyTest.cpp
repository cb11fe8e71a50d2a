/*
 * Checks the shared constants and the card record: conversion of byte colours to floats, palette
 * entries that must or must not be equal, fixed numbers of some enumerators, and which fields
 * decide whether two cards are the same.
 */
#include <gtest/gtest.h>

#include "common/Konstanty.h"

TEST(Konstanty, PaletteConversions) {
    struct Case {
        Color32 entry;
        engine::Color expected;
    };
    const Case cases[] = {
        {Konstanty::BLUE_UI, {0, 13 / 255.0f, 1, 1}},
        {Konstanty::PLACEHOLDER_DEFAULT, {50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 128 / 255.0f}},
        {Konstanty::WHITE, {1, 1, 1, 1}},
    };
    for (auto& c : cases) EXPECT_EQ(c.entry.ToColor(), c.expected);
    // 13 / 255 is about 0.05098 and 128 / 255 about 0.50196, both within the tolerance.
    EXPECT_NEAR(Konstanty::BLUE_UI.ToColor().g, 0.051f, 0.0005f);
    EXPECT_NEAR(Konstanty::PLACEHOLDER_DEFAULT.ToColor().a, 0.502f, 0.0005f);
}

TEST(Konstanty, TextColorsAndEqualEntries) {
    EXPECT_EQ(Konstanty::textColors[0], Konstanty::BLACK);
    EXPECT_EQ(Konstanty::textColors[1], Konstanty::WHITE);
    EXPECT_EQ(Konstanty::FRACTION_NG, Konstanty::BLACK);
    EXPECT_NE(Konstanty::PLACEHOLDER_RED, Konstanty::RED);
}

TEST(Konstanty, EnumerationValues) {
    // An enumerator inserted earlier without a number of its own would shift these values and fail
    // here.
    EXPECT_EQ(static_cast<int>(Konstanty::GameState::DATA_SENT), 7);
    EXPECT_EQ(static_cast<int>(Konstanty::Frakce::ZA), 6);
    EXPECT_EQ(static_cast<int>(Konstanty::TurnajStates::GAME), 11);
    EXPECT_EQ(static_cast<int>(Konstanty::Winner::NOT_DECIDED), 3);
    EXPECT_EQ(static_cast<int>(Konstanty::RowEffect::KRVAVY_MESIC), 7);
}

TEST(Konstanty, CardVeskIdentityIgnoresStrength) {
    Konstanty::CardVesk a(5, 7, 2, false, true, false, false, false, false, true);
    Konstanty::CardVesk b(a);
    // The strength goes from 7 to 3 and the cards still compare equal.
    b.SetSila(3);
    EXPECT_TRUE(a.CompareValues(b));
    Konstanty::CardVesk unset;
    EXPECT_EQ(unset.ZakladniSila(), 0);
    EXPECT_FALSE(unset.Quen());
    b.SetValues(a);
    // SetValues copies the strength as well, although the comparison ignores it: b goes from 3
    // back to 7.
    EXPECT_EQ(b.Sila(), 7);
    // Changes one field on a fresh copy, so each line below tests that field alone. The new value
    // must differ from the one in a, which is why PevnePouto and Quen are set to false and the
    // other flags to true.
    auto differs = [&](auto change) {
        Konstanty::CardVesk c(a);
        change(c);
        return !a.CompareValues(c);
    };
    EXPECT_TRUE(differs([](auto& c) { c.SetZakladniSila(6); }));
    EXPECT_TRUE(differs([](auto& c) { c.SetZesileni(0); }));
    EXPECT_TRUE(differs([](auto& c) { c.SetStit(true); }));
    EXPECT_TRUE(differs([](auto& c) { c.SetPevnePouto(false); }));
    EXPECT_TRUE(differs([](auto& c) { c.SetPivo(true); }));
    EXPECT_TRUE(differs([](auto& c) { c.SetPovzbuzeni(true); }));
    EXPECT_TRUE(differs([](auto& c) { c.SetImunita(true); }));
    EXPECT_TRUE(differs([](auto& c) { c.SetDemotivace(true); }));
    EXPECT_TRUE(differs([](auto& c) { c.SetQuen(false); }));
}
