#pragma once

#include "playtest/session.h"

namespace merinth {

class LevelBD;
enum class Difficult;

/// Does in the hub what a player does between levels, by taps alone. Everything starts and ends on the home screen.
class HubBot {
public:
    explicit HubBot(Session& session) : session(session) {}

    /// Claims the rewards and follows the lesson that greet a player, until nothing more comes up.
    void Arrive();
    /// Wears the best that the bag holds, and spends on enchanting, heroes and talents.
    void Spend();
    /// Raises one new building, if the village offers one.
    void Build();
    /// Leaves the hub for the level. If energy is short, it first stays away until there is enough.
    void Start(std::string_view levelName, Difficult difficulty);
    /// Leaves the hub for a special event, the gold mine before a cemetery contract on `difficulty`. False when the
    /// events screen offers neither.
    bool StartEvent(Difficult difficulty);

private:
    void Dress();
    void Enchant();
    void TrainHero();
    void LearnTalents();
    void WaitForEnergy(int energy);

    Session& session;
};

}  // namespace merinth
