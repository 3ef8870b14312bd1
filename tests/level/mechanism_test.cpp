/*
 * Places doors, levers, hazards and other level mechanisms on an empty field and checks how they
 * act on the hero. StandAt moves him next to a mechanism and gives it a moment to notice; the
 * tests then tap the buttons it offers or wait for its effect. Moving him is also how he leaves a
 * mechanism, so the order of the positions is part of what is tested.
 */
#include "combat/fight_test.h"
#include "combat/hero/player_controller.h"
#include "level/hazards/shoot_turret.h"
#include "level/hazards/shot.h"
#include "level/loot/level_pickup_item.h"
#include "level/puzzles/door.h"
#include "state/items/game_item.h"

namespace merinth {
namespace {

class Mechanisms : public FightTest {
protected:
    // The hero is teleported, so nothing on the way is touched, and the short wait lets triggers
    // at the new place respond.
    void StandAt(float x, float z) {
        Node& place = Node::Create("Place");
        place.localPosition = {x, 0, z};
        Hero().Teleport(place);
        Wait(0.2f);
    }
    static bool IsOpen(std::string_view door = "Door") { return The<Door>(door)._opened; }
};

TEST_F(Mechanisms, AClosedDoorStopsTheHeroAndALeverOpensIt) {
    Begin("<node use='Door' pos='0 0 3'/><node use='Lever' pos='-6 0 0'/>");
    // Starts again from the middle each time and returns how far the hero gets, so the same walk
    // can be compared before and after the lever.
    const auto walkOn = [&] {
        StandAt(0, 0);
        HoldStick({0, 1});
        Wait(1.5f);
        ReleaseStick();
        return Hero().Position().z;
    };
    // The door stands at 3: a closed one keeps the hero short of it, an open one lets him get
    // beyond 5.
    EXPECT_LT(walkOn(), 3);
    StandAt(-6, -1);
    Tap("ButtonAction");
    EXPECT_GT(walkOn(), 5);
}

TEST_F(Mechanisms, APlateHoldsItsDoorOnlyUnderTheHeroOrAStone) {
    Begin("<node use='Door' pos='0 0 9'/><node use='Plate' pos='5 0 0'/><node use='Stone' pos='-5 0 0'/>");
    StandAt(5, 0);
    EXPECT_TRUE(IsOpen());
    // Stepping off the plate closes the door again, which shows that the hero's weight was holding
    // it.
    StandAt(-5, 0);
    EXPECT_FALSE(IsOpen());

    Tap("ButtonPickup");
    StandAt(5, 0);
    Tap("ButtonUseItem");
    // The hero walks away and the stone stays, so the door must now be held by the stone alone.
    StandAt(0, 0);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(Hero().GetPuzzlePickedItemCount("stone"), 0);

    StandAt(5, 0);
    Tap("ButtonPickup");
    StandAt(0, 0);
    EXPECT_FALSE(IsOpen());
}

TEST_F(Mechanisms, ALockTakesOnlyItsOwnKeyAndSetsOffAChainOfPedestals) {
    Begin(
        "<node use='Door' pos='0 0 9'/><node use='KeyLock' key='Red' target='first' pos='5 0 0'/>"
        "<node use='KeyBlue' pos='-5 0 0'/><node use='KeyRed' pos='-5 0 -5'/>"
        "<node use='Pedestals' ident='first' target='second' pos='12 0 0'/>"
        "<node use='Pedestals' ident='second' target='door' pos='16 0 0' rot='0 90 0' reach='2'/>");
    StandAt(-5, 0);
    Tap("ButtonPickup");
    StandAt(5, -1.2f);
    // With the blue key in hand the red lock does not even offer the use button.
    EXPECT_FALSE(UI::Instance()->buttonUseItem->IsActive());

    StandAt(-5, -5);
    Tap("ButtonPickup");
    StandAt(5, -1.2f);
    Tap("ButtonUseItem");
    // The key only starts the first row of pedestals, which sets off the second, which opens the
    // door, so it is still closed right after the tap.
    EXPECT_FALSE(IsOpen());
    Until(
        "the door opens", [] { return IsOpen(); }, 3);
}

TEST_F(Mechanisms, EveryHazardTakesAFifthOfFullHealthWhateverTheDefence) {
    Begin("<node use='Spikes' pos='-12 0 0'/><node use='Turret' pos='12 0 -6'/><node use='BladeTurret' pos='0 0 12'/>");
    // Set high enough to show that neither defence nor evasion softens or avoids a hazard.
    Hero().defence = Hero().evasion = 100;
    for (const Vec2& place : {Vec2{-12, 0}, Vec2{12, 0}, Vec2{1.6f, 12}}) {
        // The hero leaves the last hazard before his health is refilled, or it could hurt him
        // again and spoil the next measurement.
        StandAt(0, 0);
        Hero().hp = kHealth;
        StandAt(place.x, place.y);
        Until(
            "the hero is hurt", [] { return Hero().hp < kHealth; }, 7);
        // The wait ends at the first loss of health, so this is a single hit: one fifth gone, four
        // fifths left.
        EXPECT_EQ(Hero().hp, kHealth * 0.8f) << place.x;
    }
}

TEST_F(Mechanisms, APickupOpensAPackForTheTallyAndTellsOfItClosed) {
    Begin("<node use='Pickup' spot='' item='randomRecipe' count='3' pos='5 0 0'/>");
    LevelPickupItem& pickup = The<LevelPickupItem>("Pickup");
    std::vector<std::string> told;
    // The listener writes down what the pickup announces, which is the closed pack and its count.
    pickup.onPickupEvent.AddListener(
        pickup, [&](Ref<GameItem> item, int count) { told.push_back(fmt::format("{} {}", item->ident, count)); });
    StandAt(5, 0);
    Tap("ButtonAction");
    EXPECT_THAT(told, testing::ElementsAre("randomRecipe 3"));
    const std::vector<ItemReward>& tally = Level::Instance()->itemsCollected;
    ASSERT_EQ(tally.size(), 1u);
    // The tally holds what came out of the pack, not the pack itself.
    EXPECT_NE(tally[0].item->ident, "randomRecipe");
}

TEST_F(Mechanisms, ATurretShotThatMeetsNothingIsRemoved) {
    // The turret does not work by itself, so the one shot found below is the one fired by hand.
    Begin("<node use='Turret' pos='12 0 0' work='false'/>");
    The<ShootTurret>("Turret").Shoot();
    const auto shot = World::Current().FindAll<merinth::Shot>().at(0);
    // The reference turns empty when the shot is destroyed, which is what the wait looks for.
    Until(
        "the shot is gone", [&] { return !shot; }, 10);
}

TEST_F(Mechanisms, ATotemReversesOnlyAHeroWhoLingersAndIceCarriesOverItsSheets) {
    Begin("<node use='Totem' pos='10 0 0'/><node use='Ice' pos='-10 0 0'/><node use='Ice' pos='-8 0 0'/>");
    const PlayerController& controls = *PlayerController::Instance();
    StandAt(8, 0);
    // The first visit lasts about 0.2 seconds, too short for the totem; the second adds half a
    // second and is long enough.
    StandAt(0, 0);
    Wait(1);
    EXPECT_FALSE(controls.ReverseMode);
    StandAt(8, 0);
    Wait(0.5f);
    EXPECT_TRUE(controls.ReverseMode);
    Tap("TUTORIAL_DEBUFFS/Window/ButtonLesson");

    StandAt(-10, 0);
    // The hero goes from one sheet of ice to its neighbour, and leaving the first must not switch
    // off what the second has switched on.
    StandAt(-8, 0);
    Wait(0.5f);
    EXPECT_TRUE(controls.IceMode);
    EXPECT_FALSE(controls.ReverseMode);
    StandAt(0, 0);
    EXPECT_FALSE(controls.IceMode);
}

TEST_F(Mechanisms, IceAndTotemsDoNotFollowTheHeroIntoTheNextSubScene) {
    Begin("<node use='Totem' pos='10 0 0'/><node use='Ice' pos='8 0 0'/>");
    GameScene& first = *Level::Instance()->currentScene;
    // A copy of the first sub-scene beside it serves as the next one. Its totem and ice are
    // hidden, so that neither can cause the modes checked at the end.
    Node& next = Instantiate(first.GetNode(), first.GetNode().Parent());
    next.Hide();
    next.At("Totem").Hide();
    next.At("Ice").Hide();
    const PlayerController& controls = *PlayerController::Instance();
    StandAt(8, 0);
    Wait(0.6f);
    Tap("TUTORIAL_DEBUFFS/Window/ButtonLesson");
    ASSERT_TRUE(controls.IceMode && controls.ReverseMode);

    first.StartSwitchToNext();
    Wait(2);
    // The switch must really have happened, or the two checks below would say nothing about it.
    ASSERT_FALSE(first.GetNode().IsActive());
    EXPECT_FALSE(controls.IceMode);
    EXPECT_FALSE(controls.ReverseMode);
}

TEST_F(Mechanisms, ObelisksGiveTheirPlainBonus) {
    Begin("<node use='ObeliskAttack' pos='6 0 0'/><node use='ObeliskShield' pos='-6 0 0'/>");
    Hero().swordPower = 37;
    StandAt(6, -1.4f);
    Tap("ATTACK/Standart/ButtonTake");
    StandAt(-6, -1.4f);
    Tap("RECOVER_ASTRAL/Standart/ButtonTake");
    EXPECT_EQ(Hero().bonusSwordPower, 3);
    EXPECT_EQ(Hero().astralShield, 20);
    // Taking the bonuses must leave game time running at its normal speed.
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace merinth
