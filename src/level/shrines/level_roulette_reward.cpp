/*
 * Names a wheel's prize and pays it out according to its type. Whether a level exists decides the
 * path: with one, gold, diamonds and items go to its tally, and without one the currencies go
 * straight to the player's stores. Energy takes the same path in both cases.
 */
#include "level/shrines/level_roulette_reward.h"

#include "combat/hero/player.h"
#include "combat/skills/passive_skill.h"
#include "engine/scene/declare.h"
#include "level/run/level.h"
#include "state/items/bag.h"
#include "state/items/game_item.h"
#include "state/items/items_bd.h"
#include "state/player/provider.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {

ENUM(LevelRouletteReward::Type, Gold, Diamonds, Item, LevelUp, Skill, Energy);

RECORD(LevelRouletteReward) {
    FIELDS(type, rewardIcon, count, gameItem, itemGrade, passiveSkill);
}

std::string LevelRouletteReward::GetRewardName() const {
    constexpr int kGoldText = 2, kDiamondsText = 77, kEnergyText = 142, kLevelUpText = 143;
    switch (type) {
        case Type::Gold: return VELMLocalizator::GetText(kGoldText);
        case Type::Diamonds: return VELMLocalizator::GetText(kDiamondsText);
        // An item prize needs gameItem and a skill prize needs passiveSkill. The other types read
        // neither.
        case Type::Item: return gameItem->GetName();
        case Type::LevelUp: return VELMLocalizator::GetText(kLevelUpText);
        case Type::Skill: return passiveSkill->GetName();
        case Type::Energy: return VELMLocalizator::GetText(kEnergyText);
    }
    return {};
}

void LevelRouletteReward::GiveRewardToPlayer() const {
    // Empty in the hub, which is how the two cases are told apart.
    const Ref<Level> level = Level::Instance();
    switch (type) {
        case Type::Gold:
            return level ? level->Collect(ItemsBD::Instance()->goldItem, count, 0) : Bag::Instance()->AddGold(count);
        case Type::Diamonds:
            return level ? level->Collect(ItemsBD::Instance()->diamondsItem, count, 0)
                         : Bag::Instance()->AddDiamonds(count);
        case Type::Energy: return Provider::Instance()->AddEnergy(count);
        case Type::Item:
            if (level) level->AddLevelLoot(gameItem, count, 0);
            return;
        case Type::LevelUp:
            // Passes the full need of the current level, whatever has been earned so far: at 3 of
            // 5 it still adds 5.
            if (level) level->AddPlayerExp(level->expToLevel);
            return;
        case Type::Skill:
            // The check also keeps the hero from being asked for where there is no level.
            if (level) Player::Instance()->AddPassiveSkill(*passiveSkill);
            return;
    }
}

}  // namespace merinth
