/*
 * Plays out fights between an unarmed hero and real enemy templates, and judges them by health,
 * defence, animator states and the objects in the world. The tests share one fixture, whose
 * helpers set up the scene, start a fight and wait for a condition with a time limit. Many tests
 * loop over several enemies in one world, so they destroy each enemy and let time pass before the
 * next. The waits are tied to the lengths of moves and effects, so retiming those can fail a test.
 */
#include "combat/attacks/magic_attack_point.h"
#include "combat/attacks/projectile.h"
#include "combat/enemies/behaviours/boss2_ai.h"
#include "combat/enemies/enemy_spawn_point.h"
#include "combat/fight_test.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "state/player/provider.h"

namespace merinth {
namespace {

class BehaviourTest : public FightTest {
protected:
    void BeginUnarmed(std::string_view scenery = "") {
        Begin(scenery);
        Disarm();
        Provider::Instance()->SetCustomVariableValue("tutorial_debuffs", 1);
    }
    // Hands the enemy its target directly, so a test does not depend on the enemy noticing the
    // hero. Tests about noticing use Spawn alone.
    Enemy& Engage(std::string_view name, Vec3 position = {0, 0, 5}) {
        Enemy& enemy = Spawn(name, position);
        enemy.SetTarget(Hero(), false);
        return enemy;
    }
    void UntilState(const Enemy& enemy, const std::string& state) {
        // The long limit leaves room for moves that an enemy makes only now and then.
        Until(
            enemy.GetNode().name + " does " + state, [&] { return enemy.animator->state == state; }, 90);
    }
    void UntilHurt(std::string_view by) {
        // Health is read afresh on each call, so calls in a row each demand a new loss.
        const float before = Hero().hp;
        Until(
            fmt::format("{} hurts the hero", by), [&] { return Hero().hp < before; }, 15);
    }
    template <class T>
    static size_t CountOf() {
        return World::Current().FindAll<T>().size();
    }
};

TEST_F(BehaviourTest, EveryEnemyKeepsHurtingAHeroWhoStandsStill) {
    BeginUnarmed();
    // The kinds come from the template folder, so an enemy added there is tested without a change
    // here.
    for (Ref<Node> kind : World::Current().TemplatesIn("_ENEMY")) {
        // Refilled for each kind, so the hits of earlier ones do not add up.
        Hero().hp = kHealth;
        Enemy& enemy = Spawn(kind->name, Hero().Position() + Vec3(0, 0, 6));
        for (int i = 0; i < 4; ++i) UntilHurt(kind->name);
        enemy.GetNode().Destroy();
        Wait(2);
    }
}

TEST_F(BehaviourTest, EveryEnemyFlinchesAtAHitThatItSurvives) {
    BeginUnarmed();
    for (Ref<Node> kind : World::Current().TemplatesIn("_ENEMY")) {
        Enemy& enemy = Spawn(kind->name, Hero().Position() + Vec3(0, 0, 6));
        const Node& model = enemy.animator->GetNode();
        // The pose is taken before the hit. The model must have left it after 0.05 s and be back
        // at exactly the same matrix 0.4 s later, so a longer flinch fails.
        const Mat4 rest = model.LocalMatrix();
        enemy.Hit(1, false, /*fromPlayer=*/false, Player::WeaponTypes::SwordAndShield);
        Wait(0.05f);
        EXPECT_TRUE(enemy.Require<Animation>().IsPlaying()) << kind->name;
        EXPECT_NE(model.LocalMatrix(), rest) << kind->name;
        Wait(0.4f);
        EXPECT_EQ(model.LocalMatrix(), rest) << kind->name;
        enemy.GetNode().Destroy();
        Frame();
    }
}

TEST_F(BehaviourTest, EveryWindUpCanBeWalkedOutOf) {
    constexpr float kReactionTime = 0.25f;
    BeginUnarmed();
    for (const char* name :
         {"Raider", "Ghoul", "Spearman", "Scorpion", "Mimic", "EarthElemental", "RaiderChief", "Shade"}) {
        // The hero walked away from the previous enemy, so the distance has to be restored.
        Hero().GetNode().SetPosition({0, 0, 0});
        Enemy& enemy = Engage(name);
        UntilState(enemy, "MainAttack");
        // Read as the attack starts. The hero stands for 0.25 s, walks back for 0.7 s and must
        // have lost nothing by then, 0.95 s into the move.
        const float before = Hero().hp;
        Wait(kReactionTime);
        HoldStick({0, -1});
        Wait(0.7f);
        ReleaseStick();
        EXPECT_EQ(Hero().hp, before) << name;
        enemy.GetNode().Destroy();
    }
}

TEST_F(BehaviourTest, AStunInTheMiddleOfAnyMoveLeavesTheEnemyAbleToFight) {
    BeginUnarmed();
    for (auto [name, state] : {std::pair{"Archer", "Aim"},
                               {"Spearman", "CastBuff"},
                               {"Werewolf", "SecondAttackPrepare"},
                               {"EarthElemental", "SuperShield_Start"},
                               {"FrozenGolem", "Spin"},
                               {"Caster", "MainAttack"},
                               {"Mummy", "HandCast_Start"},
                               {"Scorpion", "SecondAttack"},
                               {"SandKing", "ThirdAttack"}}) {
        Enemy& enemy = Engage(name, Hero().Position() + Vec3(0, 0, 5));
        // Set before the wait because some moves need a wounded enemy: the elemental raises no
        // shield at full health.
        enemy.hp = 1;
        UntilState(enemy, state);
        enemy.Stun();
        Wait(1.9f);
        // Two separate losses show that the enemy attacks again after the stun, and not just that
        // one earlier blow landed late.
        for (int i = 0; i < 2; ++i) UntilHurt(name);
        enemy.GetNode().Destroy();
        Wait(2);
    }
}

TEST_F(BehaviourTest, AStunLeavesWhatIsUnderWayToRunItsCourse) {
    struct Case {
        const char* name;
        const char* state;
        // Optional preparation, run before the state is awaited; an empty function is skipped.
        std::function<void(Enemy&)> before;
        std::function<void(Enemy&)> check;
    };
    // Puts the time limit first, ahead of Until's description and condition.
    const auto within = [this](float seconds, std::string_view what, std::function<bool()> holds) {
        Until(what, holds, seconds);
    };
    const std::vector<Case> cases = {
        {"EarthElemental", "SuperShield_Start", [](Enemy& it) { it.hp = 0.4f * it.maxHp; },
         [this](Enemy& it) {
             // The stun lands 0.9 s into the move. The shield must still stand at 3.4 s and be
             // gone at 5.6 s, so the stun may neither cut it short nor prolong it.
             Wait(0.9f);
             it.Stun();
             Wait(2.5f);
             EXPECT_EQ(it.GetDefence(), 35);
             Wait(2.2f);
             EXPECT_EQ(it.GetDefence(), 0);
         }},
        {"FrozenGolem",
         "Spin",
         {},
         [&](Enemy& it) {
             it.Stun();
             const float before = Hero().hp;
             within(1, "the spin goes on", [&] { return Hero().hp < before; });
             // Still being stunned when the hero is hurt shows that the damage comes from the spin
             // already under way, not from a new attack.
             EXPECT_TRUE(it.isStun);
         }},
        {"Werewolf",
         "SecondAttackPrepare",
         {},
         [&](Enemy& it) {
             it.Stun();
             within(1.5f, "the slam", [&] { return it.animator->state == "SecondAttack"; });
         }},
        {"Caster",
         "MainAttack",
         {},
         [&](Enemy& it) {
             // Called directly, so that the stun follows at once and the mark has yet to appear.
             it.ai->MainAttackPROCESS();
             it.Stun();
             within(0.5f, "the pending mark", [] { return CountOf<MagicAttackPoint>() == 1; });
         }},
        {"Mummy",
         "HandCast_Start",
         {},
         [&](Enemy& it) {
             it.Stun();
             within(1.5f, "the blast's end", [&] { return it.animator->state == "HandCast_End"; });
         }},
    };
    BeginUnarmed();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Hero().hp = kHealth;
        Enemy& enemy = Engage(each.name, Hero().Position() + Vec3(0, 0, 5));
        if (each.before) each.before(enemy);
        UntilState(enemy, each.state);
        each.check(enemy);
        enemy.GetNode().Destroy();
        Wait(3);
    }
}

TEST_F(BehaviourTest, AWallHidesTheHeroUntilANeighbourCalls) {
    // The wall spans x from -3 to 3 at z = 2, between the hidden raider at z = 4 and a hero near
    // the origin. The second raider stands at x = 5, z = 0, with no wall between it and the hero.
    BeginUnarmed("<node name='Wall' pos='0 1 2' layer='6'><BoxCollider size='6 2 0.5'/></node>");
    Enemy& hidden = Spawn("Raider", {0, 0, 4});
    Wait(2);
    EXPECT_FALSE(hidden.target);
    Spawn("Raider", {5, 0, 0});
    Wait(1);
    // The wall is still there, so the target must have come from the neighbour.
    EXPECT_TRUE(hidden.target);
    UntilHurt("a raider");
}

TEST_F(BehaviourTest, AnArrowThatIsSidesteppedLeavesTheLevel) {
    BeginUnarmed();
    Enemy& archer = Engage("Archer");
    UntilState(archer, "Aim");
    Wait(1);
    // The step aside begins while the archer is aiming and lasts until the arrow is in the air.
    HoldStick({1, 0});
    Until(
        "the arrow flies", [] { return CountOf<Projectile>() == 1; }, 2);
    ReleaseStick();
    // With the archer gone no second arrow can follow, so the final count concerns the first one
    // alone.
    archer.GetNode().Destroy();
    Wait(4);
    EXPECT_EQ(Hero().hp, kHealth);
    EXPECT_EQ(CountOf<Projectile>(), 0u);
}

TEST_F(BehaviourTest, AMarkSparesAHeroWhoLeavesItAndDiesWithItsCaster) {
    BeginUnarmed();
    Enemy& caster = Engage("Caster");
    const auto isMarked = [] { return CountOf<MagicAttackPoint>() == 1; };
    Until("a mark", isMarked, 5);
    HoldStick({1, 0});
    Wait(0.5f);
    ReleaseStick();
    Until(
        "it is gone", [&] { return !isMarked(); }, 5);
    Until("the next mark", isMarked, 5);
    // The hero stands still under this second mark, so only the caster's death can spare him. Full
    // health at the end covers both marks.
    caster.Death();
    Wait(2);
    EXPECT_EQ(Hero().hp, kHealth);
}

TEST_F(BehaviourTest, BuffsAndShieldsEndAsTheyBegan) {
    BeginUnarmed();
    Enemy& spearman = Engage("Spearman");
    spearman.power = 40;
    // The cry lifts the power from 40 to 50, and 6.1 s later it must be back at 40.
    Until("the war cry", [&] { return spearman.GetAttackPower() == 50; });
    Wait(6.1f);
    EXPECT_EQ(spearman.GetAttackPower(), 40);

    Enemy& elemental = Engage("EarthElemental", {4, 0, 0});
    // Twenty checks a second apart show that the shield does not come at full health; only the
    // drop to 40% below brings it.
    for (int i = 0; i < 20; ++i, Wait(1)) ASSERT_EQ(elemental.GetDefence(), 0);
    elemental.hp = 0.4f * elemental.maxHp;
    Until("the shield", [&] { return elemental.GetDefence() == 35; });
    Wait(5.6f);
    EXPECT_EQ(elemental.GetDefence(), 0);
}

TEST_F(BehaviourTest, AMummyHealsItsAllyOrElseItself) {
    BeginUnarmed();
    Enemy& mummy = Engage("Mummy");
    Enemy& ally = Spawn("Raider", {3, 0, 6});
    ally.isBusy = true;
    ally.hp = 0.9f * ally.maxHp;
    Until("the ally is whole", [&] { return ally.hp == ally.maxHp; });

    ally.hp = mummy.hp = 1;
    Wait(2);
    UntilState(mummy, "Cast");
    // The ally dies during the cast, so the healing must turn to the mummy: with 100 at most, it
    // goes from 1 to 41. A second heal in this time would break the equality.
    ally.Death();
    Wait(2);
    EXPECT_FLOAT_EQ(mummy.hp, 1 + 0.4f * mummy.maxHp);
}

TEST_F(BehaviourTest, TheVanishingBossFightsAgainAfterEachEntrance) {
    BeginUnarmed();
    Enemy& boss = Engage("Shade");
    for (int i = 0; i < 2; ++i) {
        UntilState(boss, "MainAttack");
        boss.GetNode().Hide();
        Wait(1);
        // A value that the entrance has to replace: the defence must be 30 again once the boss has
        // hurt the hero. The second round shows that this works repeatedly.
        boss.defence = 90;
        boss.Require<Boss2AI>().StartSpawn();
        UntilHurt("the boss");
        EXPECT_EQ(boss.defence, 30);
    }
}

TEST_F(BehaviourTest, TheLevelAndTheDifficultyStrengthenWhatAWaveBrings) {
    BeginUnarmed("<node use='EnemySpawnPoint' pos='0 0 12'/>");
    Level::Instance()->addHealthToEnemy = 20;
    Provider::Instance()->levelDifficult = Difficult::Hard;
    The<EnemySpawnPoint>("EnemySpawnPoint").SpawnEnemy(Template("Raider"));
    Wait(1.5f);
    const Enemy& raider = The<Enemy>("[ENEMY]/Raider");
    // The level's bonus is added before the difficulty multiplies: a template with 100 gives 3 *
    // (100 + 20) = 360.
    EXPECT_EQ(raider.hp, 3 * (Template("Raider").Require<Enemy>().maxHp + 20));
    EXPECT_EQ(raider.defence, 30);
    EXPECT_TRUE(raider.target);
}

TEST_F(BehaviourTest, AQuestThatAKillActivatesDoesNotWaitForTheDead) {
    BeginUnarmed();
    GameScene& scene = *Level::Instance()->currentScene;
    scene.isEndLevelScene = true;
    scene.sceneQuests = {SceneQuest{}, SceneQuest{}};
    Enemy& raider = Spawn("Raider", {0, 0, 12});
    scene.InitializeSceneQuest();
    raider.Hit(1000, false, true, Player::WeaponTypes::Bow);
    // No frame passes between the hit and this check, so the level has to end within the killing
    // call itself.
    EXPECT_TRUE(Level::Instance()->LevelEnd);
}

}  // namespace
}  // namespace merinth
