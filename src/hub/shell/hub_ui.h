#pragma once

#include "engine/audio/sound.h"
#include "hub/shell/hub_screen.h"
#include "hub/shell/universal_reward_popup.h"
#include "state/upper_floors.h"

namespace merinth {

class Camera;
class CampaignScreen;
class LevelSelectorScreen;
class PlayerCharacter;
class Slider;
class Text;

/// The root of the hub: its header, its menu bar, its start sequence, and the pop-ups (in hub_popups.cpp).
class HubUI : public Widget, public HubView, public Singleton<HubUI, WhenAbsent::Quiet> {
public:
    void UpdateHeader() override;
    void UpdateMenuMarkers() override;
    /// Redraws the badges and the main quest of the home screen.
    void UpdateHome();

    /// "CAMPAIGN", "SHOP", "EQUIP", "TALENTS" or "EVENTS".
    void SwitchCategory(const std::string& category);
    void ShowMenu();
    void HideMenu();
    void EnableMenu();
    void DisableMenu();
    void UnlockMenuButtonEvents();

    /// The child of `screensContainer` with this name; empty when there is none.
    Ref<HubScreen> ScreenNamed(std::string_view name) const;
    void OpenScreen(std::string_view name);
    /// 0 for a screen that the hub lacks.
    int MarkerCountOf(std::string_view screenName) const;
    std::string BuildingName(const std::string& ident) const override;

    /// The hero and the landscape behind the home screen.
    void SetHomeVisible(bool isVisible);
    /// Each replaces that model with a copy of the hero's.
    void SetMainModel(const PlayerCharacter& hero);
    void SetAvatarModel(const PlayerCharacter& hero);

    void ShowTextNotification(const std::string& text);
    void PlaySound(const Sound& sound) { PlayOneShot(sound); }
    void QuitTheGame();

    void ShowPlayerLevelPopUp();
    void ShowLevelUpPopup();
    void LevelUpPopupGetReward();

    void ShowEnergyPopup();
    void HideEnergyPopup() { energyPopUp->Hide(); }
    void EnergyPopupBuyDiamonds();
    void EnergyPopupBuyAd();
    void EnergyPopupSendEnergyForAds();

    void ShowGoldPopup();
    void HideGoldPopup() { goldPopUp->Hide(); }
    void GoldpopupBuyAd();
    void GoldPopupSendGoldForAds();
    void GoldpopupBuyDiamonds200();

    void ShowDiamondsPopup();
    void DiamondsPopupBuyAd();
    void DiamondsPopupSendDiamondForAds();

    void ShowRewardForAdsPopup() override;
    void HideRewardForAdsPopup() { rewardAdsPopUp->Hide(); }
    void RewardForAdsPopupGetGifts();

    void ShowSecretZonePopUp() override;
    void HideSecretZonePopUp() { secretZonePopUp->Hide(); }

    Ref<Node> headerPanel, menuPanel, menuPanelBackground, screensContainer;
    Ref<Text> playerLevelText, playerExpText, energyText, energyTimerText, goldText, diamondsText;
    Ref<Slider> playerExpSlider, energySlider;
    Ref<CampaignScreen> campaignScreen;
    Ref<LevelSelectorScreen> levelSelectorScreen;

    Ref<Node> playerLevelPopUp, levelUpPopUp, energyPopUp, goldPopUp, diamondsPopUp, rewardAdsPopUp, secretZonePopUp;
    Ref<UniversalRewardPopup> universalRewardPopup;
    Ref<Node> textNotificationPanel, quitPanel, startBlack, loadingPanel;
    /// The third step of the start sequence: the buildings' gifts of a new day.
    Event<> offerNewDayRewards;

    Ref<Camera> camera_Home, camera_Village;
    /// Its first child holds the "model".
    Ref<Node> playerModelMain;
    /// Holds a "model" and a "Camera" that draws it for a CameraImage.
    Ref<Node> playerModelForAvatar;
    Ref<Node> terrain;

    std::string currCategory = "CAMPAIGN";
    int goldForAds = 150, goldForGem350 = 2250, goldRewardForAds = 0;

private:
    void OnCreate() override;
    void Start() override { Run(StartSequence()); }
    void Update() override;

    Routine StartSequence();
    void UnlockMenu();
    void SetUnlocked(std::string_view category, bool isUnlocked);
    void ShowFocusHighlights();
    void ShowBanner();
    void DimMenu(bool isDimmed);
    Node& MenuButton(std::string_view category) const;
    void UpdateShop();
};

/// Only while the hub is loaded.
inline HubUI& Hub() {
    return *HubUI::Instance();
}

}  // namespace merinth
