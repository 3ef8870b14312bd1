#pragma once

#include "level/loot/loot_spot.h"

namespace merinth {

class AudioSource;

/// A chest, or a mimic that looks like one.
class LevelChest : public LootSpot {
public:
    void Interact() override;
    void SetUsed() override;

    bool isMimic = false;
    float targetMimicHp = 0, targetMimicPower = 0;
    Ref<AudioSource> openSoundSource;
    Ref<Node> enemyMimicObject;

private:
    void OnEnable() override;
    int ActionText() const override { return 333; }

    void ReleaseMimic();
    void GiveReward();
};

}  // namespace merinth
