/*
 * Fills the hub's event list: standing panels whose locks and rewards follow the village's
 * buildings and the arena's state, and timed contracts kept in the Provider. ShowScreen refreshes
 * both halves. Refreshing the contracts is more than drawing: it drops closed ones, and may draw a
 * new one, which opens a notice, hides the menu and saves the game. HideNewEventsInformer ends
 * that notice and brings the menu back. The contract list is shared with the start panels through
 * FindContract.
 */
#include "hub/events/events_screen.h"

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/declare.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "hub/events/pre_start_event.h"
#include "hub/shell/hub_ui.h"
#include "state/catalogue/bd.h"
#include "state/common.h"
#include "state/events/bd_level_event.h"
#include "state/items/game_item.h"
#include "state/player/provider.h"
#include "state/save/save_game_module.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {

COMPONENT(EventsScreen, HubScreen) {
    FIELDS(regularEventsPanels, specialEventsPanels, newEventsInformer, newEventsTimerText);
    OPERATIONS(UpdateRegularEvents, UpdateSpecialEvents, HideNewEventsInformer);
}

namespace {

// The values index regularEventsPanels, so their order must stay that of the vector.
enum RegularPanel { kArena, kGoldMine, kAstralTower, kQuarry };

// The interval is in seconds, as the timer text reads it: 21600 is 6 hours.
constexpr float kContractTime = 50400, kContractInterval = 21600;
constexpr float kFinishedPanelHeight = 50;
constexpr Color kNoToken = Color::FromRgb(0xff4500);
constexpr int kNextContractText = 232, kArenaLevelNeededText = 418, kNextTokenText = 419;
constexpr const char* kLock = "Panel/RequiredBuildingNotification";

// Tokens empty from the left. With a maximum of 5 and 2 left, spent is 3: icons 0 to 2 lose their
// fill, 3 and 4 keep it, and any icon from 5 on is hidden.
void ShowTokens(const Node& panel, const BdGladiatorEvent& arena) {
    const Provider& provider = *Provider::Instance();
    const int spent = provider.gladiatorAttackTokensMAX - provider.gladiatorAttackTokens;
    for (Ref<Node> icon : panel.At("Panel/Attempts/CONTENT").Children()) {
        icon->SetActive(icon->SiblingIndex() < provider.gladiatorAttackTokensMAX);
        icon->At("IconFrame/IconFill").SetActive(icon->SiblingIndex() >= spent);
    }
    // With no token spent there is nothing to restore, so the line is emptied.
    SetText(panel, "Panel/Attempts/AddNewTokenText",
            spent > 0 ? VELMLocalizator::GetText(kNextTokenText) + " " + arena.GetLeftRestoreTokenTimeText() : "");
    SetColor(panel, "Panel/ButtonSTART/_count", arena.CanStart() ? kWhite : kNoToken);
}

void ShowOpponent(const Node& panel, const GladiatorEnemy& opponent) {
    const float health = Clamp01(Ratio(Provider::Instance()->gladiatorEnemyHP, opponent.hp));
    SetText(panel, "Panel/SliderHP/_bossName", VELMLocalizator::Instance()->Upper(opponent.GetName()));
    SetValue(panel, "Panel/SliderHP", health);
    // The fraction is cut, not rounded, so 99.6 reads as 99% and a wounded opponent does not show
    // as 100%.
    SetText(panel, "Panel/SliderHP/_bossHpPercent", fmt::format("{}%", CutToInt(health * 100)));

    // The slots are fixed children that get reused: those past the last reward are hidden, and the
    // active check keeps the index inside the rewards.
    for (Ref<Node> slot : panel.At("Panel/RewardPanel/CONTENT").Children()) {
        const size_t index = slot->SiblingIndex();
        slot->SetActive(index < opponent.rewards.size());
        if (slot->IsActive()) SetSprite(*slot, "Icon", opponent.rewards[index].item->icon);
    }
}

// Shows either the tokens and the opponent or the lock with the arena level it needs. A finished
// event then overrides both, because the lock and the rest all lie under "Panel".
void UpdateArena(Node& panel) {
    const BdGladiatorEvent& arena = *BD::Instance()->gladiatorEventBD;
    const int opponent = Provider::Instance()->gladiatorEnemy;
    panel.At(kLock).SetActive(!arena.Available());
    if (arena.Available()) {
        ShowTokens(panel, arena);
        ShowOpponent(panel, arena.Opponent(opponent));
    } else {
        // The opponents below arenaLevel1_EnemiesMax belong to arena level 1. If that limit is 10,
        // opponent 9 asks for level "1" and opponent 10 for level "2".
        const char* needed = opponent < arena.arenaLevel1_EnemiesMax ? "1" : "2";
        SetText(panel.At(kLock), "Text",
                VELMLocalizator::Instance()->Upper(
                    ReplaceAll(VELMLocalizator::GetText(kArenaLevelNeededText), "$value", needed)));
    }
    if (!arena.EventFullComplete()) return;
    panel.Require<RectTransform>().size.y = kFinishedPanelHeight;
    panel.At("Panel").Hide();
    panel.At("Complete").Show();
}

}  // namespace

