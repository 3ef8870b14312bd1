/*
 * Spins a prize wheel and shows what its sectors hold and what was won. SpinWheel is a routine
 * that turns the node frame by frame, and SectorUnderPointer turns the node's angle into an index.
 * The same function finds both the prize sector and the passing pegs, so ticks and prizes follow
 * one geometry.
 */
#include "level/shrines/wheel_spin.h"

#include "engine/audio/sound.h"
#include "engine/core/random.h"
#include "engine/ui/widget.h"
#include "state/goals/achievements.h"

namespace merinth {
namespace {

// The pointer ticks as each of them passes.
constexpr int kPegs = 8;

void ShowIconAndCount(const Node& label, const LevelRouletteReward& sector) {
    SetSprite(label, "Icon", sector.rewardIcon);
    SetText(label, "_count", sector.count > 0 ? std::to_string(sector.count) : "");
}

}  // namespace

// Speed falls linearly from startSpeed to zero, so the wheel covers about startSpeed / (2 *
// slowing) degrees: 900 with a slowing of 0.3 gives some 1500 degrees, just over four turns.
Routine SpinWheel(Ref<Node> wheel) {
    const float slowing = 0.25f + Random::Range(0.03f, 0.09f);
    const float startSpeed = Random::Between(900, 1000);
    for (float progress = 0; progress < 1; progress += Time::Delta() * slowing) {
        co_await NextFrame();
        const int peg = SectorUnderPointer(*wheel, kPegs);
        wheel->Rotate({0, 0, startSpeed * (1 - progress) * Time::Delta()});
        // Compares the peg before and after this frame's turn, so a long frame that passes several
        // pegs still ticks once.
        if (SectorUnderPointer(*wheel, kPegs) != peg) PlayOneShot("wheelTick");
    }
    // The wheel's pointer reads the stopped wheel late in this frame.
    co_await NextFrame();
}

int SectorUnderPointer(const Node& wheel, int sectorCount) {
    if (sectorCount <= 0) return 0;
    // Rounding puts the sector borders half a sector to either side of each middle. With 8
    // sectors, 100 degrees gives 2.2, so sector 2; 350 degrees gives 7.8, which rounds to 8 and
    // wraps to 0.
    return RoundToInt(EulerAngles(wheel.localRotation).z / 360 * sectorCount) % sectorCount;
}

void ShowWheelSectors(const Node& labels, const std::vector<LevelRouletteReward>& sectors) {
    for (size_t i = 0; i < sectors.size(); ++i) ShowIconAndCount(labels.At(std::to_string(i)), sectors[i]);
}

void ShowWheelPrize(Node& window, const LevelRouletteReward& prize) {
    SetText(window, "Window/Reward/_name", prize.GetRewardName());
    ShowIconAndCount(window.At("Window/Reward"), prize);
    window.Show();
}

void CountWheelSpin() {
    Achievements::Instance()->AddDailyProgress("roulette", 1);
    Achievements::Instance()->AddAchievementProgress("roulette", 1);
}

}  // namespace merinth
