/*
 * Checks the release notes from their built-in text to their place on the screen. PatchesDatabaze
 * creates one view per note from patchPrefab, PatchController sizes that view by the line feeds in
 * its text, and the vertical layout group adds the view heights up to the container's height, from
 * which the container's offset follows. Some tests run a frame and get the built-in notes, while
 * others fill patches themselves and call CreatePatches without a frame. The expected heights all
 * follow from 260 plus 58 for each line feed.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/LayoutGroup.h"
#include "engine/Text.h"
#include "shell/PatchController.h"
#include "shell/PatchesDatabaze.h"
#include "support/TestApp.h"

namespace {

// The notes line by line: note, indent, text (null for the lone line feed). Every other line ends in CR LF.
struct NoteLine {
    // Counts from 1; the test subtracts 1 to find the string the line belongs to.
    int note;
    int indent;
    const char* text;
};
const NoteLine kNoteLines[] = {
    {1, 0, "První rozpracované vydání"},
    {2, 0, "Obecné"},
    {2, 1, "- Rozšíření podpory pro více verzí Android"},
    {2, 1, "- Opakování muziky"},
    {2, 1, "- Po hodu mincí text změněn z"},
    {2, 4, "\"začíná\" na \"vybírá\""},
    {2, 1, "- Nedokončené roztahování na různé"},
    {2, 4, "poměry stran různých zařízení."},
    {2, 0, "Kardel"},
    {2, 1, "- Opraveno Pevné pouto"},
    {2, 1, "- Změněna orientace celkových bodů"},
    {2, 4, "pro lepší přehlednost"},
    {2, 0, nullptr},
    {2, 0, "Vesk"},
    {2, 1, "- Přidáno testování"},
    {2, 1, "- Změněna orientace celkových bodů"},
    {2, 4, "pro lepší přehlednost"},
    {3, 0, "Vesk"},
    {3, 1, "- Přidáno zesílení karty"},
    {3, 1, "- Přidány efekty \"Sežehnutí řady\","},
    {3, 4, "\"Ďáblova pecka\", \"Dwimeritka\","},
    {3, 4, "\"Hrom\", \"Yrden\""},
    {3, 1, "- Přidány návodky \"nová karta\","},
    {3, 4, "\"poslední karta\", \"efekty\""},
    {3, 1, "- Úprava editace karty"},
    {4, 0, "Vesk"},
    {4, 1, "- nové tlačítko v Vesk menu "},
    {4, 3, "\"Nova casovana hra\""},
    {4, 1, "- časovač mezi koly při časované hře"},
    {4, 1, "- úprava prostředního panelu podle typu hry"},
    {4, 1, "- double click nebo podržení časovače "},
    {4, 3, "pro pauzu časovače"},
    {4, 1, "- nové kolo přepsáno na \"ukončit kolo\""},
};

TEST(PatchesDatabazeTest, BuiltInNotesMatchTheirLinesByteForByte) {
    const char* titles[] = {"Verze - 2.0", "Verze - 2.1", "Verze - 2.2", "Verze - 2.2.7"};
    std::string expected[4];
    // Rebuilds each note from the table in order, so rows of one note must stay in reading order.
    // A row with indent 1 and text "- x" becomes " - x" plus CR LF, while the null row adds a bare
    // line feed and ignores its indent.
    for (const auto& line : kNoteLines)
        expected[line.note - 1] +=
            line.text ? std::string(line.indent, ' ') + line.text + "\r\n" : std::string("\n");
    auto notes = PatchesDatabaze::BuiltInPatches();
    // Stops the test here if the count is wrong, because the loop below indexes four entries.
    ASSERT_EQ(notes.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(notes[i].name, titles[i]);
        EXPECT_EQ(notes[i].text, expected[i]) << titles[i];
    }
}

// A container in a visible area (of 1618.5 unless told) centred at y = 900, and a note view template whose
// first two children are the title and the text.
struct NotesFixture {
    TestApp app;
    engine::Object& area = app.root().CreateChild("Area");
    engine::Object& container = area.CreateChild("Container");
    PatchesDatabaze& notes = app.root().CreateChild("Notes").AddComponent<PatchesDatabaze>();

    // With the default height the area spans y from 900 - 809.25 = 90.75 to 1709.25. The container
    // starts at x = 12 inside it, which shows later that only y is moved.
    explicit NotesFixture(float areaHeight = 1618.5f) {
        area.SetAnchors({0, 0}, {0, 0});
        area.SetLocalPosition({540, 900, 0});
        area.SetSize({1000, areaHeight});
        container.SetLocalPosition({12, 0, 0});
        container.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Vertical);
        notes.container = container;
        // Each call hands over a newly built view. The title must be child 0 and the text child 1,
        // since the tests read them by index.
        notes.patchPrefab = [] {
            auto view = std::make_unique<engine::Object>("Patch");
            auto& name = view->CreateChild("Name").AddComponent<engine::Text>();
            auto& text = view->CreateChild("Text").AddComponent<engine::Text>();
            auto& patch = view->AddComponent<PatchController>();
            patch.gameObjectPatchName = name;
            patch.gameObjectPatchText = text;
            return view;
        };
    }
    float height(size_t i) const { return container.child(i)->size().y; }
    std::string name(size_t i) const {
        return container.child(i)->GetComponent<PatchController>()->PatchName();
    }
};

TEST(PatchesDatabazeTest, StartUpStacksTheFourNotesNewestFirstAndMovesTheContainerToTheAreasTop) {
    NotesFixture f;
    f.app.frames(1);
    ASSERT_EQ(f.container.childCount(), 4u);
    // The line feeds per note, newest first, are 8, 8, 16 and 1. So 260 + 8 * 58 = 724, 260 + 16 *
    // 58 = 1188 and 260 + 58 = 318. Changing a note's line count changes its height here and the
    // total of 2954 below.
    const float heights[] = {724, 724, 1188, 318};
    const char* names[] = {"Verze - 2.2.7", "Verze - 2.2", "Verze - 2.1", "Verze - 2.0"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(f.height(i), heights[i]);
        EXPECT_FLOAT_EQ(f.container.child(i)->size().x, 990);
        EXPECT_EQ(f.name(i), names[i]);
        auto* patch = f.container.child(i)->GetComponent<PatchController>();
        EXPECT_EQ(f.container.child(i)->child(1)->GetComponent<engine::Text>()->text, patch->PatchText());
    }
    EXPECT_EQ(f.container.size(), (engine::Vec2{1000, 2954}));
    // 667.75 below the area's centre in our downward y: the container's top meets the area's top.
    EXPECT_FLOAT_EQ(PatchesDatabaze::ContainerOffset(2954), -667.75f);
    EXPECT_FLOAT_EQ(f.container.worldPosition().y, 900 + 667.75f);
    EXPECT_FLOAT_EQ(f.container.worldBounds().y, f.area.worldBounds().y);
    EXPECT_FLOAT_EQ(f.container.worldPosition().x, 552);
}

// The visible area follows the screen's height; the offset is taken from the middle of a 1618.5-high area at
// its top, so on a shorter or a taller screen the notes still start at the area's top.
TEST(PatchesDatabazeTest, TheNotesStartAtTheTopOfAnAreaOfAnyHeight) {
    for (float height : {1140.0f, 2220.0f}) {
        NotesFixture f(height);
        f.app.frames(1);
        // For a height of 1140 the area's top is 900 - 570 = 330, so the 2954-high container has
        // to be centred at 330 + 1477 = 1807. For 2220 the top is -210 and the centre 1267.
        EXPECT_FLOAT_EQ(f.container.worldBounds().y, f.area.worldBounds().y) << height;
    }
}

TEST(PatchesDatabazeTest, AtMostTheFiveNewestNotesAreShown) {
    // Five notes is the last count shown in full. With six, the views run from N5 down to N1 and
    // the oldest, N0, is dropped.
    for (int count : {5, 6}) {
        NotesFixture f;
        for (int i = 0; i < count; ++i)
            f.notes.patches.emplace_back(std::string("N").append(std::to_string(i)), "a\r\n");
        f.notes.CreatePatches();
        ASSERT_EQ(f.container.childCount(), 5u) << count;
        EXPECT_EQ(f.name(0), std::string("N").append(std::to_string(count - 1)));
        EXPECT_EQ(f.name(4), std::string("N").append(std::to_string(count - 5)));
    }
}

TEST(PatchesDatabazeTest, AContainerExactlyAsHighAsTheAreaStaysWhereItIs) {
    NotesFixture f;
    engine::Object& filler = f.container.CreateChild("Filler");
    // The filler leaves exactly the 260 of a note without line feeds: 1358.5 + 260 = 1618.5, the
    // point where the offset is zero. Being added first, it is child 0 and the note is child 1.
    filler.SetSize({990, 1358.5f});
    f.notes.patches.emplace_back("Bez řádků", "jediný řádek bez konce");
    f.notes.CreatePatches();
    EXPECT_FLOAT_EQ(f.height(1), 260);  // no line feed: the title and the offset only
    EXPECT_FLOAT_EQ(f.container.size().y, 1618.5f);
    EXPECT_EQ(f.container.localPosition(), (engine::Vec3{12, 0, 0}));
}

TEST(PatchControllerTest, EveryLineFeedCountsWhetherAfterACarriageReturnOrAlone) {
    TestApp app;
    // The title and text handles stay unassigned here, so counting and sizing must work from the
    // string alone.
    auto& patch = app.root().CreateChild("Patch").AddComponent<PatchController>();
    struct Case {
        const char* text;
        int rows;
        float height;
    };
    const Case cases[] = {
        {"", 0, 260}, {"a", 0, 260}, {"a\r\n", 1, 318}, {"a\r\n\nb\r\n", 3, 434}, {"\n\n", 2, 376}};
    for (const auto& c : cases) {
        patch.SetPatchText(c.text);
        EXPECT_EQ(patch.getTextRowCount(), c.rows) << c.text;
        EXPECT_EQ(patch.object().size(), (engine::Vec2{990, c.height})) << c.text;
    }
}

TEST(PatchesDatabazeTest, ColourReachesTheTitleAndTextOfEveryView) {
    NotesFixture f;
    f.app.frames(1);
    // Channels are divided by 255, so 51 becomes 0.2 and the alpha of 102 becomes 0.4; the alpha
    // must reach the labels as well.
    f.notes.SetPatchesColor(Color32{255, 0, 51, 102});
    for (const auto& view : f.container.children())
        for (size_t k = 0; k < 2; ++k)
            EXPECT_EQ(view->child(k)->GetComponent<engine::Text>()->color,
                      (engine::Color{1, 0, 51 / 255.0f, 102 / 255.0f}));
}

}  // namespace
