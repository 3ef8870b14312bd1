#pragma once

#include "level/run/hero_zone.h"
#include "state/items/item_reward.h"
#include "state/player/provider.h"

namespace merinth {

class Animation;
struct LevelStaticLoot;

/// A chest or a pickup: a reward that the level's record lets the hero take once.
class LootSpot : public HeroZone {
public:
    virtual void Interact() = 0;
    /// Gives it the look of a spot that was taken.
    virtual void SetUsed();

    /// Names the spot's record among the level's `levelStaticLoots`.
    std::string ident;
    /// None shows it on every difficulty.
    Provider::Difficult requiredDifficultForShow = Provider::Difficult::None;
    ItemReward item;
    Ref<Node> pickupInformer3d;
    Ref<Animation> animationComponent;
    bool _used = false;

protected:
    virtual int ActionText() const = 0;
    /// Hides a spot that this run does not have, and shows a taken one as taken.
    void FollowRecord();
    void MarkTaken() const;
    Routine PlayIdleEvery(float seconds);

private:
    void OnHeroEnter() override;
    void OnHeroExit() override;
    /// Null when the level has none for this ident.
    LevelStaticLoot* Record() const;
};

}  // namespace merinth
