/*
 * Holds an agent's orders and enlists it with Navigation for as long as it is enabled.
 * SetDestination only stores the point, which Navigation reads in its next step; Move is passed on
 * at once.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/navigation.h"
#include "engine/scene/declare.h"

namespace merinth {

COMPONENT(NavAgent, Component) {
    FIELDS(speed, acceleration, angularSpeed, stoppingDistance, radius, holdsGround, flies);
    OPERATIONS(SetDestination, ResetPath);
}

constexpr float kArrivalDistance = 0.15f;
/// A slower drift does not turn it.
constexpr float kSlowestWalk = 0.3f;

void NavAgent::OnEnable() {
    SystemOf<Navigation>().Add(*this);
}

void NavAgent::OnDisable() {
    ResetPath();
    SystemOf<Navigation>().Remove(*this);
}

void NavAgent::SetDestination(Vec3 point) {
    if (IsLive()) destination = point;
}

void NavAgent::ResetPath() {
    destination.reset();
    velocity = Vec3(0);
}

void NavAgent::Move(Vec3 step) {
    if (IsLive() && step != Vec3(0)) SystemOf<Navigation>().Move(*this, step);
}

Vec3 NavAgent::WayTo(Vec3 point) const {
    return flies ? point - Position() : Flat(point - Position());
}

// The destination must be set, since it is read unchecked.
bool NavAgent::HasArrived() const {
    return Length(WayTo(*destination)) <= std::max(stoppingDistance, kArrivalDistance);
}

void NavAgent::TurnAlongPath() {
    if (Length(velocity) < kSlowestWalk) return;
    const Vec3 ahead = GetNode().Forward();
    const float heading = Degrees(std::atan2(ahead.x, ahead.z));
    // The remainder turns the short way round: from 170 to -170 degrees the difference of -340
    // becomes 20.
    const float turn = std::remainder(Degrees(std::atan2(velocity.x, velocity.z)) - heading, 360.f);
    GetNode().SetRotation(Euler(0, heading + MoveTowards(0, turn, angularSpeed * Time::Delta()), 0));
}

}  // namespace merinth
