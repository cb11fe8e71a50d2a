/*
 * Supplies the release notes that PatchesDatabaze turns into views at its first run. Both order
 * and line feeds matter: CreatePatches walks the list from its end, and PatchController takes a
 * view's height from the number of line feeds in the text.
 */
#include "shell/PatchesDatabaze.h"

// Every line ends with CR LF; the empty line of 2.1 is a lone LF, and two lines of 2.2.7 end with a space.
std::vector<PatchesDatabaze::Patch> PatchesDatabaze::BuiltInPatches() {
    std::vector<Patch> list;
    // One line feed, so the view is 58 + 200 + 60 = 318 high.
    list.emplace_back("Verze - 2.0", "První rozpracované vydání\r\n");
    // The lone LF counts as a row like the others: 16 rows make 1188.
    list.emplace_back("Verze - 2.1",
                      "Obecné\r\n"
                      " - Rozšíření podpory pro více verzí Android\r\n"
                      " - Opakování muziky\r\n"
                      " - Po hodu mincí text změněn z\r\n"
                      "    \"začíná\" na \"vybírá\"\r\n"
                      " - Nedokončené roztahování na různé\r\n"
                      "    poměry stran různých zařízení.\r\n"
                      "Kardel\r\n"
                      " - Opraveno Pevné pouto\r\n"
                      " - Změněna orientace celkových bodů\r\n"
                      "    pro lepší přehlednost\r\n"
                      "\n"
                      "Vesk\r\n"
                      " - Přidáno testování\r\n"
                      " - Změněna orientace celkových bodů\r\n"
                      "    pro lepší přehlednost\r\n");
    // A long entry is broken by hand, and each continuation line counts as a row of its own: 8
    // rows make 724.
    list.emplace_back("Verze - 2.2",
                      "Vesk\r\n"
                      " - Přidáno zesílení karty\r\n"
                      " - Přidány efekty \"Sežehnutí řady\",\r\n"
                      "    \"Ďáblova pecka\", \"Dwimeritka\",\r\n"
                      "    \"Hrom\", \"Yrden\"\r\n"
                      " - Přidány návodky \"nová karta\",\r\n"
                      "    \"poslední karta\", \"efekty\"\r\n"
                      " - Úprava editace karty\r\n");
    // Being last, this note is shown first. A newer one belongs after it; once there are more than
    // MAX_PATCH_COUNT notes, the oldest get no view.
    list.emplace_back("Verze - 2.2.7",
                      "Vesk\r\n"
                      " - nové tlačítko v Vesk menu \r\n"
                      "   \"Nova casovana hra\"\r\n"
                      " - časovač mezi koly při časované hře\r\n"
                      " - úprava prostředního panelu podle typu hry\r\n"
                      " - double click nebo podržení časovače \r\n"
                      "   pro pauzu časovače\r\n"
                      " - nové kolo přepsáno na \"ukončit kolo\"\r\n");
    return list;
}
