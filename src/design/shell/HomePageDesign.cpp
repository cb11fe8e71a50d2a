#include "design/ControllerSlots.h"
#include "design/shell/ShellDesign.h"
#include "design/shell/ShellPageText.h"
#include "design/shell/ShellValues.h"
#include "engine/LayoutGroup.h"
#include "records/MatchTexts.h"
#include "shell/NoticeBoard.h"

namespace {

// Under the divider the way to the past matches comes first, then the introduction (or, in its place, the
// notices, which grow downwards and so never reach the button).
constexpr float kPastMatchesTop = 310;
constexpr float kIntroTop = kPastMatchesTop + ShellValues::buttonSize.y + 24;
constexpr float kIntroSize = 38;  // the introduction fits above the version label on a 1440-high screen
constexpr float kNoticeSize = 40;

// The notices' panel: opaque, so that its white text keeps the same contrast on every background. It takes
// the introduction's place under the heading, where it is seen first, and grows downwards with its lines.
NoticeBoard& BuildNoticePanel(engine::Object& page, engine::Object& intro, const ShellDesign& shell) {
    static constexpr float padding = 32;
    static constexpr float textWidth = 1080 - 2 * ShellValues::pageMargin - 2 * padding;
    engine::Object& panel = kit::Box(page, {.name = "Notices",
                                            .place = kit::TopBand(kIntroTop, 0, ShellValues::pageMargin),
                                            .colour = ShellValues::noticeColor,
                                            .corner = 24});
    auto& column = panel.AddComponent<engine::LayoutGroup>(engine::LayoutAxis::Vertical);
    column.padding = {padding, padding, padding - 8, padding};
    column.spacing = 12;
    column.controlChildWidth = true;
    column.fitHeight = true;
    panel.SetActive(false);

    auto& board = shell.slots[Slot::NoticeBoard].AddComponent<NoticeBoard>();
    board.noticePanel = panel;
    board.givesWay = intro;
    board.lineTemplate = [](engine::Object& into, const std::string& text) {
        kit::Label(
            into,
            {.name = "Notice" + std::to_string(into.childCount()),
             .place = kit::Centred({textWidth, shell_page::ParagraphHeight(text, kNoticeSize, textWidth)}),
             .text = text,
             .style = {.fontSize = kNoticeSize,
                       .colour = ShellValues::noticeTextColor,
                       .wrap = true,
                       .hAlign = engine::HAlign::Left,
                       .vAlign = engine::VAlign::Top}});
    };
    for (const std::string& notice : shell.config.startupNotices) board.Post(notice);
    return board;
}

// A test build's mark in the heading's corner: a plate of its own, readable on every background.
engine::Text& TestingBadge(engine::Object& page) {
    engine::Object& badge = kit::Box(page, {.name = "TestovaniText",
                                            .place = kit::At({1, 0}, {250, 64}, {-20, 24, 0}),
                                            .colour = ShellValues::noticeColor,
                                            .corner = 32});
    return kit::Write(badge, "TESTOVÁNÍ",
                      {.fontSize = 32, .colour = ShellValues::noticeTextColor, .bold = true});
}

}  // namespace

HomePageParts BuildHomePage(engine::Object& page, const ShellDesign& shell) {
    BackgroundTinted tinted;
    // Narrower than the page, so that the testing badge beside it stays clear.
    tinted.Add(kit::Label(page, {.name = "Title",
                                 .place = kit::At({0.5f, 0}, {540, 140}, {0, 20, 0}),
                                 .text = "Kardel",
                                 .style = {.fontSize = 110, .bold = true}}));
    tinted.Add(
        shell_page::Line(page, "Subtitle", "Počítadlo bodů ke karetnímu stolu", 160, 56, {.fontSize = 42}));
    engine::Text& group =
        tinted.Add(shell_page::Line(page, "GroupName", "", 216, 56, {.fontSize = 42, .bold = true}));
    shell_page::Divider(page, tinted, 286);

    kit::ButtonDef pastLook = shell_page::ButtonLook("BtnZapasy", match_texts::kPastMatchesTitle, {});
    pastLook.place = kit::At({0.5f, 0}, ShellValues::buttonSize, {0, kPastMatchesTop, 0});
    kit::ButtonParts pastMatches = kit::Button(page, std::move(pastLook));

    engine::Object& intro = page.CreateChild("Intro");
    kit::Apply(intro, kit::Filling());
    shell_page::BuildParagraphs(
        intro, tinted, kIntroTop,
        {"Hráči kladou karty na stůl a jeden z nich je zrcadlí v aplikaci. Ta po každé změně přepočítá "
         "sílu karet, součty řad i body obou hráčů.",
         "Co aplikace nabízí:\n"
         "• Kardel – body podle klasických pravidel\n"
         "• Vesk – body naší varianty s efekty řad\n"
         "• hod mincí o začínajícího hráče\n"
         "• šachové hodiny a odpočty časované hry\n"
         "• průvodce turnajem a tabulka každý s každým\n"
         "• záznam zápasu a živé skóre\n"
         "• novinky, volba pozadí a hlasitost hudby",
         "Stránky přepínáte v dolní liště, druhé klepnutí na tlačítko otevře nabídku stránky."},
        kIntroSize);

    engine::Text& test = TestingBadge(page);
    engine::Text& version = shell_page::VersionLabel(page, shell.config.testBuild);
    NoticeBoard& notices = BuildNoticePanel(page, intro, shell);
    return {notices, group, test, version, pastMatches, std::move(tinted)};
}
