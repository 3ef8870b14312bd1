/*
 * Builds a small level in which the real hero can fight, and brings play to the point where blows
 * count. Begin() registers the field and hands over to Enter(), which loads it, clears the start
 * screens and gives the hero known numbers. Hero(), Disarm() and Spawn() come after that, since
 * they reach the hero and the level through their singletons.
 */
#pragma once

#include "combat/enemies/enemy.h"
#include "level/interface/ui.h"
#include "level/quests/game_scene.h"
#include "level/run/level.h"
#include "support/world_test.h"

namespace merinth {

/// The real hero and level interface on a bare field, with play begun. The hero has plain, round values and no luck.
class FightTest : public WorldTest {
protected:
    static constexpr float kHealth = 10000;

    /// `scenery` is further nodes of the sub-scene.
    void Begin(std::string_view scenery = "") {
        // The one pair of braces is the slot for `scenery`, which lands beside [ENEMY] inside the
        // sub-scene. A literal brace added to this text must be doubled, or fmt takes it for
        // another slot.
        AddContent(fmt::format(R"(
            <terrain name='Field' size='60 100 60'/>
            <scene name='Field' use='Level'>
              <at path='Level' Level.currentScene='#Scene' Level.expToLevel='1000'>
                <at path='[SPECIAL]'>
                  <node name='Terrain0' pos='-30 0 -30' layer='3' Terrain.data='Field'><TerrainCollider/></node>
                </at>
                <at path='[SCENES]'>
                  <node name='Scene'>
                    <GameScene enemiesParent='[ENEMY]' specialParent='.' interactParent='.' trashParent='.'
                               horizontalClamp='-20 20' verticalClamp='-20 20'><sceneQuests questType='Custom'/></GameScene>
                    <node name='[SPECIAL]'><node name='_START_POSITION_'/></node>
                    <node name='[ENEMY]'/>{}
                  </node>
                </at>
              </at>
            </scene>)",
                               scenery));
        Enter("Field");
    }

    /// The same in any level.
    void Enter(const std::string& scene) {
        Load("<node use='Services'><at path='Analytics' active='true'/></node><node use='Root'/>");
        LoadScene(scene);
        UI::Instance()->startSkillWindow->Hide();
        Until("the banner is gone", [] { return !UI::Instance()->startLevelTransition->IsActive(); });
        Level::Instance()->Unpause();
        // Overwrites what the loaded scene gave the hero, so it has to follow LoadScene(). With
        // power 10 and no crits, a plain blow takes exactly 10.
        Player& hero = Hero();
        hero.hp = hero.maxHp = kHealth;
        hero.swordPower = hero.bowPower = 10;
        hero.defence = hero.evasion = hero.critChance = 0;
    }

    static Player& Hero() { return *Player::Instance(); }
    /// Keeps the hero from fighting back.
    static void Disarm() { Hero().swordAttackDistance = Hero().bowAttackDistance = 0; }

    Enemy& Spawn(std::string_view name, Vec3 position) {
        Enemy& enemy =
            Instantiate(Template(name), position, kNoRotation, Level::Instance()->currentScene->enemiesParent)
                .Require<Enemy>();
        // Set before the enemy's first frame, so that it neither wanders off its spot nor varies
        // its damage by chance.
        enemy.critChance = enemy.wanderRadius = 0;
        Frame();
        return enemy;
    }
};

}  // namespace merinth
