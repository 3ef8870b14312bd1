#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace merinth {

/// Keeps its node on walkable ground and clear of other agents, and walks it to a destination. Where there is no such
/// ground it goes straight. One that flies goes straight in all three axes, and speeds up and slows down as it
/// starts and arrives. While it is switched off, its orders are ignored.
class NavAgent : public Component {
public:
    void SetDestination(Vec3 point);
    /// Stops at once.
    void ResetPath();
    /// Takes a step now, sliding along whatever is in the way.
    void Move(Vec3 step);

    bool HasPath() const { return destination.has_value(); }
    /// Of its walk to a destination; Move does not count.
    Vec3 Velocity() const { return velocity; }

    float speed = 3.5f;
    float acceleration = 30;
    /// Degrees a second at which it turns to where it walks.
    float angularSpeed = 720;
    float stoppingDistance = 0;
    /// The room it keeps from other agents.
    float radius = 0.5f;
    /// Other agents cannot push it while it stands. One whose speed is 0 is never pushed.
    bool holdsGround = false;
    /// Keeps off the walkable ground, which is never made for it: for a creature over a map or in the air.
    bool flies = false;

private:
    friend class Navigation;
    static constexpr int kNotInCrowd = -1;

    void OnEnable() override;
    void OnDisable() override;

    /// Along the ground, unless it flies.
    Vec3 WayTo(Vec3 point) const;
    bool HasArrived() const;
    void TurnAlongPath();

    std::optional<Vec3> destination;
    /// The destination that the crowd was last given.
    std::optional<Vec3> planned;
    Vec3 velocity{0};
    /// Where navigation last put the node; anywhere else means that the game moved it.
    Vec3 placed{0};
    /// By Move, since the crowd's last update.
    bool hasStepped = false;
    int crowdIndex = kNotInCrowd;
};

}  // namespace merinth
