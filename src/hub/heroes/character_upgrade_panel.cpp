/*
 * Shows one hero's stats, perks and upgrade price, and raises the hero's level for gold and runes.
 * Show sets the hero that every other method works on, so it must come first. ImproveHero pays,
 * raises the level, redraws and then plays effects for what changed. CanImprove decides both
 * whether the button responds and whether the upgrade goes ahead.
 */
#include "hub/heroes/character_upgrade_panel.h"

#include "engine/animation/animation.h"
#include "engine/scene/declare.h"
#include "engine/ui/text.h"
#include "hub/heroes/characters_screen.h"
#include "hub/shell/hub_ui.h"
#include "hub/shell/price_row.h"
#include "state/heroes/character_data.h"
#include "state/heroes/player_character.h"
#include "state/items/bag.h"
#include "state/items/game_item.h"
#include "state/save/save_game_module.h"
#include "state/village/village_engine.h"

namespace merinth {

COMPONENT(HubCharacterUpgradePanel, Widget) {
    FIELDS(charNameText, charLevelText, health, astralShield, swordAttack, bowAttack, defence, evasion, critChance,
           critDamage, bonusesContent, requiredPanel, buttonsPanel, itemGold, itemHeroRune, character);
    OPERATIONS(Hide, ImproveHero);
}

namespace {

bool HasCamp() {
    return VillageEngine::Instance()->CheckBuildingLevel("training_camp", 0);
}

}  // namespace

void HubCharacterUpgradePanel::Show(PlayerCharacter& targetCharacter) {
    character = targetCharacter;
    UpdateMainInfo();
    UpdateBonusesSection();
    GetNode().Show();
}

void HubCharacterUpgradePanel::Hide() {
    // Selects the hero by name on the characters screen, so that screen returns to the one just
    // viewed.
    CharactersScreen::Instance()->SelectCharacter(character->GetNode().name);
    GetNode().Hide();
}

void HubCharacterUpgradePanel::ImproveHero() {
    // Checked again here, so a call that does not come from the enabled button cannot overspend.
    if (!CanImprove()) return;
    PlayerCharacter& hero = *character;
    // Both prices are taken before the level rises, so the player pays what the panel showed and
    // CanImprove tested.
    Bag::Instance()->RemoveGold(hero.GetGoldCountForLevelImprove());
    Bag::Instance()->RemoveItemFromBag(itemHeroRune->ident, hero.GetRunesCountForLevelImprove());
    hero.IncreaseLevel();

    UpdateMainInfo();
    UpdateBonusesSection();
    Hub().UpdateMenuMarkers();
    StartUpgradeStatsFX();
    for (int perk = 0; perk < std::ssize(hero.kPerkLevels); ++perk)
        if (hero.currLevel == hero.kPerkLevels[perk]) StartUnlockPerkFX(perk);
    SaveGameModule::Instance()->SaveGame();
    // Other heroes can be upgraded here too, but only the active one is reported.
    if (CharacterData::Instance()->model.Get() == &hero) ReportActiveHero();
}

bool HubCharacterUpgradePanel::CanImprove() const {
    const Bag& bag = *Bag::Instance();
    const PlayerCharacter& hero = *character;
    // The hero must be owned, the camp built, the level below its maximum and both materials at
    // hand. Having exactly the price is enough.
    return hero.enable && HasCamp() && hero.currLevel < hero.GetMaxLevel() &&
           bag.gold >= hero.GetGoldCountForLevelImprove() &&
           bag.GetItemCount(itemHeroRune->ident) >= hero.GetRunesCountForLevelImprove();
}

void HubCharacterUpgradePanel::UpdateMainInfo() const {
    ShowHero(*character);
    SetSprite("Window/Portrait/Icon", character->portrait);
}

void HubCharacterUpgradePanel::UpdateBonusesSection() const {
    const PlayerCharacter& hero = *character;
    // Perks fill the rows by position, the same index that StartUnlockPerkFX uses.
    for (int i = 0; const UpgradeLevelPerk& perk : hero.perks) {
        const Node& row = bonusesContent->Child(i++);
        SetText(row, "Param", perk.GetPerkDescription());
        row.At("active").SetActive(perk.learned);
        row.At("ForAll").SetActive(perk.forAllHeroes);
    }

    const bool canGrow = hero.currLevel < hero.GetMaxLevel();
    requiredPanel->SetActive(canGrow);
    ShowGoldCost(*requiredPanel, "GoldCount", itemGold->GetName(), hero.GetGoldCountForLevelImprove());
    ShowMaterialCost(*requiredPanel, "ItemCount", *itemHeroRune, hero.GetRunesCountForLevelImprove());

    // At most one of these three shows: buying the hero comes first, then the camp, then the
    // upgrade. An owned hero at the top level, with the camp built, gets none.
    buttonsPanel->At("NeedBuyNotification").SetActive(!hero.enable);
    buttonsPanel->At("RequiredBuildingNotification").SetActive(hero.enable && !HasCamp());
    buttonsPanel->At("ButtonUpgrade").SetActive(hero.enable && HasCamp() && canGrow);
    // Too little gold or too few runes leaves the button visible but unresponsive.
    SetInteractable(*buttonsPanel, "ButtonUpgrade", CanImprove());
}

void HubCharacterUpgradePanel::StartUpgradeStatsFX() const {
    const Values growth = GrowthOf(*character);
    // Growth and labels share one order of stats. The animation sits on the label's parent, and
    // stats that do not grow stay still.
    for (size_t i = 0; i < kStats; ++i)
        if (growth[i] > 0) StatLabels()[i]->GetNode().Parent()->Require<Animation>().Play("UpgradeStatFX");
}

void HubCharacterUpgradePanel::StartUnlockPerkFX(int index) const {
    bonusesContent->Child(index).Require<Animation>().Play();
}

}  // namespace merinth
