#pragma once

#include "playtest/bot/danger.h"
#include "playtest/session.h"

namespace merinth {

/// Steers the hero with the stick.
class Walker {
public:
    /// A slack that does not reach through a gate or a wall.
    static constexpr float kWithinArm = 0.7f;

    explicit Walker(Session& session) : session(session) {}

    /// Whether a walk ends within `slack` of the point.
    static bool CanReach(Vec3 point, float slack);
    /// Along the shortest way. It waits before dangerous ground for a while, and then dares it.
    void WalkTo(Vec3 point, const Danger& danger);
    /// Steps off dangerous ground, unless it is daring it. Returns whether it had to.
    bool Dodge(const Danger& danger, Vec3 wish);
    void Stand() { session.ReleaseStick(); }

private:
    void Push(Vec3 direction);

    Session& session;
    std::optional<double> heldUpSince;
    double daringUntil = 0;
};

}  // namespace merinth
