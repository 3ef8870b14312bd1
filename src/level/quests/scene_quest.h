#pragma once

#include <string>

namespace merinth {

class GameScene;

/// One goal of a sub-scene.
struct SceneQuest {
    enum class QuestType {
        KillThemAll,
        KillTargetCount,
        KillSpecialEnemy,
        KillWave,
        ReachPosition,
        CaptureFlag,
        FindItem,
        CollectItem,
        Custom
    };

    /// Sends `eventInitialize` and works out the target from what the sub-scene holds.
    void InitializeQuest(GameScene& scene);
    std::string GetQuestDescription(const GameScene& scene) const;
    void CallEventAfterComplete() const;
    /// From 0 to 1; a quest with nothing to do counts as done.
    float Fraction() const { return targetProgress > 0 ? currProgress / targetProgress : 1; }

    QuestType questType = QuestType::KillThemAll;
    /// The text of a Custom quest.
    std::string ruDescr, enDescr;
    /// For FindItem: the item's node name under "[INTERACT]".
    std::string ident;
    bool isComplete = false;
    float targetProgress = 1;
    float currProgress = 0;
    std::string eventInitialize, eventInitializeParam;
    /// Kept in level files; the quest chain does not send it.
    std::string eventAfterComplete, eventParam;
};

}  // namespace merinth
