/*
 * Plays a chest from its idle animation to its opening, which either pays a reward or lets out a
 * mimic. When enabled, it follows the level's record, which may hide it or show it already open.
 * Interact() marks the chest used first and then branches on isMimic. GiveReward() marks the
 * record at once, while ReleaseMimic() hands the ident to the mimic instead.
 */
#include "level/loot/level_chest.h"

#include "combat/enemies/behaviours/mimic_enemy_ai.h"
#include "combat/enemies/enemy.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/declare.h"
#include "level/loot/drops.h"
#include "level/run/level.h"
#include "state/items/game_item.h"
#include "state/items/item_reward.h"
#include "state/upper_floors.h"

namespace merinth {

COMPONENT(LevelChest, LootSpot) {
    FIELDS(isMimic, targetMimicHp, targetMimicPower, openSoundSource, enemyMimicObject);
}

void LevelChest::OnEnable() {
    if (IsEditorOpen()) return;
    Run(PlayIdleEvery(2.5f));
    // Must follow Run(): for a taken chest this reaches SetUsed(), which stops the idle routine
    // just started. The other way round, "Idle" would keep playing over the open lid.
    FollowRecord();
}

void LevelChest::SetUsed() {
    // The base call stops the idle routine before "Open" is played.
    LootSpot::SetUsed();
    // The open lid takes room behind the chest.
    NavObstacle& obstacle = Require<NavObstacle>();
    obstacle.center = {0, 0.5f, -0.5f};
    obstacle.size = {2, 1, 2.5f};
    animationComponent->Play("Open");
    SetActive("FX_Pulse", false);
    if (isMimic) GetNode().Hide();
}

void LevelChest::Interact() {
    if (_used) return;
    SetUsed();
    isMimic ? ReleaseMimic() : GiveReward();
}

// The spot counts as taken only when the mimic dies.
void LevelChest::ReleaseMimic() {
    Node& mimic = Instantiate(*enemyMimicObject, Position(), GetNode().Rotation(), At("../../[ENEMY]"));
    MimicEnemyAI& brain = mimic.Require<MimicEnemyAI>();
    brain.levelLootIdent = ident;
    brain.levelLootDifficulty = requiredDifficultForShow;
    Enemy& enemy = mimic.Require<Enemy>();
    // Both values are set so that the mimic starts with full health.
    enemy.maxHp = enemy.hp = targetMimicHp;
    enemy.power = targetMimicPower;
    mimic.Require<AudioSource>().PlayOneShot(brain.engageSound);
}

void LevelChest::GiveReward() {
    GameItem& found = ResolvePack(*item.item);
    Level::Instance()->Collect(found, item.rewardCount, item.rewardGrade);
    if (found.ident == "diamond")
        for (const char* effect : {"FX_Open", "FX_Open/2"})
            At(effect).Require<ParticleSystem>().color = {0.5f, 1, 1, 0.3f};
    SetActive("FX_Open", true);

    // Gold is thrown out 2 units below the spawn point, other items right at it.
    ShowDrop(found, At("_loot_spawn_point_").Position() - kUp * (found.ident == "gold" ? 2.f : 0.f));
    ShowFoundItem(*pickupInformer3d, GetNode(), found, item.rewardCount);
    openSoundSource->Play();
    MarkTaken();
}

}  // namespace merinth
