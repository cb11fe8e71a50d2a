/*
 * Runs short scripts against a small scene and checks the exit code, the error text and the state
 * they leave behind. The fixture builds a button, a hidden panel with a counter label and a text
 * field; Run then feeds a script to a new ScriptRunner that writes into two string streams. The
 * scene lives as long as the fixture, so scripts run one after another in a test see each other's
 * changes. The last test calls the argument splitting and unquoting functions directly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/ScriptRunner.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/TextInput.h"
#include "support/TestApp.h"

namespace {

using engine::Color;
using engine::Object;

// A button that shows a panel and counts its taps into a label, and a text field.
class ScriptRunnerTest : public ::testing::Test {
  protected:
    ScriptRunnerTest() {
        auto& button = Place(app.root(), "Btn", {100, 100, 300, 150});
        // The scripts compare this colour in its printed form with three decimals, so the two must
        // be changed together.
        button.AddComponent<engine::Image>(Color{0.188f, 0.867f, 0.125f, 1});
        // The callback reads panel and count through this when it is tapped, so both may be set
        // after the button is made.
        button.AddComponent<engine::Button>([this] {
            panel->SetActive(true);
            count->text = std::to_string(++taps);
            app.platform.LogInfo("Button tapped " + std::to_string(taps) + " times");
        });
        panel = &Place(app.root(), "Panel", {0, 1000, 1080, 400});
        // Hiding the panel also makes its label inactive in the tree, which the failure cases rely
        // on.
        panel->SetActive(false);
        auto& label = Place(*panel, "Count", {0, 0, 400, 100});
        count = &label.AddComponent<engine::Text>("0");
        auto& field = Place(app.root(), "Field", {100, 400, 800, 150});
        field.AddComponent<engine::Image>();
        auto& fieldText = Place(field, "Text", {0, 0, 800, 150});
        auto& input = field.AddComponent<engine::TextInput>();
        input.textLabel = &fieldText.AddComponent<engine::Text>();
        app.frames(1);
    }

    static Object& Place(Object& parent, const char* name, engine::Rect r) {
        auto& o = parent.CreateChild(name);
        o.SetAnchors({0, 0}, {0, 0});
        o.SetPivot({0, 0});
        o.SetLocalPosition({r.x, r.y, 0});
        o.SetSize({r.w, r.h});
        return o;
    }

    // Empties both streams first, so a message from an earlier script cannot satisfy a later
    // check. The name passed here is the prefix of reported lines, as in t.kscript:3.
    int Run(const std::string& script) {
        out.str("");
        err.str("");
        ScriptRunner runner(app.scene, app.platform, out, err);
        return runner.Run(script, "t.kscript");
    }

    TestApp app;
    // Both point to parts of the tree in app and do not own them.
    Object* panel = nullptr;
    engine::Text* count = nullptr;
    int taps = 0;
    std::ostringstream out, err;
};

TEST_F(ScriptRunnerTest, PassingScriptDrivesTheTreeAndExitsZero) {
    // Typing a trailing space and deleting it shows that backspace takes one character and leaves
    // the accented word whole.
    EXPECT_EQ(Run("# a comment\n"
                  "\n"
                  "expect Panel active false\n"
                  "tap Btn\n"
                  "tap Btn\n"
                  "expect Panel active true\n"
                  "expect \"Panel/Count\" text 2\n"
                  "expect Btn color 0.188,0.867,0.125,1.000\n"
                  "expect-log tapped 2 times\n"
                  "tap Field\n"
                  "type \"Kája \"\n"
                  "key backspace\n"
                  "expect Field/Text text Kája\n"
                  "advance 1.5\n"
                  "frames 3\n"
                  "dump Panel\n"),
              0)
        << err.str();
    EXPECT_EQ(taps, 2);
    // Twelve frames of 1/60 s and the 1.5 s advance make 1.7 s. The script's own frames command
    // gives only three of the twelve, so the total also pins how many frames the other steps run.
    EXPECT_NEAR(app.scene.clock().time(), 1 / 60.0 * 12 + 1.5, 1e-5);
    EXPECT_NE(out.str().find("Count active=1"), std::string::npos) << out.str();
}

TEST_F(ScriptRunnerTest, FirstFailureReportsItsLineWithWhatWasFound) {
    struct Case {
        // An owned string, since one case builds its script at run time; the messages are plain
        // literals.
        std::string script;
        const char* message;
    };
    // In order: the panel stays hidden until the last case taps the button.
    const Case cases[] = {
        {"expect Panel active true\n", "t.kscript:1: expect Panel active true — it is inactive"},
        {"expect Panel/Count active true\n", "it is inactive (a parent is hidden)"},
        {"\n\ntap Panel/Count\n", "t.kscript:3: tap Panel/Count — \"Panel/Count\" is not active"},
        {"tap Nowhere\n", "no object at \"Nowhere\""},
        {"expect Btn color 1.000,1.000,1.000,1.000\n", "color is 0.188,0.867,0.125,1.000"},
        {"expect-log never said\n", "no log line contains it"},
        {"jump Btn\n", "unknown command \"jump\""},
        {"advance soon\n", "not a number of seconds"},
        {"advance 1e9\n", "not a number of seconds up to 3600"},
        {"frames 1e12\n", "not a whole number of frames"},
        {"key space\n", "unknown key"},
        {"drag Btn\n", "expected 2 arguments, found 1"},
        {"type \"Kája\n", "t.kscript:1: type \"Kája — a quote is not closed"},
        {"expect \"Panel/Count text 0\n", "a quote is not closed"},
        {"expect Panel/Count text \"say \\\"0\\\"\n", "a quote is not closed"},
        {"type Kája\n", "no text field has the focus (tap one first)"},
        {"screenshot /proc/kardel/shot.png\n", "screenshot /proc/kardel/shot.png — cannot"},
        // A line of 2 MB is reported by its start, and so is what was found in it.
        {"tap " + std::string(2'000'000, 'x') + "\n", "xxx… (1999"},
        {"tap Btn\nexpect Panel/Count text 5\ntap Btn\n",
         "t.kscript:2: expect Panel/Count text 5 — text is \"1\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.script), 1) << c.script;
        // The message is looked for anywhere in the report, so a case may give just the part that
        // matters to it.
        EXPECT_NE(err.str().find(c.message), std::string::npos) << c.script << "\nreported: " << err.str();
        // Holds for the two million character line too, so a report must shorten what it quotes.
        EXPECT_LT(err.str().size(), 600u);
    }
    // The last case taps once, fails on its second line and never reaches its second tap.
    EXPECT_EQ(taps, 1);  // nothing after the failed line ran
}

TEST_F(ScriptRunnerTest, WaitLetsRealTimePassFrameByFrame) {
    auto frames = app.scene.clock().frameCount();
    EXPECT_EQ(Run("wait 0.2\n"), 0) << err.str();
    EXPECT_GE(app.scene.clock().time(), 0.2);
    // About twelve frames fit in 0.2 s at 60 a second. Five leaves room for a slow machine, yet a
    // single jump of the clock would fail.
    EXPECT_GE(app.scene.clock().frameCount() - frames, 5u);
}

TEST(ScriptArgs, QuotesKeepSpacesAndEscapes) {
    // The double space separates like a single one and yields no empty argument.
    EXPECT_EQ(SplitScriptArgs("a \"b c\"  d"), (std::vector<std::string>{"a", "b c", "d"}));
    EXPECT_EQ(SplitScriptArgs("\"say \\\"hi\\\"\""), (std::vector<std::string>{"say \"hi\""}));
    // Plain text loses its outer spaces; quotes are the way to keep them.
    EXPECT_EQ(UnquoteScriptText("  plain text "), "plain text");
    EXPECT_EQ(UnquoteScriptText("\" padded \""), " padded ");
}

}  // namespace
