/*
 * Holds the catalogue of level records against the level scenes, and the items against what levels
 * give and equipment carries. The level records are collected once and handed to the checks that
 * need them, while the rest is read from the catalogue and the item list. Each check only appends
 * to the shared list of problems, so one finding does not keep the next check from running.
 */
#include "engine/scene/text_form.h"
#include "engine/scene/world.h"
#include "playtest/commands/check.h"
#include "playtest/levels/level_scenes.h"
#include "state/catalogue/bd.h"
#include "state/catalogue/level_bd.h"
#include "state/items/equip_item.h"
#include "state/items/game_item.h"
#include "state/items/items_bd.h"
#include "state/player/provider.h"

namespace merinth {
namespace {

using Records = std::vector<Ref<LevelBD>>;

void CheckOrder(const BD& catalogue, Problems& problems) {
    if (Provider::Instance()->targetLevel->LevelSceneName != "Level1")
        problems.push_back("a new player's target level is not Level1");
    // The last child is compared by address, so the events container must be that very node, not
    // one that looks like it. ChildCount() - 1 takes for granted that there is at least one child.
    const Node& levels = *catalogue.levelsContainer;
    if (&levels.Child(levels.ChildCount() - 1) != catalogue.eventsContainer.Get())
        problems.push_back("the events are not the last child of the levels' container");
    if (std::ranges::count(catalogue.campaignsAkts, catalogue.eventsContainer))
        problems.push_back("the events are listed as an act of the campaign");
}

void CheckScenes(const Records& records, Problems& problems) {
    const std::vector<std::string> scenes = LevelSceneNames();
    for (const auto& record : records)
        if (!std::ranges::count(scenes, record->LevelSceneName))
            problems.push_back(fmt::format("{} has a record but no scene", record->LevelSceneName));
    // The opposite direction of the loop above: that one finds records without a scene, this one
    // scenes without a record.
    for (const std::string& scene : scenes)
        if (std::ranges::none_of(records, [&](const auto& record) { return record->LevelSceneName == scene; }))
            problems.push_back(fmt::format("{} has no record, so it cannot be started", scene));
}

/// The idents of what levels pay and drop.
std::set<std::string> Earnings(const Records& records) {
    std::set<std::string> idents;
    for (const auto& record : records) {
        for (const auto* rewards : {&record->easyItemsReward, &record->mediumItemsReward, &record->hardItemsReward})
            for (const ItemReward& reward : *rewards) idents.insert(reward.item->ident);
        // Either loot may be null, which means that the level drops nothing of that kind.
        for (const Ref<Loot>& loot : {record->levelLoot, record->levelCratesLoot})
            if (loot)
                for (const LootItem& drop : loot->dropItems) idents.insert(drop.dropGo->Require<GameItem>().ident);
    }
    return idents;
}

void CheckMaterials(const Records& records, Problems& problems) {
    // A single level that gives a material, on one difficulty or as a drop, is enough.
    const std::set<std::string> earned = Earnings(records);
    for (const char* material : {"resourceWood", "resourceOre", "resourceCrystal", "resourceDragonSteel", "heroRune",
                                 "chestRegularKey", "chestRareKey", "lotteryTicket", "randomRecipe"})
        if (!earned.contains(material)) problems.push_back(fmt::format("no level gives {}", material));
}

/// An option that no piece carries is a bonus no player can have.
void CheckOptions(Problems& problems) {
    using Option = ItemOption::Option;
    // Gathers the options of grades 1 to 4 of each piece; items that are not equipment are passed
    // over.
    std::set<Option> worn;
    for (const Ref<GameItem>& item : ItemsBD::Instance()->allItemsList)
        if (const Ref<EquipItem> piece = item->Get<EquipItem>())
            for (int grade = 1; grade <= 4; ++grade) worn.insert(piece->OptionOfGrade(grade).option);
    // Options are walked by number from 0 up to BowAttack, so an option numbered after BowAttack
    // would not be looked at.
    for (int option = 0; option <= static_cast<int>(Option::BowAttack); ++option)
        if (!worn.contains(static_cast<Option>(option)))
            problems.push_back(
                fmt::format("no piece of equipment has the option {}", EnumName(typeid(Option), option)));
}

}  // namespace

CONTENT_CHECK("catalogue") {
    session.Frame();
    const BD& catalogue = *BD::Instance();
    const Records records = catalogue.levelsContainer->GetAllInChildren<LevelBD>();
    CheckOrder(catalogue, problems);
    CheckScenes(records, problems);
    CheckMaterials(records, problems);
    CheckOptions(problems);
}

}  // namespace merinth
