/*
 * Runs the hub: it writes the header and the menu badges from the player's state, switches between
 * screens and plays the start sequence. A name ties the parts of a category together: its screen
 * is the child of screensContainer with that name, and its menu button has the same name after
 * "Button". currCategory holds the open category and picks the button to animate. OnCreate
 * registers the hub as the HubView, then Start runs StartSequence, which fills the hub in before
 * it offers pop-ups, gifts and the banner, with short waits between.
 */
#include "hub/shell/hub_ui.h"

#include "engine/animation/animation.h"
#include "engine/core/text.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/declare.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "hub/campaign/campaign_screen.h"
#include "hub/campaign/level_selector_screen.h"
#include "hub/shell/currency_offers.h"
#include "state/ads/ad_skipper_panel.h"
#include "state/catalogue/bd.h"
#include "state/common.h"
#include "state/events/bd_level_event.h"
#include "state/goals/achievements.h"
#include "state/heroes/character_data.h"
#include "state/heroes/player_character.h"
#include "state/items/bag.h"
#include "state/player/provider.h"
#include "state/village/village_engine.h"
#include "toolkit/ads/ads_manager.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {

COMPONENT(HubUI, Widget) {
    FIELDS(headerPanel, menuPanel, menuPanelBackground, screensContainer, playerLevelText, playerExpText, energyText,
           energyTimerText, goldText, diamondsText, playerExpSlider, energySlider, campaignScreen, levelSelectorScreen,
           playerLevelPopUp, levelUpPopUp, energyPopUp, goldPopUp, diamondsPopUp, rewardAdsPopUp, secretZonePopUp,
           universalRewardPopup, textNotificationPanel, quitPanel, startBlack, loadingPanel, offerNewDayRewards,
           camera_Home, camera_Village, playerModelMain, playerModelForAvatar, terrain, currCategory);
    OPERATIONS(UpdateHeader, UpdateMenuMarkers, SwitchCategory, ShowMenu, HideMenu, EnableMenu, DisableMenu,
               UnlockMenuButtonEvents, OpenScreen, ShowTextNotification, PlaySound, QuitTheGame);
    OPERATIONS(ShowPlayerLevelPopUp, ShowLevelUpPopup, LevelUpPopupGetReward, ShowEnergyPopup, HideEnergyPopup,
               EnergyPopupBuyDiamonds, EnergyPopupBuyAd, ShowGoldPopup, HideGoldPopup, GoldpopupBuyAd,
               GoldpopupBuyDiamonds200, ShowDiamondsPopup, DiamondsPopupBuyAd, ShowRewardForAdsPopup,
               HideRewardForAdsPopup, RewardForAdsPopupGetGifts, ShowSecretZonePopUp, HideSecretZonePopUp);
}

namespace {

constexpr Seconds kStartStep{0.1f};
// SwitchCategory hides and deselects each of these, so each needs a button in the menu, while its
// screen may be absent.
constexpr std::array kCategories{"SHOP", "EQUIP", "CAMPAIGN", "TALENTS", "EVENTS"};

/// A menu button or an entry of the home screen, and the campaign levels that open it.
struct Unlock {
    const char* name;
    int levels;
};
// Reaching the number is enough: with 3 levels completed, EQUIP and TALENTS are open and SHOP is
// still locked. EVENTS is not listed because UnlockMenu opens it by a village building.
constexpr Unlock kCategoryUnlocks[] = {{"EQUIP", 2}, {"TALENTS", 3}, {"SHOP", 4}};
constexpr Unlock kHomeUnlocks[] = {
    {"Menu/ButtonDaily", 2}, {"Menu/ButtonQuests", 3},     {"ButtonVillage", 3},          {"ButtonGifts", 4},
    {"ButtonRoulette", 4},   {"Menu/ButtonCharacters", 4}, {"Menu/ButtonBlackMarket", 4},
};

// This and kLevelForBanner are compared with the player's level, not with the completed campaign
// levels used above.
constexpr int kLevelForContracts = 4;
constexpr int kLevelForBanner = 4;
constexpr int kNarrowestForBanner = 720;
/// In the hub's canvas units.
constexpr float kBannerRoom = 104;

constexpr Vec2 kMenuButtonSize{130, 120};
constexpr Color kMenuButtonColor{0.43f, 0.4f, 0.55f, 0.7f};
constexpr Color kMenuColor{0.42f, 0.4f, 0.53f, 1};

// The animation is stopped first, so that it cannot write over the resting size, colour and icon
// position set after it.
void Deselect(Node& button) {
    button.Require<Animation>().Stop();
    button.Require<RectTransform>().size = kMenuButtonSize;
    SetColor(button, ".", kMenuButtonColor);
    button.At("Icon").localPosition = {};
    for (const char* part : {"Name", "HighlightTop", "Highlight"}) button.At(part).Hide();
}

void ReplaceModel(Node& holder, const PlayerCharacter& hero) {
    if (const Ref<Node> old = holder.Find("model")) {
        // The old model is detached as well as destroyed, so that it leaves the holder at once
        // even if its destruction comes later, and Find cannot return it.
        old->Destroy();
        old->SetParent({});
    }
    Node& model = Instantiate(hero.GetNode(), holder);
    // The next replacement finds the model by this name; without it, old models would pile up in
    // the holder.
    model.name = "model";
    model.localPosition = {};
    model.localRotation = kNoRotation;
    model.localScale = Vec3(hero.hubAvatarScale);
    model.Show();
}

}  // namespace

