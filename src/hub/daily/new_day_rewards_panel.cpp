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
    if (reward.item->ident == "gold")
        reward.rewardCount =
            50 * catalogue.GetCampaignLevelCompleteCount() + 150 * Provider::Instance()->playerLevel + 100;
    return {reward.item, reward.rewardCount, 0};
}

struct Producer {
    bool IsDue() const {
        return VillageEngine::Instance()->CheckBuildingLevel(building, 0) && !(*Provider::Instance().*isTaken);
    }

    const char* building;
    const char* row;
    bool DailyLimits::*isTaken;
    ItemReward (*yield)();
};

constexpr Producer kProducers[] = {{"hunter", "Hunter", &DailyLimits::hunterRewardGet, CalculateHunterReward},
                                   {"wizard", "Wizard", &DailyLimits::wizardRewardGet, CalculateWizardReward},
                                   {"mill", "Mill", &DailyLimits::millRewardGet, CalculateMillReward}};

}  // namespace

COMPONENT(NewDayRewardsPanel, Component) {
    FIELDS(listContainer);
    OPERATIONS(OfferRewards, HidePanel);
}

bool NewDayRewardsPanel::NeedShowPanel() const {
    return std::ranges::any_of(kProducers, &Producer::IsDue);
}

void NewDayRewardsPanel::OfferRewards() {
    if (NeedShowPanel()) ShowPanel();
}

void NewDayRewardsPanel::ShowPanel() {
    float& height = At("Window").Require<RectTransform>().size.y;
    height = kEmptyHeight;
    for (const Producer& producer : kProducers) {
        Node& row = listContainer->At(producer.row);
        row.SetActive(producer.IsDue());
        if (!row.IsActive()) continue;
        height += kRowHeight;
        FillRewardTile(row.At("SLOTS").Child(0), PayReward(producer.yield()));
        *Provider::Instance().*producer.isTaken = true;
    }
    GetNode().Show();
}

void NewDayRewardsPanel::HidePanel() {
    SaveGameModule::Instance()->SaveGame();
    GetNode().Hide();
}

}  // namespace merinth
