/*
 * Plays the hero's side of a fight in the bare field: attacks, passive skills, debuffs, movement
 * and death. A test calls Begin(), places dummies or learns skills, lets game time pass and then
 * compares health, bonuses or positions. The exact numbers rest on the hero's power of 10 and
 * health of kHealth, and on the 1000 health of a dummy.
 */
#include "combat/attacks/magic_attack_point.h"
#include "combat/debuffs/runtime_buff.h"
#include "combat/fight_test.h"
#include "combat/hero/player_controller.h"
#include "combat/skills/passive_skill.h"
#include "level/interface/move_area.h"

namespace merinth {
namespace {

class HeroTest : public FightTest {
protected:
    static void Learn(std::string_view skill) { Hero().AddPassiveSkill(Template(skill).Require<PassiveSkill>()); }
    /// An enemy that only stands there.
    Enemy& Dummy(Vec3 position) {
        // Busy from here on, so it does not act. Its 1000 health makes a first plain blow read as
        // 990.
        Enemy& enemy = Spawn("Raider", position);
        enemy.hp = enemy.maxHp = 1000;
        enemy.isBusy = true;
        return enemy;
    }
};

TEST_F(HeroTest, StrikesWhatIsInReachOnlyWhileStandingStill) {
    Begin();
    // Five units away is beyond the sword but within the bow's reach, so two seconds with the
    // sword must change nothing.
    Enemy& far = Dummy({0, 0, 5});
    Wait(2);
    EXPECT_EQ(far.hp, 1000);

    Hero().SwitchActiveWeapon();
    Until(
        "an arrow lands", [&] { return far.hp < 1000; }, 2);
    EXPECT_EQ(far.hp, 990);

    HoldStick({1, 0});
    Frame(2);
    EXPECT_GT(Hero().Position().x, 0);
    Wait(0.5f);
    EXPECT_EQ(far.hp, 990);
    ReleaseStick();
    Until(
        "the next arrow lands", [&] { return far.hp < 990; }, 2);
}

TEST_F(HeroTest, SweepsAndBombsDealAFifthToTheOthers) {
    Begin();
    Learn("SkillWildSweep");
    Learn("SkillArrowBomb");
    Enemy& struck = Dummy({0, 0, 2});
    Enemy& beside = Dummy({1.5f, 0, 3});
    Enemy& apart = Dummy({-6, 0, 3});
    // The first pass is the sword's sweep, the second the bow's bomb. The struck enemy loses 10
    // each time, its neighbour 2, so after both they stand at 980 and 996. The third dummy is
    // about 6 units from the struck one and loses nothing.
    for (float expected : {990.f, 980.f}) {
        Until(
            "a blow lands", [&] { return struck.hp <= expected; }, 3);
        EXPECT_EQ(struck.hp, expected);
        EXPECT_EQ(1000 - beside.hp, (1000 - expected) / 5);
        Hero().SwitchActiveWeapon();
    }
    EXPECT_EQ(apart.hp, 1000);
}

TEST_F(HeroTest, SkillsStackAndReactWithinTheirLimits) {
    Begin();
    Player& hero = Hero();
    for (const char* skill : {"SkillSwordPower", "SkillSwordPower", "SkillPainRage", "SkillCaution", "SkillTornado"})
        Learn(skill);
    // Each level adds 2, a fifth of the base 10. Compounding would give 14.4. Learning the skill
    // twice raises one entry to level 2.
    EXPECT_FLOAT_EQ(hero.GetSwordPower(), 14);
    EXPECT_EQ(hero.GetPassiveSkill("swordPower")->currLevel, 2);

    // Leaves 2500 of 10000 health, enough to wake the crit bonus but not the evasion bonus. The
    // two hits below bring it to 500, where both are active and the crit bonus is still 5.
    hero.Hit(0.75f * kHealth, false, false, false);
    EXPECT_EQ(std::pair(hero.bonusCritChance, hero.bonusEvasion), std::pair(5.f, 0.f));
    for (int i = 0; i < 2; ++i) hero.Hit(0.1f * kHealth, false, false, false);
    EXPECT_EQ(std::pair(hero.bonusCritChance, hero.bonusEvasion), std::pair(5.f, 10.f));

    Enemy& enemy = Dummy({0, 0, 9});
    for (int i = 0; i < 6; ++i) enemy.Hit(1, /*isCrit=*/true, true, Player::WeaponTypes::Bow);
    EXPECT_NEAR(hero.bonusSwordSpeed, 0.15f * hero.swordAttackSpeed, 0.001f);
}

TEST_F(HeroTest, TheWardComesAndGoes) {
    Begin();
    Learn("SkillImmortal");
    float now = 0;
    for (auto [time, isImmortal] : {std::pair{0.8f, false}, {2, true}, {8.5f, false}, {11.5f, true}, {12.5f, false}}) {
        // The times count from the start, so each wait is only the difference to the previous one:
        // 0.8, 1.2, 6.5, 3 and 1 seconds.
        Wait(time - std::exchange(now, time));
        EXPECT_EQ(Hero().isImmortal, isImmortal) << time;
    }
}

TEST_F(HeroTest, ASecondStingOnlyRestartsTheFirstWhichAloneStopsTime) {
    Begin();
    const RuntimeBuff& acid = Template("DebuffAcidSting").Require<RuntimeBuff>();
    // A reference, so it follows the live value, while `healthy` keeps the speed from before the
    // sting.
    const float& speed = PlayerController::Instance()->moveSpeed;
    const float healthy = speed;
    Hero().ApplyDebuf(acid);
    EXPECT_EQ(Time::Scale(), 0);
    UI::Instance()->UnpauseGame();

    Wait(4);
    Hero().ApplyDebuf(acid);
    Wait(4);
    // Eight seconds after the first sting but four after the second. The slowdown still holds, and
    // is 1.5 once, not 3. At 5.2 seconds after the second it is over, so the restart set the end.
    EXPECT_FLOAT_EQ(speed, healthy - 1.5f);
    Wait(1.2f);
    EXPECT_FLOAT_EQ(speed, healthy);
    EXPECT_EQ(UI::Instance()->debuffContainer->ChildCount(), 0);
    Hero().ApplyDebuf(acid);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(HeroTest, SlidesOnIceAndWalksBackwardsWhenReversed) {
    Begin();
    PlayerController& controller = *PlayerController::Instance();
    controller.SetActiveReverseMode(true);
    HoldStick({0, 1});
    Wait(0.5f);
    EXPECT_LT(Hero().Position().z, -2);

    // The stick is still held, so the hero is already moving when it is released on the ice. The
    // slide is measured from that point and must have ended fully within 1.5 seconds.
    controller.SetActiveReverseMode(false);
    controller.EnableIceMode();
    Wait(0.5f);
    ReleaseStick();
    const float released = Hero().Position().z;
    Wait(1.5f);
    const float stopped = Hero().Position().z;
    EXPECT_GT(stopped, released + 1);
    Wait(0.5f);
    EXPECT_EQ(Hero().Position().z, stopped);
}

TEST_F(HeroTest, AGroundMarkStrikesOnTheFrameAfterItIsFull) {
    Begin();
    MagicAttackPoint& mark = Instantiate(Template("GroundStrike"), Hero().Position()).Require<MagicAttackPoint>();
    mark.Initialize(Hero().GetNode(), /*timer=*/0.04f, /*newDamage=*/100, /*newCritChance=*/0);
    // Three frames use up the 0.04 seconds. The mark is then drawn at full size, and the damage
    // comes one frame later.
    Frame(3);
    EXPECT_EQ(mark.fillSprite->localScale, Vec3(1));
    EXPECT_EQ(Hero().hp, kHealth);
    Frame();
    EXPECT_LT(Hero().hp, kHealth);
}

TEST_F(HeroTest, AWayOfAHairsBreadthNeitherTurnsNorWalksTheHero) {
    Begin();
    Node& hero = Hero().GetNode();
    const Vec3 start = hero.Position();
    MoveArea& stick = *PlayerController::Instance()->moveArea;
    // Without this the stick's own dead zone would swallow both tiny inputs, and the threshold
    // between 5e-6 and 2e-5 would go untested.
    stick.deadZone = 0;
    for (auto [away, isAWay] : {std::pair{5e-6f, false}, {2e-5f, true}}) {
        hero.SetRotation(kNoRotation);
        Hero().LookAt(start + Vec3(away, 0, 0));
        EXPECT_EQ(hero.Forward().x > 0.99f, isAWay) << away;

        hero.SetPosition(start);
        stick._work = true;
        // Scaled by the reach, so the input is `away` as a fraction of full tilt. Even 2e-5 must
        // carry the hero over 0.01 in one frame, so the speed does not shrink with the tilt.
        stick.handle->localPosition = {MoveArea::kReach * away, 0, 0};
        Frame();
        EXPECT_EQ(Distance(hero.Position(), start) > 0.01f, isAWay) << away;
        stick.ClearInput();
    }
}

TEST_F(HeroTest, CannotLoseALevelThatIsWon) {
    Begin();
    Level::Instance()->GameLevelComplete();
    Hero().Hit(2 * kHealth, false, false, false);
    EXPECT_FALSE(Hero().isDeath);
}

}  // namespace
}  // namespace merinth
