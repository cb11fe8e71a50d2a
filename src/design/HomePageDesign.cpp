/*
 * Fills the home page from top to bottom: title, subtitle, group name, divider, description, test
 * label and version label. Labels that other code has to reach later are handed to the shell as
 * they are made, either in its backgroundTexts list or in a field of their own.
 */
#include "design/ShellDesign.h"
#include "design/ShellDesignWidgets.h"
#include "design/ShellValues.h"

using ShellWidgets::Label;

void BuildHomePage(engine::Object& page, ShellDesign& shell) {
    engine::Text& title = ShellWidgets::PageTitle(page, shell, "Kardel");
    title.fontSize = 110;
    // The offsets run down the page: title 70, subtitle 230, group name 300, divider 385, text
    // 420, test label 1560. Moving one means checking its neighbours.
    ShellWidgets::PlaceTop(title.object(), 70, 150, ShellValues::pageMargin);
    engine::Text& subtitle =
        Label(page, "Subtitle", "Počítadlo bodů ke karetnímu stolu", 230, 70, 48, ShellValues::pageMargin);
    shell.backgroundTexts.emplace_back(subtitle);
    // The custom edition writes its group's name here.
    engine::Text& group = Label(page, "GroupName", "", 300, 70, 48, ShellValues::pageMargin);
    group.bold = true;
    shell.backgroundTexts.emplace_back(group);
    // Starts empty; the shell keeps the label so that the name can be filled in later.
    shell.groupNameLabel = group;
    ShellWidgets::Divider(page, shell, 385);

    ShellWidgets::Paragraphs(
        page, shell, 420,
        {"Hráči kladou skutečné karty na stůl a jeden z nich je zrcadlí v aplikaci. Aplikace po každé "
         "změně přepočítá sílu každé karty, součty řad i celkové body obou hráčů.",
         "Co aplikace nabízí:\n"
         "• Kardel – body podle klasických pravidel\n"
         "• Vesk – body naší varianty s efekty řad\n"
         "• hod mincí o začínajícího hráče\n"
         "• šachové hodiny a odpočty časované hry\n"
         "• průvodce turnajem a tabulka výsledků (připravujeme)\n"
         "• záznam zápasu a živé skóre\n"
         "• novinky, volba pozadí a hlasitost hudby",
         "Stránky přepínáte tlačítky v dolní liště. Druhé klepnutí na tlačítko otevřené stránky otevře "
         "její nabídku, například novou hru nebo konec kola."});

    engine::Text& test = Label(page, "TestovaniText", "TESTOVÁNÍ", 1560, 90, 64, ShellValues::pageMargin);
    test.color = {0.85f, 0.1f, 0.1f, 1};
    test.bold = true;
    shell.testLabelHome = test;
    ShellWidgets::VersionLabel(page, shell);
}