void HubUI::UpdateHeader() {
    const Provider& provider = *Provider::Instance();
    const float exp = Ratio(provider.playerExp, provider.playerExpToLevel);
    playerLevelText->text = ToText(provider.playerLevel);
    // The percentage is cut, not rounded: 2 of 3 points read as "66%".
    playerExpText->text = fmt::format("{}%", CutToInt(exp * 100));
    playerExpSlider->value = exp;
    energyText->text = fmt::format("{} / {}", provider.energy, provider.GetMaxEnergy());
    energySlider->value = Ratio(provider.energy, provider.GetMaxEnergy());
    goldText->text = ToText(Bag::Instance()->gold);
    diamondsText->text = ToText(Bag::Instance()->diamonds);
}

// The badges of EQUIP and EVENTS are taken off by their screens.
void HubUI::UpdateMenuMarkers() {
    const Provider& provider = *Provider::Instance();
    const Bag& bag = *Bag::Instance();
    const BD& bd = *BD::Instance();

    const int shopOffers = MarkerCountOf("SHOP");
    SetText(MenuButton("SHOP"), "Marker/_left", shopOffers);
    MenuButton("SHOP").At("Marker").SetActive(shopOffers > 0);
    // The larger of the two counts is taken, not their sum: 3 regular and 4 rare keys give 4,
    // which is below kKeysForChest, so the marker stays off.
    const int keys = std::max(bag.GetItemCount("chestRegularKey"), bag.GetItemCount("chestRareKey"));
    MenuButton("SHOP").At("KeyMarker").SetActive(keys >= kKeysForChest);
    MenuButton("TALENTS").At("Marker").SetActive(MarkerCountOf("TALENTS") > 0);

    // From here on the badges are only switched on; a condition that no longer holds leaves its
    // badge as it is.
    if (bag.HaveNewEquipItems()) MenuButton("EQUIP").At("Marker").Show();
    if (bd.gladiatorEventBD->Available() && provider.gladiatorAttackTokens > 0)
        MenuButton("EVENTS").At("GladiatorMarker").Show();
    if (provider.timeToNewEvents <= 0 && provider.playerLevel >= kLevelForContracts &&
        bd.GetAvailableContactsEventsCount() > 0)
        MenuButton("EVENTS").At("Marker").Show();
}

void HubUI::UpdateHome() {
    campaignScreen->UpdateScreen();
}

void HubUI::SwitchCategory(const std::string& category) {
    // The open category, or one without a screen, changes nothing and makes no sound. Testing for
    // the screen first also keeps the current one from being hidden with nothing to replace it.
    if (category == currCategory || !ScreenNamed(category)) return;
    for (const char* name : kCategories) {
        // All the screens are hidden before the new one is shown, so that its settings for the
        // menu bar and the hero model are applied last and win.
        if (const Ref<HubScreen> screen = ScreenNamed(name)) screen->HideScreen();
        Deselect(MenuButton(name));
    }
    currCategory = category;
    OpenScreen(category);
    MenuButton(category).Require<Animation>().Play();
    Common::PlaySound(Common::Instance()->clickSound2);
}

