#include "playtest/step.h"
#include "state/items/bag.h"
#include "state/items/game_item.h"
#include "state/items/items_bd.h"

namespace merinth {

STEP("give") {
    const std::string ident = arguments.Word();
    const Ref<GameItem> item = ItemsBD::Instance()->FindItem(ident);
    if (!item) throw Failure("there is no item \"{}\"", ident);
    Bag::Instance()->AddItemInBag(*item, Arguments::Value<int>(arguments.Rest()), /*grade=*/-1);
    session.Frame();
}

}  // namespace merinth
