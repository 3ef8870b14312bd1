#pragma once

#include "playtest/bot/errands.h"
#include "playtest/bot/walker.h"

namespace merinth {

class Enemy;
class PassiveSkill;

/// Plays the loaded level with the stick and the buttons alone, up to its result window.
class LevelBot {
public:
    struct Result {
        bool isWon = false;
        float seconds = 0;
        /// From 0 to 1.
        float healthLeft = 0;
    };

    /// A bot that does not `dodge` walks to its enemies, but never steps out of a blow.
    explicit LevelBot(Session& session, bool dodges = true);

    /// Throws a Failure when the level takes unreasonably long.
    Result Play();

private:
    bool AnswerWindows();
    void ChooseSkill(const Node& window, const std::vector<Ref<PassiveSkill>>& offer);
    void Act();
    Ref<Enemy> Attacker() const;
    void Fight(const Node& target, const Danger& danger);
    /// Whether the hero has been shooting at `struck` for long without wounding it.
    bool IsFruitless(const Node& struck);
    void RunErrand(const Danger& danger);
    bool UseWhatIsOffered();

    Session& session;
    const bool dodges;
    /// Only for a bot with a reaction time.
    std::optional<Watch> watch;
    Walker walker;
    Errands errands;
    Ref<Node> errand;
    double errandChosenAt = 0, errandBeganAt = 0;
    /// Where the hero, pushed towards his errands, has stayed since when.
    Vec3 heldAt{0};
    double heldSince = 0;
    Ref<Node> aimedAt;
    float aimedHealth = 0;
    double aimedSince = 0, steppingInUntil = 0;
};

}  // namespace merinth
