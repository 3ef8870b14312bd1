/*
 * Credits the time that passed while the game was closed or out of focus. A return of focus uses
 * the short path; loading a save runs that path too, then the remaining timers, the arena tokens
 * and the change of day.
 */
#include "state/player/catch_up.h"

#include "state/goals/achievements.h"
#include "state/player/provider.h"
#include "state/upper_floors.h"

namespace merinth {
namespace {

constexpr int kLastLoginReward = 6;

void RunDown(float& timer, double seconds) {
    timer = static_cast<float>(std::max(timer - seconds, 0.));
}

void RestoreArenaTokens(Provider& provider, double seconds) {
    float& timer = provider.timeToGladiatorTokenRestore;
    provider.gladiatorAttackTokens = std::max(provider.gladiatorAttackTokens, 0);
    // Time away is spent one token at a time. With 100 seconds on the timer and 250 away, the
    // first token uses 100, and the other 150 count against a fresh full period.
    while (provider.gladiatorAttackTokens < provider.gladiatorAttackTokensMAX && seconds > 0) {
        if (seconds < timer) return RunDown(timer, seconds);
        ++provider.gladiatorAttackTokens;
        seconds -= std::exchange(timer, Provider::kSecondsPerArenaToken);
    }
}

void StartNewDay(Provider& provider) {
    // Assigning only the base part resets the daily fields and leaves the rest of the provider
    // alone.
    static_cast<DailyLimits&>(provider) = {};
    if (provider.dailyRewardNumber > kLastLoginReward) provider.dailyRewardNumber = 0;
    for (DailyTask& task : Achievements::Instance()->dailyTasks) {
        task.currProgress = 0;
        task.getReward = false;
    }
}

}  // namespace

int EnergyAfter(int energy, int maximum, double secondsAway) {
    if (energy >= maximum) return energy;
    // At six minutes a point, 1000 seconds give 2 points; the remainder is dropped.
    return std::clamp(SaturatingAdd(energy, CutToInt(secondsAway / Provider::kSecondsPerEnergy)), 0, maximum);
}

void CatchUpAfterBreak(Provider& provider, double secondsAway) {
    provider.energy = EnergyAfter(provider.energy, provider.GetMaxEnergy(), secondsAway);
    RunDown(provider.blackMarketRefreshTimeMAIN, secondsAway);
    if (HubView* hub = HubView::Current()) hub->UpdateHeader();
}

void CatchUpSinceSave(Provider& provider, DateTime lastLogin, DateTime lastSave) {
    const double seconds = std::chrono::duration<double>(provider.currDate - lastSave).count();
    // A clock at or before the last save changes nothing, not even the day.
    if (seconds <= 0) return;
    CatchUpAfterBreak(provider, seconds);
    RunDown(provider.lotteryTickerRestoreTimeAd, seconds);
    RunDown(provider.timeToNewEvents, seconds);
    for (ActiveEvent& event : provider.activeEvents) RunDown(event.timeToClose, seconds);
    RestoreArenaTokens(provider, seconds);

    using std::chrono::days;
    if (floor<days>(provider.currDate) != floor<days>(lastLogin)) StartNewDay(provider);
}

}  // namespace merinth
