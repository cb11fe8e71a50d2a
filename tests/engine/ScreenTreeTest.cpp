#include <gtest/gtest.h>

#include "support/TestApp.h"

TEST(ScreenTree, Smoke) {
    TestApp app;
    auto& a = app.root().CreateChild("A");
    EXPECT_EQ(&app.at("A"), &a);
}
