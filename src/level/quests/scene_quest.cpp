/*
 * Prepares a quest for play and words its goal for the player. When a quest starts, its event is
 * sent and its target is worked out from what the sub-scene holds; the description later sets
 * currProgress against that target. Both steps branch on questType, and a type without a case
 * keeps its stored target and has an empty text. InitializeQuest must therefore run before a
 * percentage or count is shown, or the text would measure against a stale target.
 */
#include "level/quests/scene_quest.h"

#include "combat/enemies/enemy.h"
#include "engine/core/text.h"
#include "engine/scene/declare.h"
#include "level/puzzles/puzzle_pickup_item.h"
#include "level/quests/flag_for_capture.h"
#include "level/quests/game_scene.h"
#include "level/run/level.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {
namespace {

constexpr int kKillAllText = 95, kSurviveWavesText = 96, kReachPlaceText = 97, kCaptureFlagsText = 98, kFindText = 301;

// The share is cut, not rounded: 2 of 3 reads [66%], and 199 of 200 still reads [99%].
std::string PercentDone(const SceneQuest& quest) {
    return fmt::format(" [{}%]", CutToInt(quest.Fraction() * 100));
}

std::string CountDone(const SceneQuest& quest) {
    return fmt::format(" [{} / {}]", FloatText(quest.currProgress), FloatText(quest.targetProgress));
}

}  // namespace

ENUM(SceneQuest::QuestType, KillThemAll, KillTargetCount, KillSpecialEnemy, KillWave, ReachPosition, CaptureFlag,
     FindItem, CollectItem, Custom);

RECORD(SceneQuest) {
    FIELDS(questType, ruDescr, enDescr, ident, isComplete, targetProgress, currProgress, eventInitialize,
           eventInitializeParam, eventAfterComplete, eventParam);
}

void SceneQuest::InitializeQuest(GameScene& scene) {
    // Sent ahead of the count below, so that enemies a receiver adds at once are part of the
    // target.
    Level::Instance()->SendEvent(eventInitialize, eventInitializeParam);
    switch (questType) {
        case QuestType::KillThemAll:
            // The enemy whose death completed the quest before is still a child here.
            targetProgress = std::ranges::count_if(scene.enemiesParent->ChildrenWith<Enemy>(),
                                                   [](const Ref<Enemy>& enemy) { return enemy->hp > 0; });
            break;
        case QuestType::KillWave:
            // Taken from the wave list before the waves start, so the target does not depend on
            // how many enemies stand in the scene yet.
            targetProgress = scene.waveEnemies.size();
            scene.StartWaves();
            break;
        case QuestType::ReachPosition:
            if (const Ref<Node> place = scene.specialParent->Find("PlaceForQuest")) place->Show();
            break;
        case QuestType::CaptureFlag: targetProgress = scene.specialParent->ChildrenWith<FlagForCapture>().size(); break;
        default: break;
    }
}

std::string SceneQuest::GetQuestDescription(const GameScene& scene) const {
    switch (questType) {
        case QuestType::KillThemAll: return VELMLocalizator::GetText(kKillAllText) + PercentDone(*this);
        case QuestType::KillWave: return VELMLocalizator::GetText(kSurviveWavesText) + PercentDone(*this);
        case QuestType::ReachPosition: return VELMLocalizator::GetText(kReachPlaceText);
        case QuestType::CaptureFlag: return VELMLocalizator::GetText(kCaptureFlagsText) + CountDone(*this);
        case QuestType::FindItem:
            // The count is added just for targets above 1: one found of three ends in [1 / 3],
            // while a single item shows its name alone.
            return VELMLocalizator::GetText(kFindText) + " - " +
                   scene.At("[INTERACT]/" + ident).Require<PuzzlePickupItem>().GetItemName() +
                   (targetProgress > 1 ? CountDone(*this) : "");
        case QuestType::Custom: return RussianOrEnglish(ruDescr, enDescr);
        default: return {};
    }
}

void SceneQuest::CallEventAfterComplete() const {
    Level::Instance()->SendEvent(eventAfterComplete, eventParam);
}

}  // namespace merinth
