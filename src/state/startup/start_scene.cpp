/*
 * Takes the game from a known login time to its first playable scene through a chain of timed
 * steps. StartGame runs StartDelay, which loads the save and then either goes on by itself or
 * stops at the consent panel until ConfirmGDPR; both ways meet in StartLoadingBar and
 * StartServices. Update fills the bar by its own clock, without waiting for the services, and then
 * runs StartBlack, whose fade ends in LoadingComplete. The two shared values are loadProcess,
 * which lets the bar run, and loadScene, which LoadSave settles beforehand.
 */
#include "state/startup/start_scene.h"

#include "engine/animation/animation.h"
#include "engine/platform/device.h"
#include "engine/scene/declare.h"
#include "engine/scene/world.h"
#include "engine/ui/slider.h"
#include "state/player/provider.h"
#include "state/save/load_game_module.h"
#include "state/startup/application_common_data.h"
#include "state/startup/game_data_loader.h"
#include "toolkit/ads/ads_manager.h"
#include "toolkit/analytics/level_finish_event.h"
#include "toolkit/consent.h"
#include "toolkit/notifications/notifications_engine.h"

namespace merinth {

COMPONENT(StartScene, Component) {
    FIELDS(gdprPanel, privacyButton, awakeLoader, loadingSlider, adsManager, analytics, black, invalidSaveNotice,
           onConsentAsked, loadScene, loadProcess);
    OPERATIONS(ShowGDPR, ConfirmGDPR, ShowPrivacyPolicy, ButtonUpdateGame, AbortStartingProcess, LoadingComplete);
}

namespace {

constexpr Seconds kBeforeLoad{0.8f};
constexpr Seconds kBeforeConsent{0.7f};
constexpr Seconds kBeforeReports{0.5f};
constexpr Seconds kBeforeFade{0.5f};
constexpr float kBarSeconds = 3;
constexpr Color kDeviceClockTint{1, 0.7f, 0.4f, 1};

}  // namespace

// A repeated call still replaces the login time, but the exchange on _starting lets just the first
// one run StartDelay, so the save and the services are not started twice.
void StartScene::StartGame(DateTime loginTime, bool isGlobalTime) {
    Provider::Instance()->loginTime = loginTime;
    if (!isGlobalTime) loadingSlider->fill->color = kDeviceClockTint;
    if (!std::exchange(_starting, true)) Run(StartDelay());
}

void StartScene::ShowGDPR() {
    gdprPanel->At("Descr_Android").Show();
    gdprPanel->At("Descr_iOS").Hide();
    privacyButton->SetActive(!ApplicationCommonData::GetPrivacyPolicyURL().empty());
    gdprPanel->Show();
    onConsentAsked.Invoke();
}

void StartScene::ConfirmGDPR() {
    // Stored consent lets the next start pass the check in StartDelay without the panel.
    Consent::Give();
    gdprPanel->Hide();
    StartLoadingBar();
    // StartDelay has already returned on this path, so the start report is left to the services'
    // callback.
    StartServices(/*thenReportStart=*/true);
    NotificationsEngine::Instance()->InitializeMobileNotifications();
}

void StartScene::ShowPrivacyPolicy() {
    Device::OpenUrl(ApplicationCommonData::GetPrivacyPolicyURL());
}

void StartScene::ButtonUpdateGame() {
    Device::OpenUrl(ApplicationCommonData::GetCurrentStoreURL());
}

void StartScene::AbortStartingProcess() {
    loadProcess = false;
    loadingSlider->GetNode().Hide();
    SetEnabled(false);
}

void StartScene::LoadingComplete() {
    Provider::Instance()->SetGameStarted();
    LoadScene(loadScene);
}

void StartScene::Start() {
    // StartGame is not called from here: it comes from the date request, which follows the
    // loader's success event.
    Require<GameDataLoader>().StartLoadGameData();
}

void StartScene::Update() {
    if (!loadProcess) return;
    if (_loadTime < kBarSeconds) {
        _loadTime += Time::Delta();
    } else {
        // Cleared before the fade starts, so that the next frame returns early and StartBlack runs
        // once per filling.
        loadProcess = false;
        Run(StartBlack());
    }
    loadingSlider->SetValue(_loadTime / kBarSeconds);
}

// With consent already stored, the save loads at 0.8 s, the bar and services start at 1.5 s and
// the reports go out at 2 s. The bar then fills until about 4.5 s, and the fade plays about half a
// second later.
Routine StartScene::StartDelay() {
    co_await Wait(kBeforeLoad);
    LoadSave();
    co_await Wait(kBeforeConsent);
    // The routine ends here for a player who has not agreed; ConfirmGDPR carries the start on.
    if (!Consent::IsGiven()) co_return ShowGDPR();

    StartLoadingBar();
    StartServices(/*thenReportStart=*/false);
    co_await Wait(kBeforeReports);
    CollectAnalytics::Instance()->SendGameStartAnalytic();
    LevelFinishEvent::ReportUnfinishedLevel();
}

Routine StartScene::StartBlack() {
    co_await Wait(kBeforeFade);
    black->Require<Animation>().Play();
}

void StartScene::LoadSave() {
    LoadGameModule& loader = *LoadGameModule::Instance();
    if (!loader.HaveSaveFile()) return;
    // Set before the load is tried, so a file that fails to load also leads to the hub, with the
    // notice. Without a file loadScene keeps its initial value.
    loadScene = "Hub";
    if (!loader.LoadGame()) invalidSaveNotice->Show();
}

void StartScene::StartLoadingBar() {
    loadingSlider->GetNode().Show();
    awakeLoader->Hide();
    loadProcess = true;
}

void StartScene::StartServices(bool thenReportStart) {
    // Ads and analytics start from the callback, after the tracking question is answered. It
    // captures copies of the two references instead of `this`, so it does not depend on StartScene
    // still being there.
    adsManager->service->RequestTrackingConsent([ads = adsManager, analytics = analytics, thenReportStart] {
        ads->Initialize();
        // Taken from the node, because the collector has no Instance() while that node is
        // inactive.
        CollectAnalytics& collector = analytics->Require<CollectAnalytics>();
        collector.Initialize();
        if (thenReportStart) collector.SendGameStartAnalytic();
    });
}

}  // namespace merinth
