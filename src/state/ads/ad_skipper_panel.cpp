#include "state/ads/ad_skipper_panel.h"

#include "engine/scene/declare.h"
#include "engine/ui/text.h"
#include "state/items/bag.h"
#include "state/items/game_item.h"
#include "state/items/items_bd.h"
#include "toolkit/ads/ads_manager.h"
#include "toolkit/analytics/collect_analytics.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {

COMPONENT(AdSkipperPanel, Component) {
    FIELDS(textItemName, textItemCount);
    OPERATIONS(Click_Confirm, Click_Cancel);
}

constexpr int kInTheBagText = 3;

void AdSkipperPanel::ShowAdSkipperPanel(std::function<void()> reward) {
    _actionEvent = std::move(reward);
    const GameItem& skipper = *ItemsBD::Instance()->adSkipperItem;
    textItemName->text = skipper.GetName();
    textItemCount->text =
        fmt::format("{}: {}", VELMLocalizator::GetText(kInTheBagText), Bag::Instance()->GetItemCount(skipper.ident));
    GetNode().Show();
}

void AdSkipperPanel::Click_Confirm() {
    // A second press before the panel is gone finds the offer already taken.
    if (!_actionEvent) return;
    const auto reward = std::exchange(_actionEvent, {});
    GetNode().Hide();
    // The item goes first, so that the save made by the reward no longer holds it.
    Bag::Instance()->RemoveItemFromBag(ItemsBD::Instance()->adSkipperItem->ident, 1);
    reward();
    CollectAnalytics::Instance()->LogEvent("use_ad_skip_scroll");
}

void AdSkipperPanel::Click_Cancel() {
    // Nothing to decline: the offer is already answered, or was never made.
    if (!_actionEvent) return;
    GetNode().Hide();
    AdsManager::Instance()->ShowRewarded(std::exchange(_actionEvent, {}));
}

}  // namespace merinth
