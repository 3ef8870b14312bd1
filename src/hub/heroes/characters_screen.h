#pragma once

#include "hub/heroes/stat_block.h"
#include "hub/shell/hub_screen.h"

namespace merinth {

class HubCharacterUpgradePanel;

/// The roster: choosing the hero to play, and buying the others.
class CharactersScreen : public HubScreen, public HeroSheet, public Singleton<CharactersScreen> {
public:
    void ShowScreen() override;
    void HideScreen() override;
    void SelectCharacter(const std::string& charName);
    void ApplyCharacter();
    void BuyCharacter();
    void ShowUpgradeWindow();

    /// A row for each hero, named like them.
    Ref<Node> charsContent;
    Ref<Node> charSkillsPanel, skillInfoPanel, skillFab;
    Ref<Node> alreadyUseNotification, buttonApply, buttonBuy;
    Ref<HubCharacterUpgradePanel> upgradePanel;

private:
    PlayerCharacter& Selected() const;
    void UpdateRows() const;
    void UpdateSkills() const;
    void UpdateButtons() const;

    Ref<Node> _selectedCharPanel;
};

/// Tells the analytics who is played, and at what level.
void ReportActiveHero();

}  // namespace merinth
