#include "design/shell/ShellDesign.h"
#include "design/shell/ShellDesignWidgets.h"
#include "design/shell/ShellValues.h"

void BuildInformacePage(engine::Object& page, ShellDesign& shell) {
    ShellWidgets::PageTitle(page, shell, "Informace");
    ShellWidgets::Divider(page, shell, 200);
    ShellWidgets::Paragraphs(
        page, shell, 240,
        {"Kardel je karetní hra dvou hráčů. Vesk je naše vlastní varianta jejích pravidel s dalšími efekty: "
         "úsvit, "
         "Yrden, půlení, hrom, krvavý měsíc, demotivace, Quen a sežehnutí.",
         "Každý hráč má tři řady karet a vedle každé řady pole efektů. Aplikace sama nehraje: hráči kladou "
         "skutečné karty a aplikace jen drží stav stolu a počítá body.",
         "Na stránce Vesk posílá aplikace po každém přepočtu součty obou hráčů službě živého skóre. Po "
         "zápase "
         "alespoň o dvou kolech nabídne odeslání záznamu zápasu: skóre kol, frakce, vítěze, datum a verzi "
         "aplikace.",
         "Odeslané záznamy zápasů se ukládají v zařízení (a odtud se nahrávají, je-li nastaveno úložiště), "
         "stejně jako tabulka turnaje každý s každým. Nastavení pozadí a hlasitosti platí do konce běhu."});
    ShellWidgets::VersionLabel(page, shell);
}

void BuildNavodPage(engine::Object& page, ShellDesign& shell) {
    ShellWidgets::PageTitle(page, shell, "Návod");
    ShellWidgets::Divider(page, shell, 200);
    ShellWidgets::Paragraphs(
        page, shell, 240,
        {"1. Hod mincí: po spuštění klepněte na minci a aplikace vylosuje, kdo začíná.",
         "2. Nová karta: přetáhněte novou kartu z lišty do řady hráče a v editoru nastavte její sílu a "
         "vlastnosti.",
         "3. Efekty: otevřete lištu efektů a přetáhněte efekt na pole efektů u řady.",
         "4. Poslední karta: přetažením poslední zahrané karty ji položíte znovu.",
         "5. Konec kola: klepněte podruhé na tlačítko Vesk a v nabídce zvolte Ukončit kolo. Body kola se "
         "zapíší "
         "a stůl se vyčistí.",
         "6. Časovaná hra: Nová časovaná hra spustí šachové hodiny. Dvojité klepnutí nebo podržení hodiny "
         "pozastaví.",
         "Hráč 2 sedí naproti: jeho polovina stolu je otočená, aby ji četl ze své strany."});
}

void BuildTestovaniPage(engine::Object& page, ShellDesign& shell) {
    ShellWidgets::PageTitle(page, shell, "Testování");
    ShellWidgets::Divider(page, shell, 200);
    if (shell.config.testBuild)
        ShellWidgets::Paragraphs(
            page, shell, 240,
            {"Toto sestavení je testovací. Hudba začíná ztlumená, štítek verze je červený a záznamy "
             "zápasů nesou značku testu."});
    else
        ShellWidgets::Paragraphs(page, shell, 240,
                                 {"Toto sestavení není testovací. Záznamy zápasů se odesílají jako ostré."});
}

// A page whose board is not in the app yet: its title and a word that it is coming.
void BuildTitledPage(engine::Object& page, ShellDesign& shell, const char* title) {
    ShellWidgets::PageTitle(page, shell, title);
    ShellWidgets::Divider(page, shell, 200);
    ShellWidgets::Paragraphs(page, shell, 240, {"Tuto stránku připravujeme pro další verzi aplikace."});
}
