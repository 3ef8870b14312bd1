/*
 * Shows the roster, previews a hero's figures, skills and avatar, and changes which hero is played
 * or owned. SelectCharacter stores the chosen row, and Selected() finds the hero again from that
 * row's name, so buttons, purchase and upgrade act on the same hero. The hero in play is kept
 * apart, in CharacterData, and ApplyCharacter sets it; a purchase ends by going through that
 * method too. A row has to be selected before Selected() is used, which ShowScreen sees to by
 * starting with the hero in play.
 */
#include "hub/heroes/characters_screen.h"

#include "combat/skills/passive_skill.h"
#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/scene/declare.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "hub/heroes/character_upgrade_panel.h"
#include "hub/shell/hub_ui.h"
#include "state/catalogue/bd.h"
#include "state/heroes/character_data.h"
#include "state/heroes/player_character.h"
#include "state/items/bag.h"
#include "state/save/save_game_module.h"
#include "toolkit/analytics/collect_analytics.h"

namespace merinth {

/// The icon of one of a hero's skills. It opens the skill's description.
class HubCharacterPassiveSkill : public Button {
public:
    // The icons share one panel, so it is filled before it is shown and does not open with the
    // former skill's text.
    void Click() override {
        Button::Click();
        Node& panel = *CharactersScreen::Instance()->skillInfoPanel;
        SetText(panel, "Window/Name", skill->GetName());
        SetSprite(panel, "Window/Frame/Icon", skill->icon);
        SetText(panel, "Window/DescrPanel/Text", skill->GetDescr());
        panel.Show();
    }

