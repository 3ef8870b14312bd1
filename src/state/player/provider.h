#pragma once

#include "engine/scene/component.h"
#include "state/catalogue/level_type.h"
#include "state/items/item_reward.h"

namespace merinth {

class BdLevelEvent;
class LevelBD;

struct CustomVariable {
    std::string varName;
    int varValue = 0;
};

/// A special event that is open.
struct ActiveEvent {
    std::string GetLeftTimeText() const;

    Ref<BdLevelEvent> Event;
    float timeToClose = 0;
};

/// What the player may still take today. A new day starts from these values.
struct DailyLimits {
    float todayInGameTimeSpent = 0;
    int dailyEnergy = 5;
    int dailyGold_Free = 1;
    int dailyGold = 4;
    int dailyDiamonds_Ad = 2;
    int dailyLevelRoulette = 5;
    bool hunterRewardGet = false, wizardRewardGet = false, millRewardGet = false;
    bool timeSpentDailyGet0 = false, timeSpentDailyGet1 = false, timeSpentDailyGet2 = false;
    bool timeSpentDailyGet3 = false, timeSpentDailyGet4 = false;
    bool dailyRewardGet = false;
    bool dailyGiftOfferGet = false;
    /// -1 until the gifts screen picks one.
    int dailyGiftOffer = -1;

    /// The play-time reward's flag by its index, 0 to 4.
    bool& TimeSpentDailyGet(int index);
};

/// The player's state that outlives every scene, and the game clock. Timers are in seconds, and have run out at 0 or
/// below.
class Provider : public Component, public DailyLimits, public Singleton<Provider> {
public:
    using Difficult = merinth::Difficult;

    static constexpr float kSecondsPerEnergy = 360;
    static constexpr float kSecondsPerArenaToken = 21600;
    static constexpr int kAdsForBonus = 150;

    int GetMaxEnergy() const { return playerLevel + 49; }
    /// Rewards may lift energy above the maximum. Callers test before they remove.
    void AddEnergy(int modificator);
    void RemoveEnergy(int modificator) { AddEnergy(-modificator); }
    void AddPlayerExp(int modificator);
    void CheckLevelUp();
    void LevelUp();
    void AddWatchedAds();
    bool ShowAds() const { return true; }

    /// Of `targetLevel` at `levelDifficult`.
    int GetLevelRewardEXP() const;
    int GetLevelRewardGOLD() const;
    int GetLevelRewardDIAMONDS() const;
    std::vector<ItemReward> GetLevelRewardITEMS() const;

    /// Asks a web server for the date; the device clock stands in on an error or after `timeout` seconds.
    void GetDateTime(float timeout);
    DateTime GetCurrentDateTime() const;
    /// From now on the clock and the timers run.
    void SetGameStarted();
    void RecalculateAllTimersAfterGameInFocus();

    void SetCustomVariableValue(std::string_view name, int targetValue);
    int GetCustomVariableValue(std::string_view varName, int defaultValue = 0) const;
    void QuitTheGame();

    std::vector<CustomVariable> runtimeCustomVariables;
    int playerLevel = 1;
    int playerExp = 0;
    int playerExpToLevel = 10;
    /// Level-ups that the hub has not yet rewarded.
    int _levelUpIncrease = 0;
    int energy = 50;
    float timeToEnergyRestore = kSecondsPerEnergy;

    int gladiatorEnemy = 0;
    float gladiatorEnemyHP = 1000;
    int gladiatorAttackTokens = 2, gladiatorAttackTokensMAX = 2;
    float timeToGladiatorTokenRestore = kSecondsPerArenaToken;

    /// The next run.
    Ref<LevelBD> targetLevel;
    int eventLevelIndex = 1;
    Difficult levelDifficult = Difficult::Easy;
    bool boosterHealth = false, boosterPower = false, boosterEvasion = false;

    float timeToNewEvents = 0;
    std::vector<ActiveEvent> activeEvents;
    float lotteryTickerRestoreTimeAd = 0;
    float blackMarketRefreshTimeMAIN = 0;
    /// The index of the next login reward.
    int dailyRewardNumber = 0;
    int totalWatchedAds = 0;
    /// Towards the bonus for watching.
    int watchedAds = 0;
    /// Levels between interstitials, from the remote settings; -1 for none.
    int interstitialCounter = -1;

    bool gameStarted = false;
    DateTime loginTime;
    /// The game clock is this plus `sessionTime`.
    DateTime currDate;
    double sessionTime = 0;
    bool timeIsOnline = false;
    /// The second is asked on Russian and Belarusian devices.
    std::string dateTimeUrl, dateTimeUrlRussian;

private:
    void OnCreate() override;
    void Update() override;
    void OnFocus(bool hasFocus) override;

    void SetClock(DateTime now, bool isOnline);
    Routine GetDateTimePROCESS(float timeout);
    Routine RuntimeTimer();
    bool IsAtLastLevel() const;

    std::optional<DateTime> unfocusTime;
    RoutineHandle _getOnlineTimeCoroutine, _runtimeTimerCoroutine;
};

}  // namespace merinth
