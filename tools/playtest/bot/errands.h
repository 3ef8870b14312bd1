#pragma once

#include <deque>

#include "engine/scene/node.h"

namespace merinth {

/// Decides where the bot walks next while nothing attacks it: to loot, to the quest's goal, or to whatever may open
/// the way. A level's route, if it has one (docs/playtest.md), comes first.
class Errands {
public:
    explicit Errands(const std::string& route);

    /// Empty when there is nothing to do but wait.
    Ref<Node> Next();
    /// The hero has used the thing, or could not get at it.
    void Finish(Ref<Node> place);
    /// The hero was held up on the way to it: it is finished, and not chosen again for a while.
    void SetAside(Ref<Node> place);

private:
    /// The nearest active child of the holder that is wanted, not set aside, and within reach.
    Ref<Node> Nearest(const Node& holder, float slack, const std::function<bool(const Node&)>& isWanted) const;
    Ref<Node> NextOfRoute() const;
    bool IsLoot(const Node& place) const;
    Ref<Node> NearestLoot() const;
    Ref<Node> QuestGoal() const;
    Ref<Node> NextMechanism() const;
    int Visits(const Node& place) const;

    std::deque<std::string> route;
    std::vector<Ref<Node>> finished;
    /// Each with the time until which it is not chosen.
    std::vector<std::pair<Ref<Node>, double>> setAside;
    Ref<Node> soughtLoot;
    /// A pedestal's shot may still be on its way.
    double mechanismsRestUntil = 0;
};

}  // namespace merinth
