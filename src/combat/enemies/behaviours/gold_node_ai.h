#pragma once

#include "combat/enemies/enemy_ai.h"

namespace merinth {

/// A vein of the gold mine. It never attacks, and pays on every hit.
class GoldNodeAI : public EnemyAI {
public:
    enum class VeinType { Gold, Gem };

    void ExtraHit() override;
    void ExtraDeath() override;

    VeinType veinType = VeinType::Gold;
    /// The mean gold of a hit.
    float resourceCount = 0;
    Ref<Node> hitFX;
    /// A template whose first child shows the yield.
    Ref<Node> informer;
    /// A gem's drop look.
    Ref<Node> dropGo;

private:
    /// Each adds to the tally, and answers how much.
    int MineGem();
    int MineGold();

    bool isDoubleHit = false;
};

}  // namespace merinth
