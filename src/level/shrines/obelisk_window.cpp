/*
 * Offers a shrine's bonus in a smaller free form or in full for an advertisement. ShowWindow keeps
 * the shrine and opens the panel for its type, and the four bonus operations end in GiveAttack or
 * GiveShield, which apply the bonus and close the window. The reference to the shrine also marks
 * the offer as open: HideWindow empties it, and without it no bonus is given.
 */
#include "level/shrines/obelisk_window.h"

#include "combat/hero/player.h"
#include "engine/animation/animation.h"
#include "engine/core/text.h"
#include "engine/scene/declare.h"
#include "engine/ui/slider.h"
#include "level/interface/gauge.h"
#include "level/interface/move_area.h"
#include "level/interface/ui.h"
#include "level/shrines/obelisk.h"
#include "state/ads/reward_offer.h"
#include "state/player/provider.h"
#include "toolkit/analytics/collect_analytics.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {
namespace {

constexpr int kRestoreShieldText = 279, kGainShieldText = 293;
/// What the full bonus gives to a hero who has no shield.
constexpr float kNewShield = 40;

}  // namespace

COMPONENT(ObeliskWindow, Widget) {
    OPERATIONS(ShowWindow, HideWindow, SetGamePause, ATTACKGetStandartBonus, ATTACKGetAdsBonus,
               RECOVER_ASTRALGetStandartBonus, RECOVER_ASTRALGetAdsBonus);
}

void ObeliskWindow::ShowWindow(Ref<Obelisk> shrine) {
    obelisk = shrine;
    UI::Instance()->moveArea->ClearInput();
    GetNode().Show();
    if (obelisk->type == Obelisk::Type::Attack) {
        SetActive("ATTACK", true);
        Require<Animation>().Play("ShowObeliskWindowATTACK");
    } else if (obelisk->type == Obelisk::Type::RecoverAstralShield) {
        ShowShieldOffer();
        Require<Animation>().Play("ShowObeliskWindowRECOVER_ASTRAL");
    }
}

void ObeliskWindow::ShowShieldOffer() {
    const Player& hero = *Player::Instance();
    const float maximum = hero.GetMaxAstralShield();
    Node& panel = At("RECOVER_ASTRAL");
    ShowGauge(panel.At("AstralShieldSlider").Require<Slider>(), Ratio(hero.astralShield, maximum),
              FloatText(hero.astralShield) + " / " + FloatText(maximum));

    // A maximum of zero means that the hero has no shield, so the offer is to gain one. Such a
    // hero reads 20 and 40, while one with a maximum of 30 reads 15 and 30.
    const std::string offer = VELMLocalizator::GetText(maximum != 0 ? kRestoreShieldText : kGainShieldText);
    const float full = maximum != 0 ? maximum : kNewShield;
    SetText(panel, "Standart/Descr", fmt::format("{} {}", offer, CutToInt(full / 2)));
    SetText(panel, "Ads/Descr", fmt::format("{} {}", offer, FloatText(full)));
    panel.Show();
}

// Stops scaled time until HideWindow sets it back to 1, so the window has to be left through
// HideWindow.
void ObeliskWindow::SetGamePause() {
    Time::SetScale(0);
}

void ObeliskWindow::HideWindow() {
    Time::SetScale(1);
    GetNode().Hide();
    SetActive("ATTACK", false);
    SetActive("RECOVER_ASTRAL", false);
    // The reference is emptied before the effect plays, so closing again doesn't repeat it.
    if (obelisk) std::exchange(obelisk, {})->PlayUseEffect();
}

void ObeliskWindow::ATTACKGetStandartBonus() {
    GiveAttack(10);
}
void ObeliskWindow::RECOVER_ASTRALGetStandartBonus() {
    GiveShield(0.5f);
}

void ObeliskWindow::ATTACKGetAdsBonus() {
    GiveForAd([this] { GiveAttack(25); }, "Get_Obelisk_Power_For_Ad");
}

void ObeliskWindow::RECOVER_ASTRALGetAdsBonus() {
    GiveForAd([this] { GiveShield(1); }, "Get_Obelisk_RecoverAstral_For_Ad");
}

void ObeliskWindow::GiveForAd(std::function<void()> bonus, std::string analyticsEvent) {
    // The bonus and the event's name are captured by value, because the reward may come after this
    // call has returned.
    OfferRewardForAd(*this, [this, bonus, analyticsEvent] {
        // The window may have closed in the meantime. Then neither the bonus nor the watched
        // advertisement is counted.
        if (!obelisk) return;
        bonus();
        Provider::Instance()->AddWatchedAds();
        CollectAnalytics::Instance()->LogEvent(analyticsEvent);
    });
}

void ObeliskWindow::GiveAttack(int percent) {
    if (!obelisk) return;
    Player& hero = *Player::Instance();
    // The share is taken from the base power and its fraction is dropped: 25 percent of 50 adds
    // 12. Earlier bonuses are not part of the base, so they add up without compounding.
    hero.bonusSwordPower += CutToInt(hero.swordPower * percent / 100);
    hero.bonusBowPower += CutToInt(hero.bowPower * percent / 100);
    // The percentage is part of the node's name, so a new value needs a buff node of its own.
    UI::Instance()->characterLevelSlider->SetActive(fmt::format("BUFFS/ObeliskPower{}", percent), true);
    HideWindow();
}

void ObeliskWindow::GiveShield(float share) {
    if (!obelisk) return;
    Player& hero = *Player::Instance();
    // Read before the maximum is raised below, which could change the answer.
    const bool hasShield = hero.GetMaxAstralShield() != 0;
    const float amount = share * (hasShield ? hero.GetMaxAstralShield() : kNewShield);
    // A hero without a shield gets a maximum as large as the amount: 20 for half, 40 for the full
    // bonus. An existing maximum stays, and half of 30 restores 15.
    if (!hasShield) hero.maxAstralShield += amount;
    hero.RestoreAstralShield(amount);
    hero.SetActive("[OTHER]/RecoverAstralShieldFX", true);
    // Closing empties the reference, so a second tap gives nothing more.
    HideWindow();
}

}  // namespace merinth
