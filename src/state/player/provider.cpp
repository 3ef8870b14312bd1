/*
 * Keeps the player's running state: energy, timers, experience and the game's clock. The clock is
 * a base date plus the play time since that date was set, and a request to a web server replaces
 * the base when it succeeds. Update counts the timers down while the game runs; after a loss of
 * focus, the missed time is credited once a new date has been obtained. Nothing counts until
 * SetGameStarted has been called.
 */
#include "state/player/provider.h"

#include "engine/core/text.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/scene/declare.h"
#include "engine/scene/world.h"
#include "state/catalogue/level_bd.h"
#include "state/common.h"
#include "state/events/bd_level_event.h"
#include "state/goals/global_main_quests.h"
#include "state/player/catch_up.h"
#include "state/save/save_game_module.h"
#include "state/startup/start_scene.h"
#include "state/upper_floors.h"

namespace merinth {
namespace {

constexpr float kDateLimitAfterFocus = 6;

/// Returns whether the timer had already run out.
bool CountDown(float& timer) {
    // The frame that takes the timer to zero or below still returns false; the next call returns
    // true. A timer that nobody resets simply stays there.
    if (timer <= 0) return true;
    timer -= Time::Delta();
    return false;
}

}  // namespace

RECORD(CustomVariable) {
    FIELDS(varName, varValue);
}
RECORD(ActiveEvent) {
    FIELDS(Event, timeToClose);
}

COMPONENT(Provider, Component) {
    FIELDS(runtimeCustomVariables, playerLevel, playerExp, playerExpToLevel, _levelUpIncrease, energy,
           timeToEnergyRestore, gladiatorEnemy, gladiatorEnemyHP, gladiatorAttackTokens, gladiatorAttackTokensMAX,
           timeToGladiatorTokenRestore, targetLevel, eventLevelIndex, levelDifficult, boosterHealth, boosterPower,
           boosterEvasion, timeToNewEvents, activeEvents, lotteryTickerRestoreTimeAd, blackMarketRefreshTimeMAIN,
           dailyRewardNumber, totalWatchedAds, watchedAds, interstitialCounter, gameStarted, sessionTime, timeIsOnline,
           dateTimeUrl, dateTimeUrlRussian);
    FIELDS(todayInGameTimeSpent, dailyEnergy, dailyGold_Free, dailyGold, dailyDiamonds_Ad, dailyLevelRoulette,
           hunterRewardGet, wizardRewardGet, millRewardGet, timeSpentDailyGet0, timeSpentDailyGet1, timeSpentDailyGet2,
           timeSpentDailyGet3, timeSpentDailyGet4, dailyRewardGet, dailyGiftOfferGet, dailyGiftOffer);
    OPERATIONS(AddEnergy, RemoveEnergy, AddPlayerExp, AddWatchedAds, GetDateTime, SetGameStarted, QuitTheGame);
}

std::string ActiveEvent::GetLeftTimeText() const {
    return HoursAndMinutesText(timeToClose);
}

bool& DailyLimits::TimeSpentDailyGet(int index) {
    // The flags are separate fields, so this maps an index from 0 to 4 to one of them. The
    // reference can be written through; another index throws.
    return *std::array{&timeSpentDailyGet0, &timeSpentDailyGet1, &timeSpentDailyGet2, &timeSpentDailyGet3,
                       &timeSpentDailyGet4}
                .at(index);
}

void Provider::OnCreate() {
    GetNode().MakePersistent();
    // Gives the clock a usable local date before any web request is made.
    SetClock(Device::Now(), false);
    if (Device::Language() == "ru" || Device::Language() == "be") dateTimeUrl = dateTimeUrlRussian;
}

void Provider::Update() {
    if (!gameStarted) return;
    todayInGameTimeSpent += Time::Delta();
    sessionTime += Time::Delta();

    // The order of the tests matters: at full energy the timer is not touched, so it stands still
    // until energy is spent and then goes on from where it was.
    if (energy < GetMaxEnergy() && CountDown(timeToEnergyRestore)) {
        AddEnergy(1);
        timeToEnergyRestore = kSecondsPerEnergy;
        SaveGameModule::Instance()->SaveGamePROCESS();
    }
    CountDown(blackMarketRefreshTimeMAIN);
    CountDown(timeToNewEvents);
    // Expired events are only left at zero or below; they are not removed here.
    for (ActiveEvent& event : activeEvents) CountDown(event.timeToClose);
    if (gladiatorAttackTokens < gladiatorAttackTokensMAX && CountDown(timeToGladiatorTokenRestore)) {
        ++gladiatorAttackTokens;
        timeToGladiatorTokenRestore = kSecondsPerArenaToken;
    }
    CountDown(lotteryTickerRestoreTimeAd);
}

void Provider::SetGameStarted() {
    gameStarted = true;
    Restart(_runtimeTimerCoroutine, RuntimeTimer());
}

Routine Provider::RuntimeTimer() {
    constexpr float kStep = 4;
    while (true) {
        co_await Wait(kStep);
        // Play time is credited after each full step of 4 seconds, so a shorter rest at the end is
        // not counted.
        GlobalMainQuests::AddQuestProgress_SpendTimeInGame(kStep);
    }
}

void Provider::AddEnergy(int modificator) {
    // There is no cap at the maximum here: a reward may lift energy above it, and Update then
    // gives no more until it has dropped below.
    energy = SaturatingAdd(energy, modificator);
    if (HubView* hub = HubView::Current()) hub->UpdateHeader();
}

bool Provider::IsAtLastLevel() const {
    return playerLevel >= std::ssize(Common::Instance()->expToPlayerLevel);
}

void Provider::AddPlayerExp(int modificator) {
    // Experience gained at the last level is discarded, not stored up.
    if (IsAtLastLevel()) return;
    playerExp = SaturatingAdd(playerExp, modificator);
    CheckLevelUp();
}

void Provider::CheckLevelUp() {
    if (!IsAtLastLevel() && playerExp >= playerExpToLevel) LevelUp();
}

// Calls CheckLevelUp again, so one large gain can pass several levels. With 250 experience and 100
// needed, 150 remain; if the next level needs 120, it is passed too and 30 remain. The old
// threshold must be subtracted before it is replaced, and the new one is looked up with the level
// before the increase.
void Provider::LevelUp() {
    ++_levelUpIncrease;
    playerExp -= playerExpToLevel;
    playerExpToLevel = Common::Instance()->GetPlayerExpToLevel(playerLevel++);
    CheckLevelUp();
}

void Provider::AddWatchedAds() {
    totalWatchedAds = SaturatingAdd(totalWatchedAds, 1);
    watchedAds = SaturatingAdd(watchedAds, 1);
    // The count is not lowered here, so further ads ask for the pop-up again until other code
    // lowers it.
    if (HubView* hub = HubView::Current(); hub && watchedAds >= kAdsForBonus) hub->ShowRewardForAdsPopup();
}

int Provider::GetLevelRewardEXP() const {
    // targetLevel must be set before this and the other reward getters are called.
    return targetLevel->RewardFor(levelDifficult).exp;
}
int Provider::GetLevelRewardGOLD() const {
    return targetLevel->RewardFor(levelDifficult).gold;
}
int Provider::GetLevelRewardDIAMONDS() const {
    return targetLevel->RewardFor(levelDifficult).diamonds;
}
std::vector<ItemReward> Provider::GetLevelRewardITEMS() const {
    return targetLevel->RewardFor(levelDifficult).items;
}

DateTime Provider::GetCurrentDateTime() const {
    return currDate + std::chrono::duration_cast<DateTime::duration>(std::chrono::duration<double>(sessionTime));
}

// The date and the session time must change together: GetCurrentDateTime adds them, so a new date
// with the old session time would count that time twice.
void Provider::SetClock(DateTime now, bool isOnline) {
    currDate = now;
    sessionTime = 0;
    timeIsOnline = isOnline;
}

void Provider::GetDateTime(float timeout) {
    Restart(_getOnlineTimeCoroutine, GetDateTimePROCESS(timeout));
}

Routine Provider::GetDateTimePROCESS(float timeout) {
    const std::string url = Http::DateUrl(dateTimeUrl);
    Log::Info("[PROVIDER] Start process get date time from server: {}", url);
    // The device's time serves while the answer is awaited.
    SetClock(Device::Now(), false);
    const HttpRequest request(url);
    // Unscaled time keeps the timeout running when game time is slowed or paused. Waiting ends
    // with the answer or with the timeout, whichever comes first.
    for (; !request.IsDone() && timeout > 0; timeout -= Time::UnscaledDelta()) co_await NextFrame();

    const auto webDate = request.Succeeded() ? ParseDate(request.Header("Date").value_or("")) : std::nullopt;
    if (webDate)
        Log::Info("[PROVIDER] Succesfull Get Time From Internet: {}", DateText(*webDate));
    else if (request.IsDone())
        Log::Info("[PROVIDER] Problem With Internet! Get Local Time...");
    else
        Log::Info("[PROVIDER][X] Get Online Time Timed Out! Get Local Time...");
    // The device is asked again, because the wait itself took time. A missing or unreadable Date
    // header also ends up here without a web date.
    SetClock(webDate.value_or(Device::Now()), webDate.has_value());

    // On the start scene the game begins with whatever date there is, even after a timeout.
    // Elsewhere this follows a return of focus, and the timers catch up only if the request
    // finished, whether or not it succeeded.
    if (const auto start = StartScene::Instance())
        start->StartGame(currDate, timeIsOnline);
    else if (request.IsDone())
        RecalculateAllTimersAfterGameInFocus();
}

void Provider::OnFocus(bool hasFocus) {
    if (!hasFocus) {
        // Must be taken now: the later date request resets the session time that this moment is
        // built from.
        unfocusTime = GetCurrentDateTime();
        Log::Info("Unfocus Time: {}", DateText(*unfocusTime));
    } else if (!Contains(SceneName(), "START")) {
        GetDateTime(kDateLimitAfterFocus);
    }
}

void Provider::RecalculateAllTimersAfterGameInFocus() {
    Log::Info("Recalculate all timers");
    // Taking the value out makes each break count once. The comparison below also skips a break
    // that would be negative because the clock was replaced by an earlier one.
    const std::optional<DateTime> leftAt = std::exchange(unfocusTime, std::nullopt);
    if (leftAt && GetCurrentDateTime() > *leftAt)
        CatchUpAfterBreak(*this, std::chrono::duration<double>(GetCurrentDateTime() - *leftAt).count());
}

// Overwrites an existing entry, so a name added through here appears only once.
void Provider::SetCustomVariableValue(std::string_view name, int targetValue) {
    const auto found = std::ranges::find(runtimeCustomVariables, name, &CustomVariable::varName);
    if (found == runtimeCustomVariables.end())
        runtimeCustomVariables.push_back({std::string(name), targetValue});
    else
        found->varValue = targetValue;
}

int Provider::GetCustomVariableValue(std::string_view varName, int defaultValue) const {
    const auto found = std::ranges::find(runtimeCustomVariables, varName, &CustomVariable::varName);
    // The default is for names that were never set; a stored zero is returned as zero.
    return found == runtimeCustomVariables.end() ? defaultValue : found->varValue;
}

void Provider::QuitTheGame() {
    Device::Quit();
}

}  // namespace merinth
