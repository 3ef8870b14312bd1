/*
 * Turns the warnings on the ground into simple shapes and finds a way out of them. Danger::Now
 * gathers the shapes afresh from the live scene, Covers tests a point against them, and WayOut
 * tries points round the hero with that test. Watch gives the bot a human delay: Look records when
 * each warning was first seen, and Now, given a watch, drops those that are too new.
 */
#include "playtest/bot/danger.h"

#include "engine/navigation/navigation.h"
#include "engine/render/effects/ground_marker.h"
#include "level/puzzles/puzzle_key_activator.h"
#include "level/puzzles/puzzle_pickup_item.h"

namespace merinth {
namespace {

/// The hero's own width, and a little more.
constexpr float kMargin = 0.5f;
// How far ahead of a flying shot the ground counts as dangerous.
constexpr float kShotLookAhead = 7;
constexpr int kDirections = 16;

bool IsRed(const Color& color) {
    return color.r > 0.85f && color.g < 0.3f && color.b < 0.3f;
}

}  // namespace

Danger Danger::Now(const Watch* watch) {
    Danger danger;
    for (const Sketched* sketched : Sketched::AllLive()) {
        const auto* mark = dynamic_cast<const GroundMarker*>(sketched);
        if (!mark || !IsRed(mark->color)) continue;
        const Node& node = mark->GetNode();
        // Red marks that belong to puzzle pieces and their locks are no attack.
        if (node.GetInParents<PuzzlePickupItem>() || node.GetInParents<PuzzleKeyActivator>()) continue;
        const Vec3 along = Normalized(Flat(node.Forward()));
        const float radius = mark->radius * node.Scale().z;
        // A line starts at its node and runs forward, so its centre lies half its length ahead.
        // With radius 4 and width 1 the centre is 2 ahead and the half sides are 0.5 and 2.
        if (mark->shape == GroundMarker::Shape::Line)
            danger.areas.push_back(
                {node.Position() + along * (radius / 2), along, {mark->width / 2, radius / 2}, 0, mark});
        else if (mark->shape == GroundMarker::Shape::Square)
            danger.areas.push_back({node.Position(), along, {radius * mark->aspect, radius}, 0, mark});
        else
            danger.areas.push_back({node.Position(), along, {}, radius, mark});
    }
    // A shot has no mark on the ground, so it is found by its name. It flies against its own right
    // side, and the strip begins at the shot.
    for (const auto& root : World::Current().Roots()) {
        if (root->name != "TurretBall" || !root->IsActiveInTree()) continue;
        const Vec3 along = -root->Right();
        danger.areas.push_back(
            {root->Position() + along * (kShotLookAhead / 2), along, {0.3f, kShotLookAhead / 2}, 0, root.get()});
    }
    // Look calls this function without a watch. If it were filtered there too, no warning could
    // ever be seen for the first time.
    if (watch) std::erase_if(danger.areas, [&](const Area& area) { return !watch->HasNoticed(*area.warning); });
    return danger;
}

// Height is ignored. The offset is turned into the area's own axes, and what sticks out beyond the
// half sides is compared with the radius. For a line with a half width of 0.5, a point 0.9 to the
// side sticks out 0.4 and is covered, while one at 1.1 is not. A circle has no sides, so this
// becomes the plain distance.
bool Danger::Covers(Vec3 point) const {
    return std::ranges::any_of(areas, [&](const Area& area) {
        const Vec3 offset = Flat(point - area.center);
        const Vec2 local{glm::dot(offset, glm::cross(kUp, area.along)), glm::dot(offset, area.along)};
        return Length(glm::max(glm::abs(local) - area.halfSides, 0.f)) < area.radius + kMargin;
    });
}

std::optional<Vec3> Danger::WayOut(Vec3 from, Vec3 wish) const {
    Navigation& navigation = SystemOf<Navigation>();
    // Rings are tried from the inside out, and the first with a usable point wins. The wish only
    // chooses among the 16 points of one ring, so a short escape beats a well-placed one.
    for (const float reach : {0.8f, 1.6f, 2.4f, 3.4f, 4.6f}) {
        std::optional<Vec3> best;
        for (int i = 0; i < kDirections; ++i) {
            const Vec3 point = from + Euler(0, 360.f * i / kDirections, 0) * kForward * reach;
            // The cheap tests come first, so that the navigation is asked only about points that
            // would be better than the best so far.
            if (Covers(point) || (best && Distance(*best, wish) <= Distance(point, wish))) continue;
            // A path of two points is a straight walk; one with a corner would take longer than
            // the ring suggests.
            if (navigation.NearestWalkable(point, 0.05f) && navigation.FindPath(from, point).size() == 2) best = point;
        }
        if (best) return best;
    }
    return std::nullopt;
}

void Watch::Look() {
    std::vector<Sighting> seen;
    for (const Danger::Area& area : Danger::Now().areas) {
        const auto before = std::ranges::find_if(
            sightings, [&](const Sighting& sighting) { return sighting.warning.GetObject() == area.warning; });
        // A warning already known keeps its first time, and one that has ended is left out of the
        // new list. The clock is unscaled, so slowed time does not lengthen the reaction.
        seen.push_back({Handle(area.warning), before == sightings.end() ? Time::UnscaledNow() : before->since});
    }
    sightings = std::move(seen);
}

// A warning that Look has not met yet counts as unnoticed, however long it has been there.
bool Watch::HasNoticed(const Object& warning) const {
    return std::ranges::any_of(sightings, [&](const Sighting& sighting) {
        return sighting.warning.GetObject() == &warning && Time::UnscaledNow() - sighting.since >= reaction;
    });
}

}  // namespace merinth
