#pragma once

#include <map>
#include <set>

#include "engine/physics/collider.h"
#include "engine/physics/hull.h"
#include "engine/scene/world.h"

namespace merinth {

/// Knows the live colliders, and reports the triggers' contacts once a frame.
class CollisionWorld : public System {
public:
    struct Body {
        /// Follows the collider's node and fields.
        void Refresh() { hull.Become(collider->GetVolume()); }
        bool IsScenery() const { return !collider->isTrigger && !collider->moves; }

        Collider* collider;
        /// Greater for one that was switched on later.
        std::uint64_t number;
        Hull hull;
        /// Where it was after the last step.
        Vec3 formerCenter;
    };

    void Add(Collider& collider);
    void Remove(const Collider& collider);
    void Ignore(const Collider& a, const Collider& b);
    /// In the order they were switched on, as of the last step or question.
    const std::vector<std::unique_ptr<Body>>& Bodies() const { return bodies; }

    void Step(Phase phase) override;

private:
    /// Two bodies' numbers, the lesser first.
    using Pair = std::pair<std::uint64_t, std::uint64_t>;
    struct Contact {
        Ref<Collider> trigger, other;
        /// When in this step they first touched, from 0 to 1.
        float moment = 0;
    };
    using Contacts = std::map<Pair, Contact>;

    Contacts FindContacts() const;
    void AddContacts(const Body& trigger, const std::vector<const Body*>& others, Contacts& found) const;
    void Report(const Contacts& found);
    std::uint64_t NumberOf(const Collider& collider) const;

    std::vector<std::unique_ptr<Body>> bodies;
    std::uint64_t everAdded = 0;
    std::set<Pair> ignored;
    Contacts contacts;
};

}  // namespace merinth
