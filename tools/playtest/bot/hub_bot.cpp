/*
 * Plays the village between levels through the same buttons as a player: it claims greetings,
 * spends gold, builds, and starts a level or an event. Arrive must bring the hub to rest before
 * the other steps, whose taps expect no window in the way. Choices such as which piece to wear are
 * read from the game's state, and then carried out by taps. The steps end on the screen they began
 * from, so that they can follow one another.
 */
#include "playtest/bot/hub_bot.h"

#include "hub/equipment/hub_slots.h"
#include "hub/events/pre_start_event.h"
#include "hub/shell/hub_ui.h"
#include "playtest/lookup.h"
#include "state/catalogue/bd.h"
#include "state/catalogue/level_bd.h"
#include "state/heroes/character_data.h"
#include "state/heroes/player_character.h"
#include "state/items/bag.h"
#include "state/items/equip_item.h"
#include "state/items/equipment.h"
#include "state/player/provider.h"
#include "state/village/village_engine.h"

namespace merinth {
namespace {

/// Longer than any pause in the greetings; a building takes the longest to rise.
constexpr float kQuiet = 1.2f, kGlance = 0.2f;
// Seconds that the game is left closed while energy refills.
constexpr float kBreak = 2 * 60 * 60;

constexpr std::string_view kGreetingButtons[] = {"REWARD/Window/ButtonClaim",
                                                 "LEVEL_UP/Window/ButtonClaim",
                                                 "ADS_BONUS/Window/ButtonClaim",
                                                 "NEW_DAY/Window/ButtonClose",
                                                 "Ask/Window/ButtonClose",
                                                 "Page0/ButtonContinue",
                                                 "Page1/ButtonContinue",
                                                 "Page2/ButtonContinue",
                                                 "Page2/ButtonBuildings",
                                                 "Page2/ButtonFlag",
                                                 "Page2/ButtonBuy",
                                                 "Page2/ButtonContinue2",
                                                 "Page2/ButtonEnd"};

using Slot = GameItem::EquipSlot;
/// Where gold goes first.
constexpr Slot kSlots[] = {Slot::Sword,  Slot::Armor, Slot::Bow,     Slot::Belt,
                           Slot::Shield, Slot::Ring,  Slot::Pendant, Slot::Arrow};

/// The piece's main value before enchanting, which a player expects to make up.
float Promise(const GameItem& item) {
    // A base of 10 with a bonus of 2 a grade gives 10 + 2 * 3 = 16 at grade 3. The enchantment is
    // left out, or a worn piece would keep its place only because gold was spent on it.
    const EquipItem& piece = item.Require<EquipItem>();
    return piece.attributeValue + piece.attributeGradeBonus * item.grade;
}

// A piece must promise strictly more than the worn one, so equals are not swapped. For an empty
// slot the bar is 0. The result is empty when nothing in the bag is better.
Ref<GameItem> BetterPiece(Slot slot) {
    Ref<GameItem> best;
    const Ref<GameItem> worn = Equipment::Instance()->GetItemInEquipSlot(slot);
    float promise = worn ? Promise(*worn) : 0;
    for (const Ref<Node>& section : {Bag::Instance()->weaponsSection, Bag::Instance()->armorSection})
        for (const Ref<GameItem>& item : section->ChildrenWith<GameItem>())
            if (item->equipSlot == slot && Promise(*item) > promise) promise = Promise(*(best = item));
    return best;
}

/// The worn piece whose next enchantment is the cheapest, weapons and armour counting for more.
Ref<EquipItem> NextToEnchant() {
    Ref<EquipItem> next;
    int lowest = INT_MAX;
    // The price is multiplied by the slot's rank, from 2 for the sword to 9 for arrows. A sword at
    // 400 counts as 800 and goes before armour at 300, which counts as 900.
    for (int rank = 2; const Slot slot : kSlots) {
        const Ref<GameItem> worn = Equipment::Instance()->GetItemInEquipSlot(slot);
        const Ref<EquipItem> piece = worn ? worn->Get<EquipItem>() : nullptr;
        // The rank moves on even past an empty slot, so each slot keeps its weight whatever is
        // worn. Equal products go to the earlier slot.
        const int weight = rank++;
        if (!piece || !piece->CanImprove() || piece->GetRequiredGoldForEnchant() * weight >= lowest) continue;
        lowest = piece->GetRequiredGoldForEnchant() * weight;
        next = piece;
    }
    return next;
}

// The tiles exist as part of the equipment screen, so that screen has to be open. A missing tile
// is an error, since the piece was just found in the bag.
Ref<Node> TileOf(const GameItem& item) {
    for (const char* grid : {"Weapons", "Armors"})
        for (const Ref<HubBagSlot>& tile : FindNode(grid).ChildrenWith<HubBagSlot>())
            if (tile->item.Get() == &item) return tile->GetNode();
    throw Failure("the bag does not show {}", item.ident);
}

// Gold and runes must both suffice, so the training screen is not opened for nothing.
bool CanTrainHero() {
    const PlayerCharacter& hero = *CharacterData::Instance()->model;
    return VillageEngine::Instance()->CheckBuildingLevel("training_camp", 0) &&
           Bag::Instance()->gold >= hero.GetGoldCountForLevelImprove() &&
           Bag::Instance()->GetItemCount("heroRune") >= hero.GetRunesCountForLevelImprove();
}

}  // namespace

void HubBot::Arrive() {
    session.UntilScene("Hub");
    float quiet = 0;
    session.Until("the hub is at rest", [&] {
        // The wait is inside the condition, so each look comes a moment after the last and the
        // quiet time adds up in steps of 0.2 seconds.
        session.Wait(kGlance);
        // At most one button is tapped in a look, as the search stops at the first that is shown.
        // Windows opened by that tap are met at the next look.
        const bool hasTapped =
            std::ranges::any_of(kGreetingButtons, [&](std::string_view path) { return session.TapIfShown(path); });
        // A tap, or anything that keeps PLAY from being tapped, starts the count again. Only more
        // than 1.2 unbroken seconds count as rest, because greetings follow one another with gaps.
        quiet = hasTapped || !WhyNotTappable(FindNode("ButtonPLAY")).empty() ? 0 : quiet + kGlance;
        return quiet > kQuiet;
    });
}

void HubBot::Spend() {
    if (session.TapIfShown("MENU/ButtonEQUIP")) {
        // Dressing comes before enchanting, so that gold goes into the pieces that will stay on.
        Dress();
        Enchant();
        session.Tap("MENU/ButtonCAMPAIGN");
    }
    TrainHero();
    if (session.TapIfShown("MENU/ButtonTALENTS")) LearnTalents();
    // Ends on the campaign page, where Start finds its button.
    session.Tap("MENU/ButtonCAMPAIGN");
}

void HubBot::Dress() {
    for (const Slot slot : kSlots) {
        // Chosen inside the loop, after the earlier swaps, so that it goes by what is worn by
        // then.
        const Ref<GameItem> item = BetterPiece(slot);
        if (!item) continue;
        session.Tap(TileOf(*item));
        session.Tap("BUTTONS/ButtonEQUIP");
    }
}

void HubBot::Enchant() {
    // Each turn chooses again, as a raised piece has a new price. The loop ends when no worn piece
    // can be improved.
    while (const Ref<EquipItem> piece = NextToEnchant()) {
        const int before = piece->enchant;
        session.Tap("Worn/" + ToText(piece->Require<GameItem>().equipSlot));
        session.Tap("ButtonIMPROVE");
        session.Tap("ItemInfo/Window/ButtonClose");
        // Without a change the same piece would be chosen for ever, so a tap that did nothing
        // stops the run.
        if (piece->enchant == before) throw Failure("{} was not enchanted", piece->GetNode().name);
    }
}

void HubBot::TrainHero() {
    if (!CanTrainHero()) return;
    session.Tap("ButtonCharacters");
    session.Tap("ButtonTraining");
    while (CanTrainHero() && session.TapIfShown("Buttons/ButtonUpgrade")) session.Wait(kGlance);
    // Two screens were opened, so two are closed, the inner one first.
    session.Tap("Training/Header/ButtonBack");
    session.Tap("CHARACTERS/Header/ButtonBack");
}

void HubBot::LearnTalents() {
    // The marker on the tab tells whether a talent can be bought, and each purchase has to lower
    // it for the loop to end.
    while (Hub().MarkerCountOf("TALENTS") > 0) {
        session.Tap("Window/ButtonUpgrade");
        // This second button is not shown for every upgrade.
        if (IsShown("ButtonUPGRADE_GOLD")) session.Tap("ButtonUPGRADE_GOLD");
        session.UntilVisible("Success/ButtonContinue");
        session.Tap("Success/ButtonContinue");
    }
}

// Puts up at most one building in a visit, and does nothing while the village has no button.
void HubBot::Build() {
    if (!session.TapIfShown("ButtonVillage")) return;
    session.Tap("CurrBuildingPanel/ButtonBuildings");
    // ShownNode looks once and does not wait, so the list gets a frame to appear.
    session.Frame();
    // The training camp goes first because TrainHero depends on it; after that any building on
    // offer will do.
    Ref<Node> offer = ShownNode("training_camp/Notification/BuildText");
    if (!offer) offer = ShownNode("Notification/BuildText");
    if (offer) {
        // From the text, the first parent is the notification and the second the building's own
        // entry, which is what takes the tap.
        session.Tap(offer->Parent()->Parent());
        session.Tap("BuyPanel/Window/ButtonCONFIRM");
        session.UntilVisible("CurrBuildingPanel");
    } else {
        // With nothing to buy the list is still open and would cover the way back.
        session.Tap("BuildingsList/Panel/ButtonClose");
    }
    session.Tap("VILLAGE/Header/ButtonBack");
}

// Each turn leaves the game and comes back two hours later, until there is enough energy. The
// restart builds the hub anew, so nodes found before this call must not be used after it, and new
// greetings have to be cleared by Arrive.
void HubBot::WaitForEnergy(int energy) {
    while (Provider::Instance()->energy < energy) {
        session.SetFocus(false);
        session.Restart(kBreak);
        session.Boot();
        Arrive();
    }
}

void HubBot::Start(std::string_view levelName, Difficult difficulty) {
    WaitForEnergy(BD::Instance()->GetGameLevel(levelName)->energy);
    // Looked up again rather than kept from the line before, because waiting for energy may have
    // restarted the game.
    const LevelBD& level = *BD::Instance()->GetGameLevel(levelName);
    const std::string& act = level.GetNode().Parent()->name;
    session.Tap("ButtonPLAY");
    session.Tap("Content/" + act);
    session.Tap(fmt::format("Maps/{}/{}", act, levelName));
    // Bonus levels have a start window of their own, without a choice of difficulty.
    if (level.levelType == LevelType::Bonus) {
        session.Tap("PuzzlePreStart/Back/ButtonSTART");
    } else {
        session.Tap("PreStart/Back/Button" + ToText(difficulty));
        session.Tap("PreStart/Back/ButtonSTART");
        // A level already completed at this difficulty asks whether to repeat it.
        if (level.IsComplete(difficulty)) session.Tap("Repeat/ButtonConfirm");
    }
    session.UntilScene(level.LevelSceneName);
}

// True once the event's scene has been reached, and false when events are closed or neither event
// can be played.
bool HubBot::StartEvent(Difficult difficulty) {
    if (IsShown("ButtonEVENTS/STOP")) return false;
    WaitForEnergy(PreStartEvent::kLeastEnergy);
    session.Tap("MENU/ButtonEVENTS");
    session.Wait(kGlance);
    session.TapIfShown("NewContract/Window/ButtonOK");
    std::string scene;
    // The gold mine is preferred whenever it does not ask for a building. It has no difficulty to
    // choose, so the argument matters only for the cemetery.
    if (!IsShown("GoldMine/Panel/RequiredBuildingNotification")) {
        session.Tap("GoldMine/Panel/ButtonSTART");
        session.Tap("PreStartGoldMine/Back/ButtonSTART");
        scene = "GoldMine";
    } else if (IsShown("Cemetery/Panel")) {
        session.Tap("Cemetery/Panel/ButtonSTART");
        session.Tap("PreStartCemetery/Back/Button" + ToText(difficulty));
        session.Tap("PreStartCemetery/Back/ButtonSTART");
        scene = "Cemetery";
    } else {
        // Goes back to the campaign page, so that the caller can start a level instead.
        session.Tap("MENU/ButtonCAMPAIGN");
        return false;
    }
    session.UntilScene(scene);
    return true;
}

}  // namespace merinth