void HubUI::ShowMenu() {
    // A bar that is already visible is left alone, so that its button's animation is not started
    // again.
    if (menuPanel->IsActive()) return;
    menuPanel->Show();
    menuPanelBackground->Show();
    // Hiding the bar may have cut this short.
    MenuButton(currCategory).Require<Animation>().Play();
}

void HubUI::HideMenu() {
    menuPanel->Hide();
    menuPanelBackground->Hide();
}

void HubUI::EnableMenu() {
    DimMenu(false);
}

void HubUI::DisableMenu() {
    DimMenu(true);
}

void HubUI::UnlockMenuButtonEvents() {
    // This opens EVENTS without looking at the village; UnlockMenu decides it by the "flag"
    // building when the hub starts.
    SetUnlocked("EVENTS", true);
    MenuButton("EVENTS").At("FocusHighlight").Show();
}

Ref<HubScreen> HubUI::ScreenNamed(std::string_view name) const {
    const Ref<Node> node = screensContainer->Find(name);
    // A missing child and a child without a HubScreen give the same empty result, so callers need
    // only one test.
    return node ? node->Get<HubScreen>() : nullptr;
}

void HubUI::OpenScreen(std::string_view name) {
    if (const Ref<HubScreen> screen = ScreenNamed(name)) screen->ShowScreen();
}

int HubUI::MarkerCountOf(std::string_view screenName) const {
    const Ref<HubScreen> screen = ScreenNamed(screenName);
    return screen ? screen->GetMarkerCount() : 0;
}

std::string HubUI::BuildingName(const std::string& ident) const {
    const Ref<HubScreen> village = ScreenNamed("VILLAGE");
    return village ? village->BuildingName(ident) : ident;
}

void HubUI::SetHomeVisible(bool isVisible) {
    playerModelMain->SetActive(isVisible);
    terrain->SetActive(isVisible);
}

void HubUI::SetMainModel(const PlayerCharacter& hero) {
    ReplaceModel(playerModelMain->Child(0), hero);
}

void HubUI::SetAvatarModel(const PlayerCharacter& hero) {
    ReplaceModel(*playerModelForAvatar, hero);
}

// A number names a text of the table.
void HubUI::ShowTextNotification(const std::string& text) {
    // Text that parses as a number is looked up: "12" shows the table's text 12, so a bare number
    // cannot be shown as itself.
    const std::optional<int> id = ParseInt(text);
    SetText(*textNotificationPanel, "Window/Text", id ? VELMLocalizator::GetText(*id) : text);
    textNotificationPanel->Show();
}

void HubUI::QuitTheGame() {
    Device::Quit();
}

void HubUI::OnCreate() {
    HubView::Register(*this);
    startBlack->Show();
}

void HubUI::Update() {
    const Provider& provider = *Provider::Instance();
    // At or above the maximum the countdown is hidden, though its text is still written.
    energyTimerText->GetNode().SetActive(provider.energy < provider.GetMaxEnergy());
    energyTimerText->text = MinutesText(provider.timeToEnergyRestore);
    if (Input::Pressed(Key::Escape)) quitPanel->Show();
}

Routine HubUI::StartSequence() {
    Common::Instance()->adSkipperPanel = At("SafeArea/POP_UP/AD_SKIPPER").Get<AdSkipperPanel>();
    Achievements::Instance()->UpdateCurrProgressForSpecialAchievements();
    // SwitchCategory returns at once for the category that is already current, so the first
    // button's animation is started here.
    MenuButton(currCategory).Require<Animation>().Play();
    SetMainModel(*CharacterData::Instance()->model);
    SetAvatarModel(*CharacterData::Instance()->model);
    UpdateHeader();
    UpdateMenuMarkers();
    UpdateHome();
    UnlockMenu();
    co_await Wait(kStartStep);

    ShowFocusHighlights();
    // These two rewards were earned earlier and wait for a claim. Their counts are set to 0 by
    // LevelUpPopupGetReward and RewardForAdsPopupGetGifts, not by showing the windows, so both may
    // open in this step.
    if (Provider::Instance()->_levelUpIncrease > 0) ShowLevelUpPopup();
    if (Provider::Instance()->watchedAds >= Provider::kAdsForBonus) ShowRewardForAdsPopup();
    co_await Wait(kStartStep);

    offerNewDayRewards.Invoke();
    co_await Wait(kStartStep);

    Bag::Instance()->SortBag(/*force=*/false);
    for (const Ref<HubScreen>& screen : screensContainer->ChildrenWith<HubScreen>()) screen->OnHubStart();
    ShowBanner();
}

