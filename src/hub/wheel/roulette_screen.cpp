/*
 * Runs a prize wheel that is paid for with lottery tickets. A ticket comes from a weekly ad or for
 * diamonds, and both ways end in GiveTicket. ButtonSpin takes the ticket and starts Spin, which
 * waits for the wheel and then lets EndSpin pay the reward at prizePlace. The buttons stay hidden
 * from the press until CloseRewardPanel. UpdateScreen redraws what depends on the tickets, the
 * player's level and the ad timer, so it follows each purchase and spin.
 */
#include "engine/audio/sound.h"
#include "engine/scene/declare.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "hub/shell/hub_ui.h"
#include "hub/shell/panel_screen.h"
#include "level/shrines/level_roulette_reward.h"
#include "level/shrines/roulette_arrow.h"
#include "level/shrines/wheel_spin.h"
#include "state/ads/reward_offer.h"
#include "state/common.h"
#include "state/items/bag.h"
#include "state/items/game_item.h"
#include "state/items/item_reward.h"
#include "state/items/items_bd.h"
#include "state/player/provider.h"
#include "state/save/save_game_module.h"

namespace merinth {

namespace {

constexpr const char* kTicket = "lotteryTicket";
constexpr int kTicketDiamonds = 150;
// Seven days: 7 * 86400 seconds.
constexpr float kSecondsBetweenAdTickets = 604800;

// The stored value is the number of seconds left, not a moment in time, so zero or less means that
// the ticket can be claimed.
bool IsAdTicketDue() {
    return Provider::Instance()->lotteryTickerRestoreTimeAd <= 0;
}

}  // namespace

/// The hub's prize wheel: one ticket a spin.
class RouletteScreen : public PanelScreen, public PrizeWheelWindow {
public:
    void HideScreen() override {
        PanelScreen::HideScreen();
        Hub().UpdateHome();
    }

    void UpdateScreen() override {
        const int tickets = Bag::Instance()->GetItemCount(kTicket);
        ticketCountText->text = std::to_string(tickets);
        SetInteractable(*buttonSpin, ".", tickets > 0);

        // Both gold sectors get the same amount: level 3 gives 3 * 500 + 500 = 2000. It is set
        // before ShowWheelSectors draws the rewards. The list needs at least five entries, or
        // at(4) throws.
        rewards.at(0).count = rewards.at(4).count = Provider::Instance()->playerLevel * 500 + 500;
        ShowWheelSectors(backRoulette->At("REWARDS"), rewards);

        buyPanel->At("Window/Ad/ButtonBuy").SetActive(IsAdTicketDue());
        buyPanel->At("Window/Ad/_timeLeft").SetActive(!IsAdTicketDue());
        marker->SetActive(IsAdTicketDue());
    }

    void ButtonSpin() {
        if (spin || Bag::Instance()->GetItemCount(kTicket) <= 0) return;
        ShowButtons(false);
        Bag::Instance()->RemoveItemFromBag(kTicket, 1);
        UpdateScreen();
        Common::PlaySound(spinSound);
        spin = Run(Spin());
    }

    void CloseRewardPanel() {
        rewardPanel->Hide();
        ShowButtons(true);
    }

    void ShowBuyPanel() {
        UpdateScreen();
        buyPanel->Show();
    }

    void BuyForAds() {
        OfferRewardForAd(
            *this, [this] { SendTicketForAds(); }, IsAdTicketDue());
    }

    void SendTicketForAds() {
        // Asked again because this runs later than the check in BuyForAds, and is also exposed as
        // an operation of its own.
        if (!IsAdTicketDue()) return;
        // The wait starts before GiveTicket, which redraws the ad button from it and saves the
        // game.
        Provider::Instance()->lotteryTickerRestoreTimeAd = kSecondsBetweenAdTickets;
        Provider::Instance()->AddWatchedAds();
        GiveTicket();
    }

    void BuyForDiamonds() {
        // The price is checked before anything is taken: 149 diamonds buy nothing, 150 leave none.
        if (Bag::Instance()->diamonds < kTicketDiamonds || !buyPanel->IsActive()) return;
        Bag::Instance()->RemoveDiamonds(kTicketDiamonds);
        GiveTicket();
    }

    Ref<Node> backRoulette, rewardPanel, buyPanel, buttonSpin, marker;
    /// By sector. Sectors 0 and 4 are gold, whose amount follows the player's level.
    std::vector<LevelRouletteReward> rewards;
    Ref<Text> ticketCountText, timerAdsText;
    Sound spinSound, rewardSound, buyTicketSound;
    int prizePlace = 0;

    const Node& Wheel() const override { return *backRoulette; }
    int SectorCount() const override { return static_cast<int>(rewards.size()); }
    void SetPrizePlace(int sector) override { prizePlace = sector; }

private:
    void Update() override {
        // A timer below zero is shown as zero. 100000 seconds make 1666 whole minutes, shown as 1
        // d 03 h 46 m.
        const int minutes = std::max(CutToInt(Provider::Instance()->lotteryTickerRestoreTimeAd / 60), 0);
        timerAdsText->text = fmt::format("{} d {:02} h {:02} m", minutes / 1440, minutes / 60 % 24, minutes % 60);
    }

    void ShowButtons(bool areShown) const {
        for (const char* button : {"ButtonBUY", "ButtonSPIN", "ButtonCLOSE"}) SetActive(button, areShown);
    }

    Routine Spin() {
        // prizePlace has to be set through SetPrizePlace by the time the wheel stops, as EndSpin
        // reads it at once.
        co_await SpinWheel(backRoulette);
        EndSpin();
    }

    void EndSpin() {
        Log::Info("Prize place: {}", prizePlace);
        // A copy, since the item and icon are replaced below for the panel while the wheel's own
        // list must stay as it is.
        LevelRouletteReward prize = rewards.at(prizePlace);
        if (prize.type == LevelRouletteReward::Type::Item) {
            // The panel shows the item that PayReward hands back, with that item's icon, not the
            // sector's entry.
            prize.gameItem = PayReward(*prize.gameItem, prize.count, prize.itemGrade).value1;
            prize.rewardIcon = prize.gameItem->icon;
        } else {
            prize.GiveRewardToPlayer();
        }
        ShowWheelPrize(*rewardPanel, prize);
        Common::PlaySound(rewardSound);
        CountWheelSpin();
        UpdateScreen();
        // Last, so that the spent ticket, the prize and the counted spin are all in place when the
        // game is saved.
        SaveGameModule::Instance()->SaveGame();
    }

    void GiveTicket() {
        Bag::Instance()->AddItemInBag(*ItemsBD::Instance()->lotteryTicketItem, 1, -1);
        Common::PlaySound(buyTicketSound);
        buyPanel->Hide();
        UpdateScreen();
        SaveGameModule::Instance()->SaveGame();
    }

    RoutineHandle spin;
};

COMPONENT(RouletteScreen, HubScreen) {
    FIELDS(backRoulette, rewardPanel, buyPanel, buttonSpin, marker, rewards, ticketCountText, timerAdsText, spinSound,
           rewardSound, buyTicketSound, prizePlace);
    OPERATIONS(ButtonSpin, CloseRewardPanel, ShowBuyPanel, BuyForAds, SendTicketForAds, BuyForDiamonds);
}

}  // namespace merinth
