#pragma once

#include <string>

#include "combat/enemies/behaviours/main_enemy_ai.h"
#include "state/player/provider.h"

namespace merinth {

/// A chest that wakes up and fights. Its spot counts as taken only once it is dead.
class MimicEnemyAI : public MainEnemyAI {
public:
    void Think() override;
    void ExtraDeath() override;
    /// The last event of the waking clip.
    void CompleteTransformAnimation();

    /// Names the level record's one-time spot.
    std::string levelLootIdent;
    Provider::Difficult levelLootDifficulty = Provider::Difficult::None;
    Asset<"sound"> engageSound;
    bool completeTransform = false;
};

}  // namespace merinth
