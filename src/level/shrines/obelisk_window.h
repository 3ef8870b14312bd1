#pragma once

#include "engine/ui/widget.h"

namespace merinth {

class Obelisk;

/// An obelisk's offer: a plain bonus, or a larger one for an advertisement.
class ObeliskWindow : public Widget {
public:
    void ShowWindow(Ref<Obelisk> shrine);
    void HideWindow();
    void SetGamePause();

    void ATTACKGetStandartBonus();
    void ATTACKGetAdsBonus();
    void RECOVER_ASTRALGetStandartBonus();
    void RECOVER_ASTRALGetAdsBonus();

private:
    void ShowShieldOffer();
    void GiveAttack(int percent);
    void GiveShield(float share);
    void GiveForAd(std::function<void()> bonus, std::string analyticsEvent);

    /// Empty once its bonus is given.
    Ref<Obelisk> obelisk;
};

}  // namespace merinth
