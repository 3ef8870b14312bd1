#pragma once

#include "engine/scene/component.h"

namespace merinth {

/// A component whose trigger answers the hero alone.
class HeroZone : public Component {
protected:
    virtual void OnHeroEnter() {}
    virtual void OnHeroExit() {}

private:
    void OnTriggerEnter(Node& other) final;
    void OnTriggerExit(Node& other) final;
};

}  // namespace merinth
