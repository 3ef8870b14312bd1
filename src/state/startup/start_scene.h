#pragma once

#include "engine/scene/component.h"

namespace merinth {

class AdsManager;
class Slider;

/// The start sequence once the date is known: the save, the consent gate, the services, the loading bar and the fade.
class StartScene : public Component, public Singleton<StartScene, WhenAbsent::Quiet> {
public:
    /// Called by the date request; `isGlobalTime` is false when the device clock stood in.
    void StartGame(DateTime loginTime, bool isGlobalTime);
    void ShowGDPR();
    void ConfirmGDPR();
    void ShowPrivacyPolicy();
    void ButtonUpdateGame();
    void AbortStartingProcess();
    /// Called at the end of the fade.
    void LoadingComplete();

    Ref<Node> gdprPanel;
    /// Hidden while the game has no such page.
    Ref<Node> privacyButton;
    Ref<Node> awakeLoader;
    Ref<Slider> loadingSlider;
    Ref<AdsManager> adsManager;
    Ref<Node> analytics;
    Ref<Node> black;
    /// Says that an unreadable save file was set aside.
    Ref<Node> invalidSaveNotice;
    /// Raised with the consent panel, the first thing that a new player reads.
    Event<> onConsentAsked;
    std::string loadScene = "Level1";
    bool loadProcess = false;

private:
    void Start() override;
    void Update() override;
    Routine StartDelay();
    Routine StartBlack();
    void LoadSave();
    void StartLoadingBar();
    void StartServices(bool thenReportStart);

    bool _starting = false;
    float _loadTime = 0;
};

}  // namespace merinth
