/*
 * Keeps a crate hopping until it is broken, then pays out. Start() launches an endless routine
 * that plays the animation at random intervals. BreakThisCrate() books gold and loot, swaps the
 * model for shards and an effect, and counts the break for quests and achievements. It ends by
 * switching the component off.
 */
#include "level/loot/crate.h"

#include "engine/animation/animation.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/scene/declare.h"
#include "level/loot/drops.h"
#include "state/catalogue/level_bd.h"
#include "state/goals/achievements.h"
#include "state/goals/global_main_quests.h"
#include "state/player/provider.h"

namespace merinth {

COMPONENT(Crate, Component) {
    FIELDS(model, shards, fx, audioSource, anim, sounds);
    OPERATIONS(BreakThisCrate);
}

void Crate::Start() {
    Run(JumpNowAndThen());
}

Routine Crate::JumpNowAndThen() {
    while (true) {
        co_await Wait(static_cast<float>(Random::Cosmetic().Between(2, 8)));
        anim->Play();
    }
}

void Crate::BreakThisCrate() {
    // The enabled flag doubles as the record of being broken: the last line below clears it, so a
    // second call pays and counts nothing.
    if (!IsEnabled()) return;
    DropLevelGold(Position(), 5);
    DropLoot(Provider::Instance()->targetLevel->levelCratesLoot, 0.5f, Position());

    audioSource->pitch = Random::Cosmetic().Range(0.9f, 1.06f);
    if (!sounds.empty()) audioSource->PlayOneShot(Random::Cosmetic().Pick(sounds));
    model->Hide();
    shards->Show();
    fx->Show();

    GlobalMainQuests::AddQuestProgress_BreakCrates();
    Achievements::Instance()->AddDailyProgress("crates", 1);
    Achievements::Instance()->AddAchievementProgress("crates", 1);

    Require<BoxCollider>().SetEnabled(false);
    Require<NavObstacle>().SetEnabled(false);
    StopAllRoutines();
    SetEnabled(false);
}

}  // namespace merinth