void EventsScreen::ShowScreen() {
    HubScreen::ShowScreen();
    UpdateRegularEvents();
    UpdateSpecialEvents();
    GetNode().Show();
    // Opening the screen counts as having seen the news, so the menu button loses its marker.
    Hub().menuPanel->FindDeep("ButtonEVENTS")->At("Marker").Hide();
}

void EventsScreen::HideScreen() {
    HubScreen::HideScreen();
    GetNode().Hide();
}

// The locks are worked out afresh at each call, so call this again after a building changes.
void EventsScreen::UpdateRegularEvents() {
    UpdateArena(*regularEventsPanels.at(kArena));

    const Node& goldMine = *regularEventsPanels.at(kGoldMine);
    goldMine.At(kLock).SetActive(!IsBuilt("mine_gold"));
    // The gem reward hangs on a building of its own, apart from the one that unlocks the gold
    // mine.
    goldMine.At("Panel/RewardPanel/CONTENT/RewardSlot_Gem").SetActive(IsBuilt("mine_gem"));

    const Node& quarry = *regularEventsPanels.at(kQuarry);
    // Either mine is enough to open the quarry, so it locks only when both are missing. Each
    // reward slot then follows its own mine.
    quarry.At(kLock).SetActive(!IsBuilt("mine_wood") && !IsBuilt("mine_ore"));
    quarry.At("Panel/RewardPanel/CONTENT/RewardSlotWood").SetActive(IsBuilt("mine_wood"));
    quarry.At("Panel/RewardPanel/CONTENT/RewardSlotOre").SetActive(IsBuilt("mine_ore"));
}

void EventsScreen::UpdateSpecialEvents() {
    Provider& provider = *Provider::Instance();
    // Closed contracts go first, so that neither the draw nor the panels below meet them.
    std::erase_if(provider.activeEvents, [](const ActiveEvent& open) { return open.timeToClose <= 0; });
    // The draw comes before the panels are matched, so a new contract shows in this same refresh.
    if (provider.timeToNewEvents <= 0) DrawContract();

    for (Ref<Node> panel : specialEventsPanels) {
        // The pointer leads into activeEvents, which must not change while it is in use.
        const ActiveEvent* open = FindContract(panel->name);
        panel->SetActive(open != nullptr);
        if (open) SetText(*panel, "Panel/ButtonSTART/_time", open->GetLeftTimeText());
    }
    // A timer below zero is shown as zero. Seconds are dropped: 5430 gives "1 h 30 m".
    const std::chrono::hh_mm_ss wait(std::chrono::seconds(std::max(CutToInt(provider.timeToNewEvents), 0)));
    newEventsTimerText->text = fmt::format("{}: {} h {:02} m", VELMLocalizator::GetText(kNextContractText),
                                           wait.hours().count(), wait.minutes().count());
}

void EventsScreen::DrawContract() {
    const auto drawn = Random::PickAmong(BD::Instance()->contractsEventsLevel,
                                         [](Ref<BdLevelEvent> record) { return record->Available(); });
    // With no record available the timer stays at or below zero, so the next refresh tries again.
    if (!drawn) return;
    Provider& provider = *Provider::Instance();
    provider.activeEvents.push_back({*drawn, kContractTime});
    provider.timeToNewEvents = kContractInterval;

    Node& notices = *newEventsInformer->FindDeep("Content");
    // The notices are children named like the records. All are switched off first, so that only
    // the new one shows.
    Common::DisableAllChildsInParent(notices);
    notices.At((*drawn)->GetNode().name).Show();
    newEventsInformer->Show();
    Hub().HideMenu();
    // Saved at once, after both the contract and the new timer are set.
    SaveGameModule::Instance()->SaveGame();
}

void EventsScreen::HideNewEventsInformer() {
    newEventsInformer->Hide();
    Hub().ShowMenu();
}

}  // namespace merinth
