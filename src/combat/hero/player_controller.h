#pragma once

#include "engine/scene/component.h"

namespace merinth {

class MoveArea;
class NavAgent;
class Player;

/// Walks the hero by the stick, as the camera sees it. Walking cancels the automatic attack.
class PlayerController : public Component, public Singleton<PlayerController> {
public:
    enum class ControllerType { Keyboard, Mobile };

    void Initialize();
    void EnableIceMode();
    void DisableIceMode();
    void SetActiveReverseMode(bool value) { ReverseMode = value; }

    bool Initialized = false;
    bool IceMode = false;
    bool ReverseMode = false;
    ControllerType controllerType = ControllerType::Keyboard;
    /// Units a second.
    float moveSpeed = 5;
    Ref<MoveArea> moveArea;
    /// The view that the stick's directions refer to; the main camera unless set.
    Ref<Node> mainCamera;

private:
    void OnCreate() override;
    void Update() override;

    /// Where the stick points on the ground: of length 1, or zero.
    Vec3 Heading() const;
    Vec3 Slide(Vec3 heading);

    Ref<Player> player;
    Ref<NavAgent> agent;
    /// The walk and the slide on ice, in units a second.
    Vec3 moveDirection{0}, slipDirection{0};
    float slipModificator = 0;
};

}  // namespace merinth
