#include "playtest/bot/walker.h"

#include "combat/hero/player.h"
#include "combat/hero/player_controller.h"
#include "engine/navigation/navigation.h"
#include "engine/render/camera.h"
#include "level/interface/move_area.h"
#include "level/interface/ui.h"

namespace merinth {
namespace {

constexpr float kLookAhead = 0.9f;
constexpr double kPatience = 3, kDaring = 1.4;

Vec3 HeroPlace() {
    return Player::Instance()->Position();
}

std::vector<Vec3> WayTo(Vec3 point) {
    Navigation& navigation = SystemOf<Navigation>();
    return navigation.FindPath(HeroPlace(), navigation.NearestWalkable(point, 2.5f).value_or(point));
}

}  // namespace

bool Walker::CanReach(Vec3 point, float slack) {
    const std::vector<Vec3> way = WayTo(point);
    return !way.empty() && Length(Flat(way.back() - point)) <= slack;
}

void Walker::Push(Vec3 direction) {
    // The game lets go of the stick when a curse begins or ends: the finger must lift, and come down anew on a later
    // frame. Pressed again at once, it would come down where it points, and the stick would take that for its centre.
    if (!UI::Instance()->moveArea->_work && session.IsStickHeld()) return Stand();
    // The camera's tilt shortens the stick's up.
    const Vec2 stick = Normalized(Vec2(direction.x, direction.z / Length(Flat(Camera::Main()->GetNode().Up()))));
    session.HoldStick(PlayerController::Instance()->ReverseMode ? -stick : stick);
}

void Walker::WalkTo(Vec3 point, const Danger& danger) {
    const std::vector<Vec3> way = WayTo(point);
    const auto corner = std::ranges::find_if(way, [](Vec3 at) { return Length(Flat(at - HeroPlace())) > 0.03f; });
    if (corner == way.end()) return Stand();
    const Vec3 direction = Normalized(Flat(*corner - HeroPlace()));

    if (Time::Now() < daringUntil || !danger.Covers(HeroPlace() + direction * kLookAhead)) {
        heldUpSince.reset();
        return Push(direction);
    }
    if (!heldUpSince) heldUpSince = Time::Now();
    if (Time::Now() - *heldUpSince > kPatience) daringUntil = Time::Now() + kDaring;
    for (const float turn : {40.f, -40.f, 75.f, -75.f}) {
        const Vec3 aside = Euler(0, turn, 0) * direction;
        const Vec3 step = HeroPlace() + aside * kLookAhead;
        if (!danger.Covers(step) && SystemOf<Navigation>().NearestWalkable(step, 0.05f)) return Push(aside);
    }
    Stand();
}

bool Walker::Dodge(const Danger& danger, Vec3 wish) {
    if (Time::Now() < daringUntil || !danger.Covers(HeroPlace())) return false;
    const std::optional<Vec3> safety = danger.WayOut(HeroPlace(), wish);
    if (safety) Push(Flat(*safety - HeroPlace()));
    return safety.has_value();
}

}  // namespace merinth
