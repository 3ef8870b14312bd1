/*
 * Runs the prize wheel from the shrine to the payout. Opening the window pauses the level and
 * fills both wheels; a spin ends by showing the sector in prizePlace, which arrives through
 * SetPrizePlace. GetReward pays that sector and then either plays the clip that brings in the
 * richer wheel or closes the window. The flag _isNormal decides which sectors these steps use and
 * whether a spin costs an advertisement.
 */
#include "level/shrines/level_roulette_window.h"

#include "combat/hero/player.h"
#include "combat/skills/passive_skill.h"
#include "engine/animation/animation.h"
#include "engine/scene/declare.h"
#include "level/interface/move_area.h"
#include "level/interface/skill_offer.h"
#include "level/interface/ui.h"
#include "level/run/hero_zone.h"
#include "level/run/level.h"
#include "level/shrines/wheel_spin.h"
#include "state/ads/reward_offer.h"
#include "state/catalogue/bd.h"
#include "state/player/provider.h"
#include "toolkit/analytics/collect_analytics.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {
namespace {

constexpr int kSpinsLeftText = 204;

/// The three sectors get once, twice and three times the amount.
void SetGold(std::vector<LevelRouletteReward>& sectors, std::array<int, 3> places, int amount) {
    // A level worth 300 gold passes 100 for the normal wheel, so sectors 0, 2 and 4 get 100, 200
    // and 300. The places must exist, since at() throws for a missing one.
    for (int times = 1; times <= 3; ++times) sectors.at(places[times - 1]).count = amount * times;
}

}  // namespace

/// The shrine that opens the wheel, once.
class RouletteObject : public HeroZone {
    void OnHeroEnter() override {
        UI::Instance()->rouletteWindow->Require<LevelRouletteWindow>().ShowWindow();
        // Hiding the shrine is what keeps it from opening the wheel again.
        GetNode().Hide();
        UI::Instance()->moveArea->ClearInput();
    }
};

COMPONENT(RouletteObject, HeroZone) {}

COMPONENT(LevelRouletteWindow, Widget) {
    FIELDS(backRoulette, normalRewardsPanel, specialRewardsPanel, rewardPanel, normalRewards, specialRewards,
           audioSource, spinSound, rewardSound, prizePlace, _isNormal);
    OPERATIONS(ShowWindow, HideWindow, ButtonSpin, GetReward, SwitchRoulette);
}

// With 500 level gold, player level 2 and 3 levels completed, the first term is (300 + 500 + 150)
// / 2 = 475 and beats 250. With 2000 level gold the second term wins with 1000.
int SpecialWheelGold(int levelGold, int playerLevel, int levelsCompleted) {
    return std::max((levelsCompleted * 100 + playerLevel * 250 + 150) / 2, levelGold / 2);
}

void LevelRouletteWindow::ShowWindow() {
    // The sectors are filled in before the window becomes visible.
    CalculateRewardAndUpdateWindow();
    Level::Instance()->_levelPaused = true;
    GetNode().Show();
}

void LevelRouletteWindow::HideWindow() {
    Level::Instance()->Unpause();
    GetNode().Hide();
}

void LevelRouletteWindow::CalculateRewardAndUpdateWindow() {
    const Provider& provider = *Provider::Instance();
    const int levelGold = provider.GetLevelRewardGOLD();
    SetGold(normalRewards, {0, 2, 4}, levelGold / 3);
    SetGold(specialRewards, {0, 2, 6},
            SpecialWheelGold(levelGold, provider.playerLevel, BD::Instance()->GetCampaignLevelCompleteCount()));

    // A sector that no skill is left for repeats the first gold prize.
    constexpr std::array kSkillSectors{3, 7};
    // The draw may return fewer skills than asked for, so the loop goes by what came back.
    const auto skills = DrawSkillOffer(kSkillSectors.size(), Player::Instance());
    for (size_t i = 0; i < kSkillSectors.size(); ++i) {
        LevelRouletteReward& sector = normalRewards.at(kSkillSectors[i]);
        if (i < skills.size()) {
            sector.passiveSkill = skills[i];
            sector.rewardIcon = skills[i]->icon;
        } else {
            // Copies the whole sector with its count, so the gold has to be set before this loop.
            sector = normalRewards[0];
        }
    }

    // Drawn last, when counts, skills and icons are final.
    ShowWheelSectors(*normalRewardsPanel, normalRewards);
    ShowWheelSectors(*specialRewardsPanel, specialRewards);
}

// The button itself is the lock against a second spin: Spin hides it, and SwitchRoulette shows it
// again for the other wheel.
bool LevelRouletteWindow::CanSpin() const {
    return At("ButtonSPIN").IsActiveInTree();
}

void LevelRouletteWindow::ButtonSpin() {
    if (!CanSpin()) return;
    if (_isNormal)
        Run(Spin());
    else
        OfferRewardForAd(
            *this, [this] { StartAdsSpin(); }, /*usesLeft=*/1, AdRequest::InterstitialFirst);
}

void LevelRouletteWindow::StartAdsSpin() {
    // The advertisement ends some time after the tap, so the button is checked again. A spin that
    // can't start uses up no daily spin.
    if (!CanSpin()) return;
    Run(Spin());
    Provider& provider = *Provider::Instance();
    --provider.dailyLevelRoulette;
    provider.AddWatchedAds();
    CollectAnalytics::Instance()->LogEvent("Spin_Level_Roulette_For_Ad");
}

Routine LevelRouletteWindow::Spin() {
    SetActive("ButtonSPIN", false);
    // Without this the window could be closed in the middle of a spin.
    SetActive("ButtonCLOSE", false);
    audioSource->PlayOneShot(spinSound);
    co_await SpinWheel(backRoulette);
    // prizePlace must be set by now, because EndSpin reads it at once.
    EndSpin();
}

void LevelRouletteWindow::EndSpin() {
    Log::Info("Prize place: {}", prizePlace);
    ShowWheelPrize(*rewardPanel, Sectors().at(prizePlace));
    audioSource->PlayOneShot(rewardSound);
}

void LevelRouletteWindow::GetReward() {
    // The panel is hidden before the prize is given, so a second tap finds it inactive and gives
    // nothing.
    if (!rewardPanel->IsActive()) return;
    rewardPanel->Hide();
    Sectors().at(prizePlace).GiveRewardToPlayer();
    // The richer wheel follows the free spin while daily spins remain. After the spin on the
    // richer wheel, the window closes even if some are left.
    if (_isNormal && Provider::Instance()->dailyLevelRoulette > 0)
        Require<Animation>().Play("SwitchRoulette");
    else
        HideWindow();
    CountWheelSpin();
}

void LevelRouletteWindow::SwitchRoulette() {
    // The first spin left the wheel turned, so the second starts from the rest position.
    backRoulette->localRotation = kNoRotation;
    SetText("ButtonSPIN/ADS/_adsCount",
            fmt::format("{}: {}", VELMLocalizator::GetText(kSpinsLeftText), Provider::Instance()->dailyLevelRoulette));
    for (const char* button : {"ButtonSPIN/ADS", "ButtonSPIN", "ButtonCLOSE"}) SetActive(button, true);
    normalRewardsPanel->Hide();
    specialRewardsPanel->Show();
    // From here Sectors() returns the richer prizes and ButtonSpin asks for an advertisement. The
    // free prize must have been paid before this, as GetReward does ahead of the clip.
    _isNormal = false;
}

}  // namespace merinth
