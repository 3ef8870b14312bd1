#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/widget.h"
#include "level/shrines/level_roulette_reward.h"
#include "level/shrines/roulette_arrow.h"

namespace merinth {

/// The wheel of a level's shrine: one free spin, then perhaps one on a richer wheel for an advertisement.
class LevelRouletteWindow : public Widget, public PrizeWheelWindow {
public:
    void ShowWindow();
    void HideWindow();
    void ButtonSpin();
    void GetReward();
    /// Called halfway through the clip that swaps the wheels.
    void SwitchRoulette();

    const Node& Wheel() const override { return *backRoulette; }
    int SectorCount() const override { return static_cast<int>(Sectors().size()); }
    void SetPrizePlace(int sector) override { prizePlace = sector; }

    Ref<Node> backRoulette;
    /// One child for each sector, named by its index.
    Ref<Node> normalRewardsPanel, specialRewardsPanel;
    Ref<Node> rewardPanel;
    std::vector<LevelRouletteReward> normalRewards, specialRewards;
    Ref<AudioSource> audioSource;
    Sound spinSound, rewardSound;
    int prizePlace = 0;
    bool _isNormal = true;

private:
    void CalculateRewardAndUpdateWindow();
    void StartAdsSpin();
    bool CanSpin() const;
    Routine Spin();
    void EndSpin();
    const std::vector<LevelRouletteReward>& Sectors() const { return _isNormal ? normalRewards : specialRewards; }
};

/// The smallest gold prize of the richer wheel.
int SpecialWheelGold(int levelGold, int playerLevel, int levelsCompleted);

}  // namespace merinth
