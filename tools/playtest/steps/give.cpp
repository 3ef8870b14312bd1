/*
 * Puts items into the bag by name, or arranges a late game and saves it; an item is looked up
 * first, so an unknown name fails before the bag changes.
 */
#include "engine/core/text.h"
#include "playtest/late_game.h"
#include "playtest/step.h"
#include "state/items/bag.h"
#include "state/items/equip_item.h"
#include "state/items/game_item.h"
#include "state/items/items_bd.h"
#include "state/save/save_game_module.h"

namespace merinth {
namespace {

const GameItem& ItemNamed(const std::string& ident) {
    const Ref<GameItem> item = ItemsBD::Instance()->FindItem(ident);
    if (!item) throw Failure("there is no item \"{}\"", ident);
    return *item;
}

}  // namespace

STEP("give") {
    const GameItem& item = ItemNamed(arguments.Word());
    Bag::Instance()->AddItemInBag(item, Arguments::Value<int>(arguments.Rest()), /*grade=*/-1);
    session.Frame();
}

STEP("late-game") {
    ArrangeLateGame();
    // Comes last so that the save holds what was just arranged.
    SaveGameModule::Instance()->SaveGame();
}

STEP("give-piece") {
    const GameItem& item = ItemNamed(arguments.Word());
    const int grade = Arguments::Value<int>(arguments.Word());
    // Each word is the enchant of one more piece: `give-piece sword 2 0 5 5` adds three pieces of
    // grade 2, enchanted 0, 5 and 5. With no words nothing is added.
    for (const std::string& enchant : Words(arguments.Rest()))
        Bag::Instance()->AddItemInBag(item, 1, grade).Require<EquipItem>().enchant = Arguments::Value<int>(enchant);
    session.Frame();
}

}  // namespace merinth
