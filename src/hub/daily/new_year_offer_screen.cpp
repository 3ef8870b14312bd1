/*
 * Shows a gift or a note that it was taken, depending on a custom variable kept by Provider. A
 * click marks the gift as taken, pays it, saves and redraws.
 */
#include "engine/scene/declare.h"
#include "hub/shell/deals.h"
#include "hub/shell/hub_ui.h"
#include "hub/shell/panel_screen.h"
#include "state/items/item_reward.h"
#include "state/player/provider.h"
#include "state/save/save_game_module.h"

namespace merinth {

/// The seasonal gift, which can be taken once.
class NewYearOfferScreen : public PanelScreen {
public:
    void UpdateScreen() override {
        content->At("FreeGift").SetActive(!IsTaken());
        content->At("Taken").SetActive(IsTaken());
    }

    void ClickGetFreeGift() {
        // A second click ends here, since the variable is set before the payment.
        if (IsTaken()) return;
        Provider::Instance()->SetCustomVariableValue(kTakenVariable, 1);
        Hub().universalRewardPopup->Show(PayRewards(gift));
        SaveGameModule::Instance()->SaveGame();
        UpdateScreen();
    }

    Ref<Node> content;
    std::vector<ItemReward> gift;

private:
    // This key is what remembers the gift: under another key it would count as not taken.
    static constexpr const char* kTakenVariable = "new_year_2026_free_gift_get";

    static bool IsTaken() { return Provider::Instance()->GetCustomVariableValue(kTakenVariable) == 1; }
};

COMPONENT(NewYearOfferScreen, HubScreen) {
    FIELDS(content, gift);
    OPERATIONS(ClickGetFreeGift);
}

}  // namespace merinth
