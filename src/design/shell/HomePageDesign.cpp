#include "design/ControllerSlots.h"
#include "design/shell/ShellDesign.h"
#include "design/shell/ShellDesignWidgets.h"
#include "design/shell/ShellValues.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "shell/NoticeBoard.h"

using ShellWidgets::Label;

namespace {

// The notices' panel: opaque, so that its white text keeps the same contrast on every background. It takes
// the introduction's place under the heading, where it is seen first, and grows downwards with its lines;
// there is room for twenty lines above the version label.
NoticeBoard& BuildNoticePanel(engine::Object& page, engine::Object& intro, float top, ShellDesign& shell) {
    static constexpr float margin = ShellValues::pageMargin, padding = 32, fontSize = 40;
    static constexpr float textWidth = 1080 - 2 * margin - 2 * padding;
    engine::Object& panel = page.CreateChild("Notices");
    ShellWidgets::PlaceTop(panel, top, 0, margin);
    panel.AddComponent<engine::Image>(ShellValues::noticeColor, false).cornerRadius = 24;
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
        engine::Object& line = into.CreateChild("Notice" + std::to_string(into.childCount()));
        line.SetSize({textWidth, ShellWidgets::ParagraphHeight(text, fontSize, textWidth)});
        auto& label = line.AddComponent<engine::Text>(text, fontSize, ShellValues::noticeTextColor);
        label.hAlign = engine::HAlign::Left;
        label.vAlign = engine::VAlign::Top;
    };
    for (const std::string& notice : shell.config.startupNotices) board.Post(notice);
    return board;
}

}  // namespace

NoticeBoard& BuildHomePage(engine::Object& page, ShellDesign& shell) {
    engine::Text& title = ShellWidgets::PageTitle(page, shell, "Kardel");
    title.fontSize = 110;
    ShellWidgets::PlaceTop(title.object(), 70, 150, ShellValues::pageMargin);
    engine::Text& subtitle =
        Label(page, "Subtitle", "Počítadlo bodů ke karetnímu stolu", 230, 70, 48, ShellValues::pageMargin);
    shell.backgroundTexts.emplace_back(subtitle);
    // The custom edition writes its group's name here.
    engine::Text& group = Label(page, "GroupName", "", 300, 70, 48, ShellValues::pageMargin);
    group.bold = true;
    shell.backgroundTexts.emplace_back(group);
    shell.groupNameLabel = group;
    ShellWidgets::Divider(page, shell, 385);

    engine::Object& intro = page.CreateChild("Intro");
    intro.Stretch();
    ShellWidgets::Paragraphs(
        intro, shell, 420,
        {"Hráči kladou skutečné karty na stůl a jeden z nich je zrcadlí v aplikaci. Aplikace po každé "
         "změně přepočítá sílu každé karty, součty řad i celkové body obou hráčů.",
         "Co aplikace nabízí:\n"
         "• Kardel – body podle klasických pravidel\n"
         "• Vesk – body naší varianty s efekty řad\n"
         "• hod mincí o začínajícího hráče\n"
         "• šachové hodiny a odpočty časované hry\n"
         "• průvodce turnajem a tabulka výsledků každý s každým\n"
         "• záznam zápasu a živé skóre\n"
         "• novinky, volba pozadí a hlasitost hudby",
         "Stránky přepínáte tlačítky v dolní liště. Druhé klepnutí na tlačítko otevřené stránky otevře "
         "její nabídku, například novou hru nebo konec kola."});

    engine::Text& test = Label(page, "TestovaniText", "TESTOVÁNÍ", 1560, 90, 64, ShellValues::pageMargin);
    test.color = {0.85f, 0.1f, 0.1f, 1};
    test.bold = true;
    shell.testLabelHome = test;
    ShellWidgets::VersionLabel(page, shell);
    return BuildNoticePanel(page, intro, 420, shell);
}
