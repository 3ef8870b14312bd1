/*
 * Drives the boss fight as a loop. ShowBlockedDoor starts the first spawn, StartTrap takes the
 * boss away and runs the trap's timing, and the end of that routine spawns the boss again. The
 * burning floor is a separate zone that keeps its own damage timer and works while its node is
 * active and the hero stands in it.
 */
#include "combat/enemies/behaviours/boss2_ai.h"
#include "combat/enemies/enemy.h"
#include "combat/hero/player.h"
#include "engine/scene/declare.h"
#include "level/hazards/hazard_damage.h"
#include "level/run/hero_zone.h"
#include "level/run/level.h"
#include "level/scripts/level_script.h"
#include "state/player/provider.h"

namespace merinth {

/// The vanishing boss: it fights, leaves while a marked part of the floor burns, and comes back.
class Level25 : public LevelScript, public Singleton<Level25> {
public:
    void ShowBlockedDoor() {
        blockedDoor->Show();
        StartBossSpawn();
    }

    void StartBossSpawn() {
        boss->defence = 90;
        // The target is set before the spawn begins, and again at each return.
        boss->target = Player::Instance();
        boss->Require<Boss2AI>().StartSpawn();
    }

    void StartTrap() {
        trapAim->Show();
        // The portal takes its place from the boss, so a later move of the boss doesn't carry it
        // along.
        portalFX->SetPosition(boss->Position());
        portalFX->Show();
        boss->GetNode().Hide();
        Run(Trap());
    }

    Ref<Enemy> boss;
    Ref<Node> portalFX, blockedDoor, trapAim, trapExecute;
    float trapAimTimer = 2;

private:
    void Start() override {
        // Replaces the value from the scene: 2 seconds of warning on Easy, 1.5 on the other
        // difficulties.
        trapAimTimer = Provider::Instance()->levelDifficult == Provider::Difficult::Easy ? 2 : 1.5f;
        After(0.5f, [this] { boss->GetNode().Hide(); });
    }

    // The boss is away for the warning and 5 seconds of fire, so 7 seconds on Easy and 6.5
    // otherwise.
    Routine Trap() {
        co_await Wait(trapAimTimer);
        trapAim->Hide();
        trapExecute->Show();
        co_await Wait(5.f);
        trapExecute->Hide();
        // The boss or the level may have ended during the waits, so both are checked after them.
        if (boss && !Level::Instance()->LevelEnd) StartBossSpawn();
    }
};

/// The part of the floor that burns while the boss is away.
class Level25Trap : public HeroZone {
public:
    bool playerEntered = false;

private:
    void OnHeroEnter() override {
        playerEntered = true;
        // The first hit comes sooner than the later ones, which are 0.3 seconds apart.
        dmgTimer = 0.1f;
    }

    void OnHeroExit() override { playerEntered = false; }
    // If the floor goes out under the hero, the next fire does no damage until a new entry is
    // reported.
    void OnDisable() override { playerEntered = false; }

    void Update() override {
        if (!playerEntered) return;
        // The frame that uses up the timer still returns, and the hit falls on the next one. The
        // real gap is therefore slightly over 0.3 seconds.
        if (dmgTimer > 0) {
            dmgTimer -= Time::Delta();
            return;
        }
        HurtHero(*Player::Instance(), 5);
        dmgTimer = 0.3f;
    }

    float dmgTimer = 0.3f;
};

COMPONENT(Level25, LevelScript) {
    FIELDS(boss, portalFX, blockedDoor, trapAim, trapExecute, trapAimTimer);
    OPERATIONS(ShowBlockedDoor, StartBossSpawn, StartTrap);
}
COMPONENT(Level25Trap, HeroZone) {
    FIELDS(playerEntered);
}

}  // namespace merinth
