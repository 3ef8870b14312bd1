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

private:
    Ref<Node> NextOfRoute() const;
    bool IsLoot(const Node& place) const;
    Ref<Node> NearestLoot() const;
    Ref<Node> QuestGoal() const;
    Ref<Node> NextMechanism() const;
    int Visits(const Node& place) const;

    std::deque<std::string> route;
    std::vector<Ref<Node>> finished;
    Ref<Node> soughtLoot;
    /// A pedestal's shot may still be on its way.
    double mechanismsRestUntil = 0;
};

}  // namespace merinth
