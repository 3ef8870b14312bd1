/*
 * Keeps the player's currencies and the items, which are nodes under five sections. Adding an item
 * either raises the count of an existing stack or copies the template into the section it names,
 * and a new non-stacking item marks weapons and armour unsorted so that the next SortBag reorders
 * them. Lookups walk the sections each time, with no index to keep in step. Currency changes
 * refresh the hub's header when there is a hub, and spending gold also feeds the main quest.
 */
#include "state/items/bag.h"

#include "engine/core/text.h"
#include "engine/scene/declare.h"
#include "state/goals/global_main_quests.h"
#include "state/items/equip_item.h"
#include "state/items/game_item.h"
#include "state/upper_floors.h"

namespace merinth {
namespace {

// Higher grades come first, and equal grades go by ident.
void SortSection(Node& section) {
    auto items = section.ChildrenWith<GameItem>();
    std::ranges::stable_sort(items, [](const Ref<GameItem>& a, const Ref<GameItem>& b) {
        return a->grade != b->grade ? a->grade > b->grade : Collate(a->ident, b->ident) < 0;
    });
    // Moving each item in turn to the end leaves the items in sorted order.
    for (const auto& item : items) item->GetNode().SetSiblingIndex(section.ChildCount());
}

}  // namespace

COMPONENT(Bag, Component) {
    FIELDS(gold, diamonds, ancientGold, weaponsSection, armorSection, consumableSection, resourcesSection,
           otherSection);
    OPERATIONS(AddGold, RemoveGold, AddDiamonds, RemoveDiamonds, SortBag);
}

std::array<Ref<Node>, 5> Bag::Sections() const {
    return {weaponsSection, armorSection, consumableSection, resourcesSection, otherSection};
}

void Bag::AddGold(int count) {
    gold = SaturatingAdd(gold, count);
    if (HubView* hub = HubView::Current()) {
        hub->UpdateHeader();
        hub->UpdateMenuMarkers();
    }
}

// Takes the amount spent as a positive number, negates it for the balance and passes it unchanged
// to the quest.
void Bag::RemoveGold(int count) {
    AddGold(-count);
    GlobalMainQuests::AddQuestProgress_SpendGold(count);
}

void Bag::AddDiamonds(int count) {
    diamonds = SaturatingAdd(diamonds, count);
    if (HubView* hub = HubView::Current()) hub->UpdateHeader();
}

GameItem& Bag::AddItemInBag(const GameItem& item, int count, int grade) {
    // Only stacking items look for an existing stack; others get a node each, and count is then
    // ignored.
    if (const Ref<GameItem> stack = item.multicount ? GetItemInBag(item.ident) : nullptr) {
        stack->count = SaturatingAdd(stack->count, count);
        return *stack;
    }
    GameItem& copy = Instantiate(item, item.GetBagSectionForItem());
    if (item.multicount) {
        copy.count = count;
    } else {
        // A grade of -1 keeps the template's own.
        if (grade != -1) copy.grade = grade;
        weaponsSorted = armorSorted = false;
    }
    return copy;
}

Ref<GameItem> Bag::GetItemInBag(std::string_view ident) const {
    for (const auto& section : Sections())
        for (const auto& child : section->ChildNodes())
            if (GameItem& item = child->Require<GameItem>(); item.ident == ident) return item;
    return {};
}

bool Bag::HasItemInBag(std::string_view ident) const {
    return static_cast<bool>(GetItemInBag(ident));
}
bool Bag::HasAdSkipper() {
    return Instance()->HasItemInBag("adSkipper");
}

int Bag::GetItemCount(std::string_view ident) const {
    const Ref<GameItem> item = GetItemInBag(ident);
    return item ? item->count : 0;
}

void Bag::RemoveItemFromBag(GameItem& item, int count) {
    item.count = SaturatingAdd(item.count, -count);
    if (item.count > 0) return;
    item.GetNode().Destroy();
    // Detaching takes the node out of its section, so later lookups don't meet it.
    item.GetNode().SetParent(nullptr);
}

void Bag::RemoveItemFromBag(std::string_view ident, int count) {
    // A count of zero skips the lookup, so the item needn't be in the bag then.
    if (count > 0) RemoveItemFromBag(*GetItemInBag(ident), count);
}

std::vector<Ref<GameItem>> Bag::EquipmentItems() const {
    std::vector<Ref<GameItem>> items = weaponsSection->ChildrenWith<GameItem>();
    std::ranges::copy(armorSection->ChildrenWith<GameItem>(), std::back_inserter(items));
    return items;
}

bool Bag::HaveNewEquipItems() const {
    const auto isNew = [](const Ref<EquipItem>& item) { return item->newMarker; };
    return std::ranges::any_of(weaponsSection->ChildrenWith<EquipItem>(), isNew) ||
           std::ranges::any_of(armorSection->ChildrenWith<EquipItem>(), isNew);
}

void Bag::SortBag(bool force) {
    // The flags spare a repeated sort while nothing new was added; force sorts regardless.
    if (force || !weaponsSorted) SortWeaponsCategory();
    if (force || !armorSorted) SortArmorCategory();
}

void Bag::SortWeaponsCategory() {
    SortSection(*weaponsSection);
    weaponsSorted = true;
}

void Bag::SortArmorCategory() {
    SortSection(*armorSection);
    armorSorted = true;
}

}  // namespace merinth
