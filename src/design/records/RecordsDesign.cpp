/*
 * Builds the panels around a match record and connects them with their controllers.
 * BuildVeskRecordPanels first adds the record and cloud controllers to their slots, since the
 * panels' buttons and the past matches list refer to them, then builds the overlays and finally
 * hands their objects and texts to the record controller. Buttons reach controllers and panels
 * through references they test on each click. The past matches open from the send offer, from the
 * thanks panel or from the home page; the last way also switches pages and has to decide on
 * closing whether to switch back.
 */
#include "design/records/RecordsDesign.h"

#include <array>
#include <string>

#include "common/Konstanty.h"
#include "design/ControllerSlots.h"
#include "design/kit/ScrollList.h"
#include "design/kit/Widgets.h"
#include "design/records/RecordsValues.h"
#include "engine/Button.h"
#include "records/CloudStoreManager.h"
#include "records/GameDataManager.h"
#include "records/MatchTexts.h"
#include "records/PastMatchesPanel.h"
#include "shell/MenuManager.h"

namespace v = RecordsValues;
using engine::Object;

namespace {

// The code serves three ends at once: the button's caption, the end of its object name and the
// argument given to the manager. Changing it changes all three.
struct FactionButton {
    const char* code;
    Color32 colour;
};
// The order is the order on screen: the first three fill the upper row, the rest the lower one.
constexpr std::array<FactionButton, 6> kFactions{{
    {"MO", Konstanty::FRACTION_MO},
    {"NG", Konstanty::FRACTION_NG},
    {"SK", Konstanty::FRACTION_SK},
    {"SO", Konstanty::FRACTION_SO},
    {"ST", Konstanty::FRACTION_ST},
    {"ZA", Konstanty::FRACTION_ZA},
}};

// Common frame of the send offer and the thanks: same width and corners, centred on the overlay,
// only the height differs.
Object& PanelBox(Object& overlay, float height) {
    return kit::Box(overlay,
                    {.name = "Box", .place = kit::Centred({v::boxWidth, height}), .corner = v::boxCorner});
}

kit::TextStyle Dark(float fontSize, bool wrap = false) {
    return {.fontSize = fontSize, .colour = Konstanty::BLACK, .bold = true, .wrap = wrap};
}

// The bottom argument is the distance up from the box's lower edge. It is negated because y grows
// downwards from the anchor.
kit::ButtonParts WideButton(Object& box, const char* name, const char* caption, float bottom,
                            std::function<void()> onClick) {
    return kit::Button(
        box, {.name = name,
              .place = kit::At({0.5f, 1}, v::wideButton, {0, -bottom, 0}),
              .caption = caption,
              .onClick = std::move(onClick),
              .colour = Konstanty::BLUE_UI,
              .captionStyle = {.fontSize = v::wideButtonFont, .colour = Konstanty::WHITE, .bold = true}});
}

// One player's six faction buttons on his half of the page; player 2's half is turned to face him.
Object& FactionGroup(Object& panel, int player, const engine::Ref<GameDataManager>& manager) {
    Object& group = panel.CreateChild("VyberFrakce" + std::to_string(player));
    // Player 1 gets the lower half of the page (0.5 to 1) and player 2 the upper (0 to 0.5). Size
    // zero means exactly the anchored area, with nothing added or taken off.
    kit::Apply(group, {.anchorMin = {0, player == 1 ? 0.5f : 0.0f},
                       .anchorMax = {1, player == 1 ? 1.0f : 0.5f},
                       .size = {0, 0}});
    if (player == 2) group.SetLocalRotation({0, 0, 180});
    kit::Box(group, {.name = "Box",
                     .place = kit::Centred({1040, 620}),
                     .colour = Konstanty::CONTROL_GREEN,
                     .corner = 32});
    kit::Label(group, {.name = "Title",
                       .place = kit::Centred({1000, 120}, {0, -220, 0}),
                       .text = "Hráči " + std::to_string(player) + ", vyber svou frakci",
                       .style = {.fontSize = 60, .colour = Konstanty::WHITE, .bold = true}});
    for (size_t i = 0; i < kFactions.size(); ++i) {
        const FactionButton& f = kFactions[i];
        // Three columns 340 apart and two rows 220 apart: i = 2 gives (340, -50) and i = 4 gives
        // (0, 170). The grid holds six; a seventh entry would get the place of the fourth, (-340,
        // 170).
        engine::Vec3 at{-340.0f + 340.0f * static_cast<float>(i % 3), i < 3 ? -50.0f : 170.0f, 0};
        // The click handler keeps its own copy of the code, so it does not depend on the loop's
        // variables.
        std::string code = f.code;
        kit::Button(group,
                    {.name = std::string("Btn") + f.code,
                     .place = kit::Centred({300, 180}, at),
                     .caption = f.code,
                     .onClick =
                         [manager, player, code] {
                             if (!manager) return;
                             // The group decides whose faction is set: a tap on "SK" in the upper
                             // half calls OnClickSetFrakce2 with "SK".
                             if (player == 1)
                                 manager->OnClickSetFrakce1(code);
                             else
                                 manager->OnClickSetFrakce2(code);
                         },
                     .colour = f.colour,
                     .captionStyle = {.fontSize = 56, .colour = kit::ReadableInk(f.colour), .bold = true}});
    }
    return group;
}

// One stored match: date, factions and timing; round totals and winner; what became of its upload.
void AddPastMatchEntry(Object& list, const PastMatch& match) {
    Object& entry = list.CreateChild("Entry");
    entry.SetSize({0, v::entryHeight});
    kit::Paint(entry, v::entryPlate, 16, true);  // takes the finger, so the list scrolls under it
    // Only left and right are used. Their sum, 48, comes off the line's width, and the centred
    // pivot leaves 24 on each side.
    const kit::Insets margin{24, 0, 24, 0};
    // Places a text across the entry at a distance from its top. The three lines below end at 68,
    // 124 and 246 within an entry 250 high, so a taller line needs a higher entryHeight.
    auto line = [&](const char* name, float top, float height, std::string text, kit::TextStyle style) {
        kit::Label(entry, {.name = name,
                           .place = {.anchorMin = {0, 0},
                                     .anchorMax = {1, 0},
                                     .pivot = {0.5f, 0},
                                     .position = {0, top, 0},
                                     .size = {-(margin.left + margin.right), height}},
                           .text = std::move(text),
                           .style = style});
    };
    kit::TextStyle text{.fontSize = v::entryFont, .colour = v::entryText, .hAlign = engine::HAlign::Left};
    line("Heading", 12, 56, match_texts::PastMatchHeading(match),
         {.fontSize = v::entryFont, .colour = v::entryText, .bold = true, .hAlign = engine::HAlign::Left});
    line("Details", 68, 56, match_texts::PastMatchDetails(match), text);
    // A state other than the three named ones gets the device-only colour, and so would a state
    // added to the enum later.
    const engine::Color state = match.upload == UploadState::Uploaded  ? v::uploaded
                                : match.upload == UploadState::Queued  ? v::queued
                                : match.upload == UploadState::Refused ? v::refused
                                                                       : v::deviceOnly;
    // The only line that may wrap. Aligned to the top, a short text stays close under the details
    // and a longer one grows downwards into the spare height.
    line("Upload", 126, 120, match_texts::Upload(match),
         {.fontSize = v::entryUploadFont,
          .colour = state,
          .bold = true,
          .wrap = true,
          .hAlign = engine::HAlign::Left,
          .vAlign = engine::VAlign::Top});
}

// Builds the panel hidden and gives its component the parts to work with. The component decides
// when to open, what the status says and which entries the list gets.
PastMatchesPanel& BuildPastMatches(Object& page, CloudStoreManager& cloud) {
    Object& panel = kit::Overlay(page, "PastMatches");
    auto& past = panel.AddComponent<PastMatchesPanel>();
    engine::Ref<PastMatchesPanel> ref(past);
    Object& box =
        kit::Box(panel, {.name = "Box",
                         .place = kit::Filling({v::pastMargin, v::pastMargin, v::pastMargin, v::pastMargin}),
                         .colour = v::pastBox,
                         .corner = v::boxCorner,
                         .catchesPointer = true});
    kit::Label(box, {.name = "Title",
                     .place = kit::TopBand(20, v::pastTitleHeight, 30),
                     .text = match_texts::kPastMatchesTitle,
                     .style = {.fontSize = v::pastTitleFont, .colour = Konstanty::WHITE, .bold = true}});
    engine::Text& status =
        kit::Label(box, {.name = "Status",
                         .place = kit::TopBand(20 + v::pastTitleHeight, v::pastStatusHeight, 30),
                         .text = match_texts::kReading,
                         .style = {.fontSize = v::pastStatusFont, .colour = Konstanty::WHITE, .wrap = true}});
    // Title and status take 20 + 120 + 110 = 250 from the top. Below the list 200 stay free, for
    // the close button's 150, its offset of 30 from the edge and a gap. Changing one of these
    // heights moves the list with it.
    const float listTop = 20 + v::pastTitleHeight + v::pastStatusHeight;
    kit::ScrollListParts list = kit::ScrollList(
        box, {.name = "ListView", .place = kit::Filling({30, listTop, 30, v::pastCloseHeight + 50})});
    kit::Button(box, {.name = "BtnZavrit",
                      .place = kit::At({0.5f, 1}, {460, v::pastCloseHeight}, {0, -30, 0}),
                      .caption = "Zavřít",
                      .onClick =
                          [ref] {
                              if (ref) ref->Close();
                          },
                      .colour = Konstanty::GRAY});
    panel.SetActive(false);

    past.panel = panel;
    // Entries belong under the scrolled content, not under the list view that frames it.
    past.list = list.content;
    past.status = status;
    past.store = cloud;
    // The look of an entry is passed in as a function, so the panel can fill its list without
    // knowing the design values.
    past.addEntry = AddPastMatchEntry;
    return past;
}

}  // namespace

