/*
 * Moves the hero every frame from the stick in the level's move area. Update does nothing until
 * Initialize has supplied that area and the camera. Heading turns the stick into a ground
 * direction, and Update uses it for the walk, or hands it to Slide on ice.
 */
#include "combat/hero/player_controller.h"

#include "combat/facing.h"
#include "combat/hero/player.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/scene/declare.h"
#include "level/interface/move_area.h"
#include "level/interface/ui.h"

namespace merinth {

ENUM(PlayerController::ControllerType, Keyboard, Mobile);

COMPONENT(PlayerController, Component) {
    FIELDS(Initialized, IceMode, ReverseMode, controllerType, moveSpeed, mainCamera);
    OPERATIONS(EnableIceMode, DisableIceMode, SetActiveReverseMode);
}

/// The slide's strength on ice, and how fast it changes each second.
constexpr float kStrongestSlip = 1.2f, kSlipGain = 0.7f, kSlipLoss = 1.5f;

void PlayerController::OnCreate() {
    player = Require<Player>();
    agent = Require<NavAgent>();
}

void PlayerController::Initialize() {
    if (!mainCamera) mainCamera = Camera::Main()->GetNode();
    moveArea = UI::Instance()->moveArea;
    controllerType = ControllerType::Mobile;
    Initialized = true;
}

// The slide takes over the last frame's walk at strength 1, so the hero's speed does not jump on
// entering the ice.
void PlayerController::EnableIceMode() {
    slipDirection = moveDirection;
    slipModificator = 1;
    IceMode = true;
}

void PlayerController::DisableIceMode() {
    IceMode = false;
    slipDirection = Vec3(0);
}

void PlayerController::Update() {
    if (!Initialized || player->isDeath) return;
    const Vec3 heading = Heading();
    moveDirection = heading * (ReverseMode ? -moveSpeed : moveSpeed);
    agent->Move((IceMode ? Slide(heading) : moveDirection) * Time::Delta());

    const bool isWalking = heading != Vec3(0);
    player->animator->SetFloat("Move", isWalking ? 1 : 0);
    player->_moveProcess = isWalking;
    if (!isWalking) return;
    // With a zero time step nobody moves, so the hero keeps facing as before. Otherwise the hero
    // faces the walk, which ReverseMode turns round.
    if (Time::Delta() > 0) GetNode().SetRotation(LookRotation(moveDirection));
    player->EndAttack();
}

Vec3 PlayerController::Heading() const {
    const Vec2 stick = moveArea->GetValue();
    // Normalizing drops how far the stick is pushed: half way walks as fast as fully.
    return Normalized(Flat(mainCamera->Up() * stick.y + mainCamera->Right() * stick.x), kShortestWay);
}

Vec3 PlayerController::Slide(Vec3 heading) {
    if (heading != Vec3(0)) {
        slipModificator = MoveTowards(slipModificator, kStrongestSlip, kSlipGain * Time::Delta());
        slipDirection = heading * moveSpeed * slipModificator;
    } else {
        // With the stick released slipDirection stays as it was and only the strength fades: from
        // 1.2 at 1.5 a second, it takes 0.8 seconds to stop.
        slipModificator = MoveTowards(slipModificator, 0, kSlipLoss * Time::Delta());
    }
    return slipDirection * slipModificator;
}

}  // namespace merinth
