#include "level/hazards/shot.h"

#include "engine/scene/declare.h"
#include "level/quests/game_scene.h"

namespace merinth {

COMPONENT(Shot, Component) {
    FIELDS(moveSpeed, fxAfterDestroy);
}

void Shot::Update() {
    const float step = moveSpeed * Time::Delta();
    GetNode().SetPosition(Position() + Heading() * step);
    flown += std::abs(step);
    // Nothing in a sub-scene is that far apart, and the next one is switched off.
    if (flown > GameScene::kSpacing) GetNode().Destroy();
}

void Shot::Burst() {
    if (fxAfterDestroy) Instantiate(*fxAfterDestroy, Position(), GetNode().Rotation());
    GetNode().Destroy();
}

}  // namespace merinth
