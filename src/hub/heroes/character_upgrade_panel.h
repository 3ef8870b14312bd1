#pragma once

#include "engine/ui/widget.h"
#include "hub/heroes/stat_block.h"

namespace merinth {

class GameItem;

/// Raises an owned hero a level at a time, for gold and runes, once the training camp stands.
class HubCharacterUpgradePanel : public Widget, public HeroSheet {
public:
    void Show(PlayerCharacter& targetCharacter);
    void Hide();
    void ImproveHero();

    /// A child for each perk, in their order.
    Ref<Node> bonusesContent;
    Ref<Node> requiredPanel, buttonsPanel;
    Ref<GameItem> itemGold, itemHeroRune;
    Ref<PlayerCharacter> character;

private:
    bool CanImprove() const;
    void UpdateMainInfo() const;
    void UpdateBonusesSection() const;
    void StartUpgradeStatsFX() const;
    void StartUnlockPerkFX(int index) const;
};

}  // namespace merinth
