/*
 * Builds the three pages that consist of a heading, a divider and paragraphs, all through one
 * shared builder. The builder gathers what follows the background's colour in a BackgroundTinted
 * list, which leaves with the page's parts so that BindShellControllers can join it with the other
 * pages' lists for the settings controller. A page that shows the version sets the pointer to its
 * label afterwards; the others leave it null, and BindMenu skips them.
 */
#include "design/shell/ShellDesign.h"
#include "design/shell/ShellPageText.h"
#include "design/shell/ShellValues.h"

namespace {

// The heading, its divider and the paragraphs under them.
TextPageParts BuildTextPage(engine::Object& page, const char* title,
                            std::initializer_list<const char*> texts) {
    // One list goes through all three helpers below, so it is moved into the result last.
    BackgroundTinted tinted;
    engine::Text& heading = shell_page::Title(page, tinted, title);
    shell_page::Divider(page, tinted, ShellValues::dividerTop);
    shell_page::BuildParagraphs(page, tinted, ShellValues::bodyTop, texts, ShellValues::bodySize);
    return {.title = heading, .version = nullptr, .tinted = std::move(tinted)};
}

}  // namespace

TextPageParts BuildInformacePage(engine::Object& page, const ShellDesign& shell) {
    TextPageParts parts = BuildTextPage(
        page, "Informace",
        {"Kardel je karetní hra dvou hráčů. Vesk je naše vlastní varianta jejích pravidel s dalšími efekty: "
         "úsvit, Yrden, půlení, hrom, krvavý měsíc, demotivace, Quen a sežehnutí.",
         "Každý hráč má tři řady karet a vedle každé řady pole efektů. Aplikace sama nehraje: hráči kladou "
         "skutečné karty a aplikace jen drží stav stolu a počítá body.",
         "Na stránce Vesk posílá aplikace po každém přepočtu součty obou hráčů službě živého skóre. Po "
         "zápase alespoň o dvou kolech nabídne odeslání záznamu zápasu: skóre kol, frakce, vítěze, datum a "
         "verzi aplikace.",
         "Odeslané záznamy zápasů se ukládají v zařízení (a odtud se nahrávají, je-li nastaveno úložiště), "
         "stejně jako tabulka turnaje každý s každým. Nastavení pozadí a hlasitosti platí do konce běhu."});
    // The label is made without the tinted list, so it does not join the texts that change with
    // the background. BindMenu finds it through this pointer and adds it to the version labels of
    // the home and settings pages.
    parts.version = &shell_page::VersionLabel(page, shell.config.testBuild);
    return parts;
}

TextPageParts BuildNavodPage(engine::Object& page) {
    return BuildTextPage(
        page, "Návod",
        {"1. Hod mincí: po spuštění klepněte na minci a aplikace vylosuje, kdo začíná.",
         "2. Nová karta: přetáhněte novou kartu z lišty do řady hráče a v editoru nastavte její sílu a "
         "vlastnosti.",
         "3. Efekty: otevřete lištu efektů a přetáhněte efekt na pole efektů u řady.",
         "4. Poslední karta: přetažením poslední zahrané karty ji položíte znovu.",
         "5. Konec kola: klepněte podruhé na tlačítko Vesk a v nabídce zvolte Ukončit kolo. Body kola se "
         "zapíší a stůl se vyčistí.",
         "6. Časovaná hra: Nová časovaná hra spustí šachové hodiny. Dvojité klepnutí nebo podržení hodiny "
         "pozastaví.",
         "Hráč 2 sedí naproti: jeho polovina stolu je otočená, aby ji četl ze své strany."});
}

TextPageParts BuildTestovaniPage(engine::Object& page, const ShellDesign& shell) {
    // Decided once, while the page is built, from the same flag that BindShellControllers gives to
    // the two test controllers, so the text and the controllers follow one setting.
    if (shell.config.testBuild)
        return BuildTextPage(page, "Testování",
                             {"Toto sestavení je testovací. Hudba začíná ztlumená, štítek verze je červený a "
                              "záznamy zápasů nesou značku testu."});
    return BuildTextPage(page, "Testování",
                         {"Toto sestavení není testovací. Záznamy zápasů se odesílají jako ostré."});
}
