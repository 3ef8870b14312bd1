/*
 * Answers what one quest of the chain shows on screen and whether its goal was reached beforehand.
 * The name and default icon come from a table indexed by the quest's kind, while the description
 * and progress text branch on the kind and read the matching target fields. Progress itself is
 * changed from outside, by the chain that holds the quests, which also asks IsAlreadyMet when a
 * quest becomes current. Most lookups go through singletons, so those must exist by then.
 */
#include "state/goals/global_main_quest.h"

#include "engine/core/text.h"
#include "engine/scene/declare.h"
#include "state/catalogue/bd.h"
#include "state/common.h"
#include "state/events/bd_level_event.h"
#include "state/goals/global_main_quests.h"
#include "state/player/provider.h"
#include "state/upper_floors.h"
#include "state/village/village_engine.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {
namespace {

// The enumerator's value is the index, so ItemCraft, value 9, takes the tenth entry. A kind
// inserted in QuestType needs an entry at the same place, or the later kinds show each other's
// names and icons.
struct QuestLook {
    /// 0 for none.
    int nameText;
    // A member pointer, so the sprite is read from the singleton only when asked for; null means
    // the kind has no default icon.
    Sprite GlobalMainQuests::*icon;
};

/// In the order of QuestType.
constexpr std::array<QuestLook, 15> kLooks{{{428, &GlobalMainQuests::iconKillEnemy},
                                            {254, &GlobalMainQuests::iconBreakCrates},
                                            {433, &GlobalMainQuests::iconCompleteGameLevel},
                                            {260, &GlobalMainQuests::iconCompleteEvent},
                                            {431, &GlobalMainQuests::iconCompleteVillageBuilding},
                                            {432, &GlobalMainQuests::iconKillEnemy},
                                            {434, &GlobalMainQuests::iconSpendTimeInGame},
                                            {259, &GlobalMainQuests::iconItemActionMerge},
                                            {257, &GlobalMainQuests::iconItemActionDissolve},
                                            {0, &GlobalMainQuests::iconItemActionCraft},
                                            {435, &GlobalMainQuests::iconBuyOnMarket},
                                            {436, &GlobalMainQuests::iconGetTimeSpentReward},
                                            {437, &GlobalMainQuests::iconGetDailyQuestReward},
                                            {438, &GlobalMainQuests::iconSpendGold},
                                            {0, nullptr}}};

constexpr std::pair<std::string_view, int> kEventTexts[] = {
    {"any", 430}, {"cemetery", 67}, {"goldmine", 59}, {"quarry", 441}};
constexpr int kLevelText = 0, kDifficultyText = 70, kShortLevelText = 92;

}  // namespace

ENUM(GlobalMainQuest::QuestType, KillEnemy, BreakCrates, CompleteGameLevel, CompleteEvent, CompleteVillageBuilding,
     DefeatArenaEnemy, SpendTimeInGame, ItemMerge, ItemDissolve, ItemCraft, BuyItemOnMarket, GetTimeSpentReward,
     GetDailyQuestReward, SpendGold, Custom);

RECORD(GlobalMainQuest) {
    FIELDS(ident, questType, icon, currProgress, targetProgress, rewards, targetEnemy, targetGameLevel,
           targetGameLevelDifficult, targetEventIdent, targetVillageBuildingIdent, targetVillageBuildingLevel,
           targetArenaEnemy, targetMarketCategory);
}

bool GlobalMainQuest::IsAlreadyMet() const {
    switch (questType) {
        // Strictly below: opponent 3 counts as beaten once gladiatorEnemy is 4, not while it is 3.
        case QuestType::DefeatArenaEnemy: return targetArenaEnemy < Provider::Instance()->gladiatorEnemy;
        case QuestType::CompleteVillageBuilding:
            return VillageEngine::Instance()->CheckBuildingLevel(targetVillageBuildingIdent,
                                                                 targetVillageBuildingLevel);
        case QuestType::CompleteGameLevel:
            // Difficulties above Hard count as met without the completion check.
            return targetGameLevelDifficult > Difficult::Hard ||
                   BD::Instance()->CheckCampaignLevelIsComplete(targetGameLevel, targetGameLevelDifficult);
        default: return false;
    }
}

std::string GlobalMainQuest::GetQuestName() const {
    const int text = kLooks.at(static_cast<size_t>(questType)).nameText;
    return text != 0 ? VELMLocalizator::GetText(text) : std::string();
}

// The quest's own icon wins. Custom has no default, so without its own it returns an empty sprite.
Sprite GlobalMainQuest::GetQuestIcon() const {
    const auto ofKind = kLooks.at(static_cast<size_t>(questType)).icon;
    return icon || !ofKind ? icon : *GlobalMainQuests::Instance().*ofKind;
}

std::string GlobalMainQuest::GetQuestDescr() const {
    switch (questType) {
        case QuestType::CompleteGameLevel:
            // Level names are numbers counted from zero: "4" is shown as 5, and a name that isn't
            // a number as 1.
            return fmt::format("{} {} [{}: {}]", VELMLocalizator::GetText(kLevelText),
                               ParseInt(targetGameLevel).value_or(0) + 1, VELMLocalizator::GetText(kDifficultyText),
                               Common::GetDifficultName(targetGameLevelDifficult));
        case QuestType::CompleteEvent:
            for (auto [event, text] : kEventTexts)
                if (event == targetEventIdent) return VELMLocalizator::GetText(text);
            // An event outside the table gets an empty description.
            return {};
        case QuestType::CompleteVillageBuilding: {
            const HubView* hub = HubView::Current();
            // Building levels also count from zero, so a stored 2 is shown as 3. With no current
            // hub the name is left blank.
            return fmt::format("{} [{}{}]", hub ? hub->BuildingName(targetVillageBuildingIdent) : "",
                               VELMLocalizator::GetText(kShortLevelText), targetVillageBuildingLevel + 1);
        }
        case QuestType::DefeatArenaEnemy: return BD::Instance()->gladiatorEventBD->Opponent(targetArenaEnemy).GetName();
        case QuestType::SpendTimeInGame: return Common::GetTimeStringWithText(targetProgress);
        default: return {};
    }
}

std::string GlobalMainQuest::GetQuestProgressText(bool withTargetProgress) const {
    // Both formatters must keep the same signature, since one variable holds either.
    const auto text = questType == QuestType::SpendTimeInGame ? Common::GetTimeStringWithText : FloatText;
    return text(currProgress) + (withTargetProgress ? " / " + text(targetProgress) : "");
}

}  // namespace merinth