// Locked menu buttons stay visible with their "STOP" mark, while locked entries of the home screen
// are switched off altogether.
void HubUI::UnlockMenu() {
    const int completed = BD::Instance()->GetCampaignLevelCompleteCount();
    for (auto [category, levels] : kCategoryUnlocks) SetUnlocked(category, completed >= levels);
    SetUnlocked("EVENTS", VillageEngine::Instance()->CheckBuildingLevel("flag", 0));
    for (auto [entry, levels] : kHomeUnlocks) campaignScreen->SetActive(entry, completed >= levels);
    // This must follow the loop, which decides whether the quest button is on. With 2 levels
    // completed the button needs 3, so it is off and the panel goes with it. The panel is only
    // ever hidden here, never shown.
    if (!campaignScreen->At("Menu/ButtonQuests").IsActive()) campaignScreen->globalMainQuestPanel->Hide();
}

void HubUI::SetUnlocked(std::string_view category, bool isUnlocked) {
    SetInteractable(MenuButton(category), ".", isUnlocked);
    MenuButton(category).At("STOP").SetActive(!isUnlocked);
}

// Each highlight is shown once: a variable at 1 is moved on to 2 as its highlight appears, and the
// next pass skips it. A variable with another value, such as 0, is left untouched.
void HubUI::ShowFocusHighlights() {
    constexpr int kPending = 1, kShown = 2;
    Provider& provider = *Provider::Instance();
    for (auto [variable, category] : {std::pair{"tutorial_highlight_equip", "EQUIP"},
                                      {"tutorial_highlight_talents", "TALENTS"},
                                      {"tutorial_highlight_shop", "SHOP"}}) {
        if (provider.GetCustomVariableValue(variable) != kPending) continue;
        MenuButton(category).At("FocusHighlight").Show();
        provider.SetCustomVariableValue(variable, kShown);
    }
}

void HubUI::ShowBanner() {
    const Provider& provider = *Provider::Instance();
    AdsManager& ads = *AdsManager::Instance();
    // All four conditions must hold before any room is made, so a player without a banner keeps
    // the full layout. A width of exactly 720 is enough, and 719 is not.
    if (!provider.ShowAds() || provider.playerLevel < kLevelForBanner || !ads.Initialized ||
        Common::Instance()->startMobileResolution.x < kNarrowestForBanner)
        return;
    // The canvas height below is added to, not set, so this must run only once for a hub; a second
    // run would add another 104 units.
    ads.LoadBanner();
    // The canvas grows by as much, so that every screen keeps its full height above the banner.
    Require<Canvas>().reference.y += kBannerRoom;
    // The inset must equal the growth of the canvas: a height of 1000 becomes 1104, and taking 104
    // off leaves the screens their 1000.
    At("SafeArea").Require<RectTransform>().inset.w = kBannerRoom;
    At("BannerRoom").Show();
}

// Unlike HideMenu, this keeps the bar in view but stops it from taking presses. The background is
// a separate node, so it gets its own transparency.
void HubUI::DimMenu(bool isDimmed) {
    CanvasGroup& group = menuPanel->Require<CanvasGroup>();
    group.alpha = isDimmed ? 0.2f : 1;
    group.interactable = !isDimmed;
    SetColor(*menuPanelBackground, ".", kMenuColor.WithAlpha(isDimmed ? 0.4f : 1));
}

// "SHOP" leads to the node "ButtonSHOP"; renaming a button in the scene breaks this link.
Node& HubUI::MenuButton(std::string_view category) const {
    return menuPanel->At(fmt::format("Button{}", category));
}

}  // namespace merinth
