/*
 * Keeps a body for each registered collider and turns overlaps into Enter, Stay and Exit reports.
 * A physics step refreshes the hulls, gathers the touching pairs, notes the new centers, and only
 * then compares the pairs with `contacts` and runs callbacks. Pairs are keyed by the bodies'
 * numbers, so a collider that is switched off and on again counts as a new one. Remove ends a
 * collider's contacts itself, without waiting for a step.
 */
#include "engine/physics/collision_world.h"

namespace merinth {
namespace {

/// A trigger that got further than this in one step was put there, and did not fly.
constexpr float kLongestSweep = 5;
constexpr int kMostSweepSamples = 64;

// Gives the offset from the trigger's present center to its former one. A zero offset makes
// FirstTouch test the present place alone.
Vec3 WayBack(const CollisionWorld::Body& trigger) {
    const Vec3 back = trigger.formerCenter - trigger.hull.GetVolume().center;
    return trigger.collider->moves && Length(back) <= kLongestSweep ? back : Vec3(0);
}

/// Tries places along the way that lie close enough to overlap, so that nothing slips between two of them.
std::optional<float> FirstTouch(const Hull& mover, Vec3 back, const Hull& other) {
    const Vec3 half = mover.GetVolume().halfSize;
    // The spacing is the smallest half size: a sphere of radius 0.25 that moved 2 gets 8 samples.
    // A trigger that stood still gets 1, by the clamp, and a very thin one stops at 64.
    const int samples = std::clamp(CeilToInt(Length(back) / std::min({half.x, half.y, half.z})), 1, kMostSweepSamples);
    for (int i = 1; i <= samples; ++i) {
        const float moment = static_cast<float>(i) / samples;
        // The hull already stands at the end of its way, so the offset shrinks towards zero: of 8
        // samples the first lies 7/8 of the way back, the last at the present place.
        if (mover.Touches(other, back * (1 - moment))) return moment;
    }
    return std::nullopt;
}

void Tell(TriggerPhase phase, const Collider& a, const Collider& b) {
    World::Current().ReportTrigger(phase, a.GetNode(), b.GetNode());
    World::Current().ReportTrigger(phase, b.GetNode(), a.GetNode());
}

}  // namespace

void CollisionWorld::Add(Collider& collider) {
    const Volume volume = collider.GetVolume();
    // Numbers start at 1, which leaves 0 for "not registered". The former center starts at the
    // present one, so the first sweep does not come from elsewhere.
    bodies.emplace_back(new Body{&collider, ++everAdded, Hull(volume), volume.center});
}

void CollisionWorld::Remove(const Collider& collider) {
    const auto found =
        std::find_if(bodies.rbegin(), bodies.rend(), [&](const auto& body) { return body->collider == &collider; });
    if (found == bodies.rend()) return;
    // Copied out because the erase destroys the body, and the pairs below are matched by number.
    const std::uint64_t number = (*found)->number;
    // A reverse iterator's base lies one element further on, so the step by std::next makes it
    // point at the found body.
    bodies.erase(std::next(found).base());

    const auto involves = [number](const Pair& pair) { return pair.first == number || pair.second == number; };
    std::erase_if(ignored, involves);
    // The exits are told at once: by the next step a destroyed node is gone.
    std::vector<Contact> ended;
    for (const auto& [pair, contact] : contacts)
        if (involves(pair)) ended.push_back(contact);
    // The pairs leave `contacts` before anyone is told. A callback that switches off the other
    // collider then finds nothing left to end, and no exit is told twice.
    std::erase_if(contacts, [&](const auto& entry) { return involves(entry.first); });
    for (const Contact& contact : ended) Tell(TriggerPhase::Exit, *contact.trigger, *contact.other);
}

std::uint64_t CollisionWorld::NumberOf(const Collider& collider) const {
    const auto found = std::ranges::find(bodies, &collider, &Body::collider);
    return found == bodies.end() ? 0 : (*found)->number;
}

void CollisionWorld::Ignore(const Collider& a, const Collider& b) {
    // Both colliders must be registered by now: one that is not gives 0, and such a pair matches
    // no contact. If the two are touching, the next step reports their Exit.
    ignored.insert(std::minmax({NumberOf(a), NumberOf(b)}));
}

void CollisionWorld::Step(Phase phase) {
    if (phase != Phase::Physics) return;
    for (const auto& body : bodies) body->Refresh();
    // While time stands still the hulls follow their nodes, but contacts and former centers stay,
    // so a move made meanwhile belongs to the next sweep.
    if (Time::Delta() == 0) return;
    const Contacts found = FindContacts();
    // Must follow FindContacts, which sweeps from the old centers, and precede Report, whose
    // callbacks may move nodes and refresh hulls with a ray.
    for (const auto& body : bodies) body->formerCenter = body->hull.GetVolume().center;
    Report(found);
}

CollisionWorld::Contacts CollisionWorld::FindContacts() const {
    std::vector<const Body*> all, movers;
    std::map<int, std::vector<const Body*>> moversByLayer;
    for (const auto& body : bodies) {
        all.push_back(body.get());
        if (!body->collider->moves) continue;
        movers.push_back(body.get());
        moversByLayer[body->collider->GetNode().layer].push_back(body.get());
    }
    Contacts found;
    for (const Body* body : all) {
        const Collider& collider = *body->collider;
        if (!collider.isTrigger) continue;
        // A layer narrows the search first, even for a moving trigger. Without one, a moving
        // trigger also tries what stands still, and a standing trigger tries the movers alone.
        AddContacts(*body,
                    collider.onlyLayer >= 0 ? moversByLayer[collider.onlyLayer]
                    : collider.moves        ? all
                                            : movers,
                    found);
    }
    return found;
}

void CollisionWorld::AddContacts(const Body& trigger, const std::vector<const Body*>& others, Contacts& found) const {
    const Vec3 back = WayBack(trigger);
    Bounds swept = trigger.hull.GetBounds();
    // Covers both ends of the way, so the cheap bounds test does not discard something passed in
    // between. Only the trigger is swept; the other is met at its present place.
    swept.Add(Bounds{swept.min + back, swept.max + back});
    for (const Body* other : others) {
        if (!Overlap(swept, other->hull.GetBounds())) continue;
        const Pair pair = std::minmax({trigger.number, other->number});
        if (&other->collider->GetNode() == &trigger.collider->GetNode() || ignored.contains(pair)) continue;
        // Two triggers can find each other from both sides. The key is the same, and emplace keeps
        // the first finding.
        if (const auto moment = FirstTouch(trigger.hull, back, other->hull))
            found.emplace(pair, Contact{trigger.collider, other->collider, *moment});
    }
}

// A callback may switch colliders off, which changes `contacts`; so each report works on a list of its own.
void CollisionWorld::Report(const Contacts& found) {
    using Entries = std::vector<std::pair<Pair, Contact>>;
    // Exits come before enters. The erase yields 0 when an earlier callback already ended the pair
    // through Remove, and the exit is then not repeated.
    for (const auto& [pair, contact] : Entries(contacts.begin(), contacts.end()))
        if (!found.contains(pair) && contacts.erase(pair)) Tell(TriggerPhase::Exit, *contact.trigger, *contact.other);

    Entries touching(found.begin(), found.end());
    // A missile that met a wall at 0.25 and a character at 0.5 reports the wall first. Equal
    // moments keep the order of the pair's numbers.
    std::ranges::stable_sort(touching, {}, [](const auto& entry) { return entry.second.moment; });
    for (const auto& [pair, contact] : touching) {
        // A callback earlier in this loop may have switched one of the two off.
        if (!contact.trigger->IsLive() || !contact.other->IsLive()) continue;
        const bool isNew = contacts.emplace(pair, contact).second;
        Tell(isNew ? TriggerPhase::Enter : TriggerPhase::Stay, *contact.trigger, *contact.other);
    }
}

}  // namespace merinth
