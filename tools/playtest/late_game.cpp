/*
 * Fills the singletons that make up a player's state with late values, by writing fields directly
 * and by calling the game's own operations where a value has to be built up. It works in four
 * steps: the player, the catalogue, the village with the goals, and the bag. The singletons must
 * exist and their lists be filled beforehand, since several lines take a first or last element or
 * a fixed step without checking for it.
 */
#include "playtest/late_game.h"

#include "state/catalogue/bd.h"
#include "state/catalogue/level_bd.h"
#include "state/events/bd_level_event.h"
#include "state/goals/achievements.h"
#include "state/goals/global_main_quests.h"
#include "state/heroes/character_data.h"
#include "state/heroes/player_character.h"
#include "state/items/bag.h"
#include "state/items/equip_item.h"
#include "state/items/equipment.h"
#include "state/items/items_bd.h"
#include "state/player/provider.h"
#include "state/village/village_engine.h"

namespace merinth {
namespace {

// Far more than the slots can wear, so the list of pieces is gone through repeatedly when it is
// shorter than this.
constexpr int kPieces = 500;

void ArrangePlayer() {
    Provider& provider = *Provider::Instance();
    provider.AddPlayerExp(30000);
    provider._levelUpIncrease = 0;
    provider.energy = 17;
    provider.boosterPower = provider.millRewardGet = provider.timeSpentDailyGet3 = true;
    provider.dailyGold = 1;
    provider.dailyRewardNumber = 4;
    provider.timeToNewEvents = 1234.5f;
    provider.blackMarketRefreshTimeMAIN = 9000.25f;
    provider.gladiatorEnemy = 7;
    provider.gladiatorAttackTokens = 1;
    provider.activeEvents = {{BD::Instance()->contractsEventsLevel.front(), 40000}};
    provider.SetCustomVariableValue("tutorial_first_build", 2);
}

void ArrangeCatalogue() {
    BD& catalogue = *BD::Instance();
    // Each talent is set to the same level directly, without paying for it.
    for (Talent& talent : catalogue.talentsBD) talent.currLevel = 3;
    // Every slot gets its item first, and only then is the last one marked as bought.
    for (BlackMarketSlot& slot : catalogue.blackMarketSlotsMAIN) slot.CalculateItemForThis();
    catalogue.blackMarketSlotsMAIN.back().buyed = true;
    for (const auto& hero : catalogue.Heroes()) {
        // Levels are climbed one by one through IncreaseLevel, up to 31; a hero already there is
        // left alone. The loop ends only because each call raises currLevel.
        hero->enable = true;
        while (hero->currLevel < 31) hero->IncreaseLevel();
        // Overwritten on each pass, so the last hero in the list stays as the model.
        CharacterData::Instance()->model = hero;
    }
    for (const auto& act : catalogue.levelsContainer->Children()) {
        for (const auto& level : act->ChildrenWith<LevelBD>()) {
            level->easyComplete = level->mediumComplete = true;
            level->maxKilled = 40;
            level->maxGoldCollected = 900;
            level->SetCustomStatisticValue("oreTotalCollected", 75);
            // Levels without a spot of this ident are passed over.
            if (LevelStaticLoot* spot = level->FindStaticLoot("chest2")) spot->isComplete = true;
        }
    }
}

void ArrangeVillageAndGoals() {
    VillageEngine::Instance()->villageName = "Oakford";
    for (auto& building : VillageEngine::Instance()->villageBuildings) {
        // Levels are counted from 0, so a building with 5 levels ends at 4.
        building.buildingLevel = building.levelCount - 1;
        for (auto& upgrade : building.upgrades) upgrade.complete = true;
    }
    Achievements& goals = *Achievements::Instance();
    for (DailyTask& task : goals.dailyTasks) task.currProgress = 1;
    for (SecretPlace& place : goals.secretPlaces) place.finded = true;
    for (Achievement& achievement : goals.achievements) {
        // Two steps are complete and the progress stands at the value of the third. `at` throws
        // for an achievement with fewer than three steps.
        achievement.currProgress = achievement.steps.at(2);
        achievement.completeSteps = 2;
    }
    // The quest is chosen first, because the next line writes the progress of whichever quest is
    // current.
    GlobalMainQuests::Instance()->currActiveQuest = 46;
    GlobalMainQuests::Instance()->GetCurrentQuest()->currProgress = 1;
}

void ArrangeBag() {
    Bag& bag = *Bag::Instance();
    bag.gold = 250000;
    bag.diamonds = 1800;
    std::vector<Ref<GameItem>> pieces;
    for (const auto& item : ItemsBD::Instance()->allItemsList) {
        // Equipment is kept aside for the loop below, while items that stack are paid out here, 12
        // of each.
        if (item->Get<EquipItem>()) pieces.push_back(item);
        if (item->multicount) PayReward(*item, 12, -1);
    }
    // Pieces, grades and enchantments each cycle at their own length, which mixes their
    // combinations. Piece 20 gets enchantment 20 % 17 = 3. The remainder needs at least one piece
    // of equipment in the item list.
    for (int i = 0; i < kPieces; ++i) {
        GameItem& piece = bag.AddItemInBag(*pieces[i % pieces.size()], 1, i % (GameItem::kHighestGrade + 1));
        piece.Require<EquipItem>().enchant = i % 17;
        // The first piece made for a slot is worn, and later ones for it stay in the bag.
        if (!Equipment::Instance()->GetItemInEquipSlot(piece.equipSlot)) Equipment::Instance()->EquipItem(piece);
    }
}

}  // namespace

void ArrangeLateGame() {
    ArrangePlayer();
    ArrangeCatalogue();
    ArrangeVillageAndGoals();
    ArrangeBag();
}

}  // namespace merinth
