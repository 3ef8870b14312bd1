/*
 * Lets the player open one booster at a time and buy it with diamonds. Select is the one place
 * that redraws the three buttons, so opening, closing and buying all end there. What has been
 * bought is kept in Provider's flags, and the panel itself remembers only which booster is open.
 */
#include "engine/scene/declare.h"
#include "engine/ui/widget.h"
#include "hub/shell/price_row.h"
#include "state/catalogue/level_bd.h"
#include "state/items/bag.h"
#include "state/player/provider.h"
#include "state/save/save_game_module.h"
#include "state/village/village_engine.h"

namespace merinth {

/// Sells the boosters that last for one level. Its first three children are health, power and evasion.
class BoosterPanel : public Widget {
public:
    void ClickOnBooster(int targetBooster);
    void ActivateBooster(int booster);

    Sprite activeBoosterSprite;

private:
    static constexpr int kNone = -1;

    void OnEnable() override;
    void Select(int booster);
    void ShowRequirement();

    int _booster = kNone;
};

COMPONENT(BoosterPanel, Widget) {
    FIELDS(activeBoosterSprite);
    OPERATIONS(ClickOnBooster, ActivateBooster);
}

namespace {

constexpr int kPrice = 30;
constexpr std::array kFlags{&Provider::boosterHealth, &Provider::boosterPower, &Provider::boosterEvasion};

bool& IsBought(int booster) {
    // Returns a reference, so ActivateBooster can also write through it. An index outside 0 to 2,
    // kNone included, makes at() throw.
    return *Provider::Instance().*kFlags.at(booster);
}

}  // namespace

void BoosterPanel::ClickOnBooster(int targetBooster) {
    // A second click on the open booster closes it, and a click on a bought one closes whichever
    // is open.
    Select(targetBooster == _booster || IsBought(targetBooster) ? kNone : targetBooster);
}

void BoosterPanel::ActivateBooster(int booster) {
    if (IsBought(booster) || Bag::Instance()->diamonds < kPrice) return;
    // The flag and the diamonds change before Select, which draws from both, and the save comes
    // last so that it holds the finished purchase.
    IsBought(booster) = true;
    Bag::Instance()->RemoveDiamonds(kPrice);
    Select(kNone);
    SaveGameModule::Instance()->SaveGame();
}

void BoosterPanel::OnEnable() {
    Select(kNone);
    ShowRequirement();
}

void BoosterPanel::Select(int booster) {
    _booster = booster;
    for (int i = 0; i < std::ssize(kFlags); ++i) {
        // Relies on the children standing in the order of kFlags. With kNone no index matches, so
        // every outline and info box is hidden.
        const Node& button = GetNode().Child(i);
        button.At("Outline").SetActive(i == booster);
        button.At("Info").SetActive(i == booster);
        button.At("PricePanel").SetActive(!IsBought(i));
        for (const char* price : {"PricePanel/_count", "Info/ButtonBuy/_price"})
            ShowPrice(button, price, kPrice, Bag::Instance()->diamonds);
        if (IsBought(i)) SetSprite(button, ".", activeBoosterSprite);
    }
}

void BoosterPanel::ShowRequirement() {
    const VillageEngine& village = *VillageEngine::Instance();
    const bool needsGarden = !village.CheckBuildingLevel("garden", 0);
    // At most one requirement shows: without the garden only that one is asked for, and the
    // upgrade matters only on a boss level.
    const bool needsUpgrade = !needsGarden && Provider::Instance()->targetLevel->isBossLevel &&
                              !village.CheckBuildingUpgrade("garden", "boss_boosters");
    SetActive("Required", needsGarden || needsUpgrade);
    SetActive("Required/RequiredGarden", needsGarden);
    SetActive("Required/RequiredUpgrade", needsUpgrade);
}

}  // namespace merinth
