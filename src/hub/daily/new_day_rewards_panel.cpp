/*
 * Pays the daily yields of three village buildings and shows each payment as a row of one window.
 * A constant record per building ties its name to a row, a taken flag in the player's state and a
 * function that works out the yield. Opening the panel resets the window's height, then lets the
 * three sections pay and draw themselves in turn. Drawing and paying are one step, so the flag
 * raised there is what stops a second payment.
 */
#include "hub/daily/new_day_rewards_panel.h"

#include "engine/core/random.h"
#include "engine/scene/declare.h"
#include "engine/ui/rect_transform.h"
#include "hub/shell/item_tile.h"
#include "state/catalogue/bd.h"
#include "state/items/game_item.h"
#include "state/items/item_reward.h"
#include "state/items/items_bd.h"
#include "state/player/provider.h"
#include "state/save/save_game_module.h"
#include "state/village/village_engine.h"

namespace merinth {
namespace {

// The window starts at 150 and grows by 160 for a row that is paid: two due buildings give 150 + 2
// * 160 = 470.
constexpr float kEmptyHeight = 150, kRowHeight = 160;

ItemReward CalculateHunterReward() {
    return AvailableItem{ItemsBD::Instance()->hunterTrophyItem, 10, 20}.Roll();
}
ItemReward CalculateWizardReward() {
    return AvailableItem{ItemsBD::Instance()->randomRecipeItem, 15, 24}.Roll();
}

ItemReward CalculateMillReward() {
    const BD& catalogue = *BD::Instance();
    ItemReward reward = Random::Pick(catalogue.buildingMillRewards).Roll();
    // For gold the rolled count is replaced by one that grows with progress: 4 completed levels at
    // player level 3 give 50 * 4 + 150 * 3 + 100 = 750.
    if (reward.item->ident == "gold")
        reward.rewardCount =
            50 * catalogue.GetCampaignLevelCompleteCount() + 150 * Provider::Instance()->playerLevel + 100;
    return {reward.item, reward.rewardCount, 0};
}

struct Producer {
    bool IsDue() const {
        return VillageEngine::Instance()->CheckBuildingLevel(building, 0) && !(*Provider::Instance().*isTaken);
    }

    /// Pays and shows the yield in its row, which makes the window taller.
    void ShowSection(const Node& window, const Node& rows) const {
        Node& section = rows.At(row);
        // The row's active state keeps the answer of IsDue, which turns false once the flag below
        // is set.
        section.SetActive(IsDue());
        if (!section.IsActive()) return;
        window.Require<RectTransform>().size.y += kRowHeight;
        FillRewardTile(section.At("SLOTS").Child(0), PayReward(yield()));
        *Provider::Instance().*isTaken = true;
    }

    const char* building;
    const char* row;
    // A pointer to the flag, not its value, so the records can be constant while the flag lives in
    // Provider.
    bool DailyLimits::*isTaken;
    ItemReward (*yield)();
};

constexpr Producer kHunter{"hunter", "Hunter", &DailyLimits::hunterRewardGet, CalculateHunterReward};
constexpr Producer kWizard{"wizard", "Wizard", &DailyLimits::wizardRewardGet, CalculateWizardReward};
constexpr Producer kMill{"mill", "Mill", &DailyLimits::millRewardGet, CalculateMillReward};

}  // namespace

COMPONENT(NewDayRewardsPanel, Component) {
    FIELDS(listContainer);
    OPERATIONS(OfferRewards, HidePanel);
}

bool NewDayRewardsPanel::NeedShowPanel() const {
    return kHunter.IsDue() || kWizard.IsDue() || kMill.IsDue();
}

void NewDayRewardsPanel::OfferRewards() {
    if (NeedShowPanel()) ShowPanel();
}

void NewDayRewardsPanel::ShowPanel() {
    // ShowSection adds to this height, so without the reset the window would grow at each opening.
    At("Window").Require<RectTransform>().size.y = kEmptyHeight;
    ShowHunterSection();
    ShowWizardSection();
    ShowMillSection();
    GetNode().Show();
}

void NewDayRewardsPanel::ShowHunterSection() {
    kHunter.ShowSection(At("Window"), *listContainer);
}
void NewDayRewardsPanel::ShowWizardSection() {
    kWizard.ShowSection(At("Window"), *listContainer);
}
void NewDayRewardsPanel::ShowMillSection() {
    kMill.ShowSection(At("Window"), *listContainer);
}

void NewDayRewardsPanel::HidePanel() {
    SaveGameModule::Instance()->SaveGame();
    GetNode().Hide();
}

}  // namespace merinth
