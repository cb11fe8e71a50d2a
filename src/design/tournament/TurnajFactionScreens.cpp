/*
 * Builds the four screens on which the players choose, ban, pick and review factions. Each builder
 * makes its widgets under the page and binds them to fields of TurnajManager, which is how the
 * flow reaches them later; the confirm buttons go back to the manager through Call. The choose and
 * summary screens serve both players at once, with two halves filled by one loop, while the ban
 * and pick screens share BuildOnePlayerScreen and its single turnable content.
 */
#include "design/tournament/FractionButtonDesign.h"
#include "design/tournament/TurnajScreens.h"

namespace TurnajScreens {

using engine::Object;
using Function = FractionSelectorController::Function;

namespace {

// The ban and pick screens' buttons sit between the hint and the confirmation.
constexpr float kOnePlayerGroupTop = 400;
// The confirm button stands 50 above the bottom and is 130 high, so it reaches up to 180; ending
// the group at 220 leaves 40 free between them.
constexpr float kOnePlayerGroupBottom = 220;
// A half's heading: its title (or prompt) and the nick under it.
constexpr float kTitleLine = 90, kNickLine = 80;
// Each block height must equal the sum of the heights and gaps its screen passes to Stack::Next,
// or the column no longer sits in the middle of the half.
constexpr float kChoiceBlock = kTitleLine + kNickLine + 20 + V::choiceButtonSize;
constexpr float kSummaryBlock = kTitleLine + kNickLine + 10 + V::iconSize;
// A label across the half, 50 units in from each side.
constexpr engine::Vec2 Across(float height) {
    return {980, height};
}

// One player acts at a time, on contents turned towards him.
struct OnePlayerScreen {
    Object& screen;
    Object& content;
    engine::Text& prompt;
    engine::Text& nick;
    FractionGroup group;
};

// Prompt and nick are left without text, to be filled through the references returned; only the
// hint is fixed. The bands follow one another from the top: prompt 40 to 150, nick 150 to 240,
// hint 250 to 380, then the group from kOnePlayerGroupTop.
OnePlayerScreen BuildOnePlayerScreen(Object& page, const char* name, Function function, const char* hint,
                                     const char* confirm, std::function<void()> onConfirm) {
    Object& s = Screen(page, name);
    Object& content = Facing(s);
    engine::Text& prompt =
        kit::Label(content, {.name = "Prompt", .place = kit::TopBand(40, 110, 50), .style = titleStyle});
    engine::Text& nick =
        kit::Label(content, {.name = "Nick", .place = kit::TopBand(150, 90, 50), .style = nickStyle});
    kit::Label(content,
               {.name = "Hint", .place = kit::TopBand(250, 130, 70), .text = hint, .style = bodyStyle});
    FractionGroup group = BuildFractionGroup(
        content, {.name = "Fractions",
                  .place = kit::Filling({.top = kOnePlayerGroupTop, .bottom = kOnePlayerGroupBottom}),
                  .function = function});
    ActionButton(content, "BtnConfirm", confirm, kit::At({0.5f, 1}, actionSize, {0, -50, 0}),
                 std::move(onConfirm));
    return {s, content, prompt, nick, std::move(group)};
}

}  // namespace

void BuildChooseFractionsScreen(Object& page, TurnajManager& m) {
    Object& s = Screen(page, "ChooseFractions");
    m.ChooseFractionsScreen = s;
    for (int player = 0; player < 2; ++player) {
        Object& half = Half(s, player);
        Stack column(kChoiceBlock);
        engine::Text& prompt =
            kit::Label(half, {.name = "Prompt",
                              .place = kit::Centred(Across(kTitleLine), {0, column.Next(kTitleLine), 0}),
                              .text = "Vyber frakce",
                              .style = titleStyle});
        engine::Text& nick =
            kit::Label(half, {.name = "Nick",
                              .place = kit::Centred(Across(kNickLine), {0, column.Next(kNickLine, 20), 0}),
                              .style = nickStyle});
        // Next moves the stack on, so it is called once for each part, from top to bottom. The
        // block counts one row of buttons, which holds as long as six columns take all six
        // factions.
        const float grid = column.Next(V::choiceButtonSize);
        FractionGroup group =
            BuildFractionGroup(half, {.name = "Fractions",
                                      .place = kit::Centred({1080, V::choiceButtonSize}, {0, grid, 0}),
                                      .function = Function::STANDARD,
                                      .columns = 6,
                                      .buttonSize = V::choiceButtonSize,
                                      .gap = V::choiceButtonGap});
        (player == 0 ? m.chooseFractionsTextPlayer1 : m.chooseFractionsTextPlayer2) = prompt;
        (player == 0 ? m.nickTextPlayer1 : m.nickTextPlayer2) = nick;
        (player == 0 ? m.fractionSelectorControllersPlayer1 : m.fractionSelectorControllersPlayer2) =
            group.buttons;
    }
    // One button confirms for both players; 130 high, it stands in the 170-unit strip between the
    // halves with 20 to spare on either side.
    ActionButton(s, "BtnConfirm", "Potvrdit výběr", kit::Centred(actionSize),
                 Call(m, [](TurnajManager& t) { t.OnClickChooseFractionConfirm(); }));
}

void BuildBanScreen(Object& page, TurnajManager& m) {
    OnePlayerScreen ban = BuildOnePlayerScreen(
        page, "FractionBan", Function::ONLY_ONE, "Zakaž jednu frakci soupeře: v této hře ji hrát nebude.",
        "Potvrdit zákaz", Call(m, [](TurnajManager& t) { t.OnClickFractionBanConfirm(); }));
    m.FractionBanScreen = ban.screen;
    m.banScreenContent = ban.content;
    m.playerIsBanningText = ban.prompt;
    m.nickText = ban.nick;
    m.fractionSelectorControllersBan = ban.group.buttons;
}

// FOUR_STATE_ONLY_ONE, unlike the ban's ONLY_ONE, goes with the marks the hint explains: crossed
// out for a faction the opponent banned, ticked for one already won with.
void BuildPickScreen(Object& page, TurnajManager& m) {
    OnePlayerScreen pick = BuildOnePlayerScreen(
        page, "ChooseFractionForGame", Function::FOUR_STATE_ONLY_ONE,
        "Vyber frakci pro hru. Přeškrtnutou ti soupeř zakázal, zaškrtnutou jsi už vyhrál.", "Potvrdit frakci",
        Call(m, [](TurnajManager& t) { t.OnClickFractionForGameConfirm(); }));
    m.ChooseFractionForGameScreen = pick.screen;
    m.pickScreenContent = pick.content;
    m.playerIsChoosingText = pick.prompt;
    m.nickText2 = pick.nick;
    m.fractionSelectorControllersChooseForGame = pick.group.buttons;
}

void BuildSummaryScreen(Object& page, TurnajManager& m) {
    Object& s = Screen(page, "FractionSelectionSummary");
    m.FractionSelectionSummaryScreen = s;
    for (int player = 0; player < 2; ++player) {
        Object& half = Half(s, player);
        Stack column(kSummaryBlock);
        kit::Label(half, {.name = "Title",
                          .place = kit::Centred(Across(kTitleLine), {0, column.Next(kTitleLine), 0}),
                          .text = player == 0 ? "Hráč 1 hraje" : "Hráč 2 hraje",
                          .style = titleStyle});
        engine::Text& nick =
            kit::Label(half, {.name = "Nick",
                              .place = kit::Centred(Across(kNickLine), {0, column.Next(kNickLine, 10), 0}),
                              .style = nickStyle});
        // The block is 90 + 80 + 10 + 300 = 480 high and starts at -240, so the title is centred
        // at -195, the nick at -110 and the icon at 90.
        FractionIconController& icon =
            BuildFractionIcon(half, "Icon", V::iconSize, {0.5f, 0.5f}, {0, column.Next(V::iconSize), 0});
        (player == 0 ? m.nickText3Player1 : m.nickText3Player2) = nick;
        (player == 0 ? m.fractionIconController1 : m.fractionIconController2) = icon;
    }
    ActionButton(s, "BtnConfirm", "Stavět balíčky", kit::Centred(actionSize),
                 Call(m, [](TurnajManager& t) { t.OnClickFractionSelectionSummaryConfirm(); }));
}

}  // namespace TurnajScreens