    Ref<PassiveSkill> skill;
};

COMPONENT(HubCharacterPassiveSkill, Button) {
    FIELDS(skill);
}

COMPONENT(CharactersScreen, HubScreen) {
    FIELDS(charsContent, charNameText, charLevelText, health, astralShield, swordAttack, bowAttack, defence, evasion,
           critChance, critDamage, charSkillsPanel, skillInfoPanel, skillFab, alreadyUseNotification, buttonApply,
           buttonBuy, upgradePanel);
    OPERATIONS(SelectCharacter, ApplyCharacter, BuyCharacter, ShowUpgradeWindow);
}

namespace {

PlayerCharacter& ActiveHero() {
    return *CharacterData::Instance()->model;
}

// A row and its hero are joined by node name alone; renaming one without the other breaks the
// lookup.
PlayerCharacter& HeroOf(const Node& row) {
    return BD::Instance()->charactersContainer->At(row.name).Require<PlayerCharacter>();
}

void ShadeAvatar(float alpha) {
    Hub().playerModelForAvatar->At("Camera").Require<Camera>().background = {0, 0, 0, alpha};
}

}  // namespace

void CharactersScreen::ShowScreen() {
    // Each visit starts from the hero in play, not from one that was merely looked at last time.
    SelectCharacter(ActiveHero().GetNode().name);
    ShadeAvatar(0.4f);
    Hub().HideMenu();
    Hub().playerModelForAvatar->Show();
    Hub().playerModelMain->Hide();
    GetNode().Show();
}

void CharactersScreen::HideScreen() {
    ShadeAvatar(0);
    Hub().ShowMenu();
    Hub().playerModelForAvatar->Hide();
    Hub().playerModelMain->Show();
    GetNode().Hide();
    // SelectCharacter gives the avatar to a hero who is only being looked at, so the one in play
    // is put back here. The first test covers hiding the screen before any row was selected, when
    // Selected() has no row to read.
    if (_selectedCharPanel && &Selected() != &ActiveHero()) Hub().SetAvatarModel(ActiveHero());
}

void CharactersScreen::SelectCharacter(const std::string& charName) {
    _selectedCharPanel = charsContent->At(charName);
    Hub().SetAvatarModel(Selected());
    ShowHero(Selected());
    UpdateSkills();
    UpdateRows();
    UpdateButtons();
}

void CharactersScreen::ApplyCharacter() {
    if (!Selected().enable) return;
    // Set before the redraws and the report, which read the hero in play from here, and before the
    // save.
    CharacterData::Instance()->model = Selected();
    UpdateRows();
    UpdateButtons();
    Hub().SetMainModel(Selected());
    SaveGameModule::Instance()->SaveGame();
    ReportActiveHero();
}

// Paid first, so that no save holds the hero without the price.
void CharactersScreen::BuyCharacter() {
    PlayerCharacter& hero = Selected();
    // A repeated call after the purchase stops here and takes no second payment.
    if (hero.enable) return;
    Bag& bag = *Bag::Instance();
    // The price is kept as text, which UpdateButtons prints as it stands; to be compared here it
    // has to be a whole number.
    const int price = ParseInt(hero.price).value();
    if (hero.buyCurrency == PlayerCharacter::BuyCurrency::Gold) {
        // Exactly the price is enough: 500 gold buys a hero for 500. Too little gold opens a
        // popup, while too few diamonds simply end the call.
        if (bag.gold < price) return Hub().ShowGoldPopup();
        bag.RemoveGold(price);
    } else {
        if (bag.diamonds < price) return;
        bag.RemoveDiamonds(price);
    }
    // Must precede ApplyCharacter, which turns away a hero that is not enabled. That call then
    // puts the new hero in play, redraws the lock and the buttons, and saves.
    hero.enable = true;
    ApplyCharacter();
    CollectAnalytics::Instance()->LogEvent("buy_character", "character", hero.GetNode().name,
                                           /*sendImmediately=*/false, CollectAnalytics::CollectType::Infinity);
}

void CharactersScreen::ShowUpgradeWindow() {
    upgradePanel->Show(Selected());
}

PlayerCharacter& CharactersScreen::Selected() const {
    return HeroOf(*_selectedCharPanel);
}

void CharactersScreen::UpdateRows() const {
    for (const Ref<Node>& row : charsContent->Children()) {
        const PlayerCharacter& hero = HeroOf(*row);
        // Heroes are compared by address: a match means the very same object, not an equal name.
        row->At("active").SetActive(&hero == &ActiveHero());
        row->At("Frame").SetActive(&hero == &Selected());
        row->At("Lock").SetActive(!hero.enable);
        SetText(*row, "LevelPanel/_level", fmt::format("{} / {}", hero.currLevel, hero.GetMaxLevel()));
    }
}

void CharactersScreen::UpdateSkills() const {
    Node& icons = charSkillsPanel->At("Content");
    icons.DestroyChildren();
    for (const Ref<Node>& source : Selected().skills) {
        PassiveSkill& skill = source->Require<PassiveSkill>();
        Node& icon = Instantiate(*skillFab, icons);
        icon.Require<HubCharacterPassiveSkill>().skill = skill;
        SetSprite(icon, "Icon", skill.icon);
    }
    // Counted after the loop, so a hero without skills gets the text in place of an empty list.
    icons.SetActive(icons.ChildCount() > 0);
    charSkillsPanel->At("NoSkillsText").SetActive(icons.ChildCount() == 0);
}

void CharactersScreen::UpdateButtons() const {
    const PlayerCharacter& hero = Selected();
    const bool isActive = &hero == &ActiveHero();
    const bool costsGold = hero.buyCurrency == PlayerCharacter::BuyCurrency::Gold;
    // Exactly one of these three shows: an owned hero is either in play or can be applied, and any
    // other can be bought.
    alreadyUseNotification->SetActive(hero.enable && isActive);
    buttonApply->SetActive(hero.enable && !isActive);
    buttonBuy->SetActive(!hero.enable);
    buttonBuy->At("GoldIcon").SetActive(costsGold);
    buttonBuy->At("DiamodnsIcon").SetActive(!costsGold);
    SetText(*buttonBuy, "_price", hero.price);
}

// Reads the hero at the moment of the call, so it has to follow a change of hero. At level 7 the
// value sent ends in "(Lv. 7)".
void ReportActiveHero() {
    CollectAnalytics::Instance()->LogUserCustomAttribute(
        "Curr Hero", fmt::format("{} (Lv. {})", ActiveHero().engName, ActiveHero().currLevel),
        CollectAnalytics::AttributeType::String);
}

}  // namespace merinth