RecordPanels BuildVeskRecordPanels(engine::Object& vesk, const ControllerSlots& slots,
                                   const AppConfig& config) {
    // Both controllers have to exist before the panels: the buttons capture a reference to the
    // records, and BuildPastMatches takes the cloud store.
    auto& records = slots[Slot::GameDataManager].AddComponent<GameDataManager>();
    records.testBuild = config.testBuild;
    auto& cloud = slots[Slot::CloudStoreManager].AddComponent<CloudStoreManager>();
    cloud.dataDir = config.dataDir;
    cloud.storeUrl = config.storeUrl;
    cloud.storeToken = config.storeToken;
    cloud.storeTokenFile = config.storeTokenFile;
    engine::Ref<GameDataManager> manager(&records);

    // Built first, opened over the panels below.
    Object& confirm = kit::Overlay(vesk, "PanelPotvrzeniOdeslani");
    Object& factions = kit::Overlay(vesk, "PanelVyberFrakce");
    Object& thanks = kit::Overlay(vesk, "PanelDekovani");
    PastMatchesPanel& past = BuildPastMatches(vesk, cloud);
    engine::Ref<PastMatchesPanel> pastRef(past);
    // Shared by the offer and the thanks panel; each button gets its own copy of this handler.
    auto openPast = [pastRef] {
        if (pastRef) pastRef->Open();
    };

    // The box is 1000 high: the question takes 40 to 220 and the totals 240 to 540 from the top,
    // while the buttons are placed from the bottom edge. A lower offerHeight brings the two groups
    // together until they overlap.
    Object& confirmBox = PanelBox(confirm, v::offerHeight);
    kit::Label(confirmBox, {.name = "Otazka",
                            .place = kit::TopBand(40, 180, 50),
                            .text = "Chcete odeslat záznam odehraného zápasu?",
                            .style = Dark(v::questionFont, true)});
    // Empty at first; the records get this text as offerTotals below, to fill in the totals of the
    // match on offer.
    engine::Text& totals = kit::Label(confirmBox, {.name = "Skore",
                                                   .place = kit::TopBand(240, 300, 50),
                                                   .text = "",
                                                   .style = Dark(v::totalsFont, true)});
    WideButton(confirmBox, "BtnZapasy", match_texts::kPastMatchesTitle, 240, openPast);
    // Both answers share this height. At -215 and 215 with a width of 400 they leave 30 between
    // them.
    const float answerBottom = 40;
    kit::Button(confirmBox, {.name = "BtnPoslat",
                             .place = kit::At({0.5f, 1}, v::answerButton, {-215, -answerBottom, 0}),
                             .caption = "Odeslat",
                             .onClick =
                                 [manager] {
                                     if (manager) manager->OnClickPoslatZaznam();
                                 },
                             .colour = Konstanty::CONFIRM_GREEN});
    kit::Button(confirmBox, {.name = "BtnNeposlat",
                             .place = kit::At({0.5f, 1}, v::answerButton, {215, -answerBottom, 0}),
                             .caption = "Neodesílat",
                             .onClick =
                                 [manager] {
                                     if (manager) manager->OnClickNeposlatZaznam();
                                 },
                             .colour = Konstanty::RED});

    // Both groups lie on one overlay but are handed over as separate objects, so each half can be
    // switched without the other.
    Object& group1 = FactionGroup(factions, 1, manager);
    Object& group2 = FactionGroup(factions, 2, manager);

    Object& thanksBox = PanelBox(thanks, v::thanksHeight);
    // Starts with the text for a sent record; the manager gets the label as txtDekovani and can
    // change its words.
    engine::Text& thanksText = kit::Label(thanksBox, {.name = "Text",
                                                      .place = kit::TopBand(40, 260, 50),
                                                      .text = GameDataManager::kTextOdeslano,
                                                      .style = Dark(64, true)});
    // The thanks panel has no component of its own here, so its close button hides the object
    // directly.
    engine::Ref<Object> thanksRef(&thanks);
    WideButton(thanksBox, "BtnZapasy", match_texts::kPastMatchesTitle, 240, openPast);
    kit::Button(thanksBox, {.name = "BtnZavrit",
                            .place = kit::At({0.5f, 1}, {380, 170}, {0, -40, 0}),
                            .caption = "Zavřít",
                            .onClick =
                                [thanksRef] {
                                    if (thanksRef) thanksRef->SetActive(false);
                                },
                            .colour = Konstanty::GRAY});

    // Comes last because the panels and groups must exist first. The names in the scene and these
    // fields are separate: the manager finds its panels through the fields set here, so a panel
    // built anew must be assigned again.
    records.goPanelPotvrzeniOdeslani = &confirm;
    records.goPanelVyberFrakce = &factions;
    records.goPanelDekovani = &thanks;
    records.goVyberFrakce1 = &group1;
    records.goVyberFrakce2 = &group2;
    records.txtDekovani = &thanksText;
    records.offerTotals = &totals;
    return {records, cloud, past};
}

// Opens the past matches from the home page in a fixed order: close the sub-menu, switch to the
// board's page, then open the panel that lies on it. Sets the button's only handler, replacing one
// set before.
void BindPastMatchesFromHome(engine::Button& button, MenuManager& menu, PastMatchesPanel& past) {
    button.onClick = [menu = engine::Ref<MenuManager>(&menu), past = engine::Ref<PastMatchesPanel>(&past)] {
        // Both are tested before anything changes, so the player is not taken to the board's page
        // without a panel to open there.
        if (!menu || !past) return;
        using Pages = MenuManager::Pages;
        menu->hideNabidky();  // a sub-menu left open would cover the panel's lower part
        menu->BtnChangePage(Pages::Vesk);
        // The counter is read after the switch to the board, so that switch does not count as the
        // player's own. If it stands at 8 now and still at 8 on closing, he goes back home; if
        // another page change has made it 9, he stays where he is.
        past->Open([menu, since = menu->pageChanges] {
            if (menu && menu->pageChanges == since) menu->BtnChangePage(Pages::Home);
        });
    };
}
