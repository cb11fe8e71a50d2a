/*
 * Checks through TestApp's platform that file text reads back as it was written, and that two
 * random generators given one seed yield the same numbers.
 */
#include <gtest/gtest.h>

#include <map>

#include "support/TestApp.h"

TEST(Platform, WholeFileTextSurvivesARoundTrip) {
    TestApp app;
    auto file = app.dataDir() / "nested" / "save.txt";
    EXPECT_FALSE(app.platform.FileExists(file));
    EXPECT_FALSE(app.platform.ReadText(file).has_value());
    std::string text = "{\"hráči\": [1, 2]}\r\n\0end";
    ASSERT_TRUE(app.platform.WriteText(file, text));
    EXPECT_TRUE(app.platform.FileExists(file));
    EXPECT_EQ(app.platform.ReadText(file).value(), text);
    ASSERT_TRUE(app.platform.WriteText(file, "short"));  // replaced whole, not overwritten in place
    EXPECT_EQ(app.platform.ReadText(file).value(), "short");
}

TEST(Platform, SeededRandomRangeIsUniformAndRepeatable) {
    TestApp a, b;
    a.platform.Seed(99);
    b.platform.Seed(99);
    std::map<int, int> counts;
    for (int i = 0; i < 20000; ++i) {
        int v = a.platform.RandomRange(0, 2);
        EXPECT_EQ(v, b.platform.RandomRange(0, 2));
        counts[v]++;
    }
    // The upper bound is exclusive, so RandomRange(0, 2) yields only 0 and 1. For 20000 fair draws
    // the standard deviation is about 71, which puts the tolerance of 400 beyond five of them.
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_NEAR(counts[0], 10000, 400);
}
