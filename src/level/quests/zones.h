#pragma once

#include "level/run/hero_zone.h"

namespace merinth {

/// A zone that acts the first time the hero enters it.
class OneTimeZone : public HeroZone {
public:
    bool _entered = false;

protected:
    virtual void OnFirstEntry() = 0;

private:
    void OnHeroEnter() final;
};

/// The goal of a ReachPosition quest.
class PlaceForQuest : public OneTimeZone {
    void OnFirstEntry() override;
};

/// The way on to the next sub-scene.
class SceneSwitcher : public OneTimeZone {
    void OnFirstEntry() override;
};

/// Sends a named event to the level's scripts. Its marker is seen in the editor only.
class GameTrigger : public OneTimeZone {
public:
    std::string eventName, eventParam;

private:
    void Start() override;
    void OnFirstEntry() override;
};

}  // namespace merinth
