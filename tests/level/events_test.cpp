/*
 * Plays the hub's events from the start button to the payout and compares what the level counted
 * with what the bag, the provider and the event records hold afterwards. Start taps through to the
 * scene, PlayOn steers the hero frame by frame towards the node a goal function names, and
 * CollectAndRestart returns to the hub and reboots. Level totals are read before that last step,
 * because it leaves the scene. Tests about a passing moment skip PlayOn and wait for the moment
 * instead.
 */
#include "combat/enemies/enemy.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ui/text.h"
#include "level/events/gold_mine_event.h"
#include "level/events/quarry_event.h"
#include "level/events/quarry_event_building.h"
#include "level/interface/ui.h"
#include "level/loot/level_pickup_item.h"
#include "level/quests/game_scene.h"
#include "level/run/level.h"
#include "state/catalogue/level_bd.h"
#include "state/items/bag.h"
#include "state/items/game_item.h"
#include "state/items/items_bd.h"
#include "state/player/provider.h"
#include "support/game_test.h"

namespace merinth {
namespace {

/// Each event is started from the events screen by taps, played with the stick, and looked at after a restart.
class EventsTest : public GameTest {
protected:
    using Goal = std::function<Ref<Node>()>;

    void SetUp() override { Play("include tests/support/eventer.play\ntap NewContract/Window/ButtonOK"); }

    void Start(const std::string& event, const std::string& scene) {
        Tap(event + "/Panel/ButtonSTART");
        Tap("PreStart" + event + "/Back/ButtonSTART");
        UntilScene(scene);
        Wait(2);
    }

    /// Walks up to whatever the goal names just then, and takes what the windows and the action button offer.
    void PlayOn(const Goal& goal) {
        for (int frame = 0; !Level::Instance()->LevelEnd; ++frame) {
            // An ASSERT returns from PlayOn alone: a level still running at the limit is recorded
            // as a failure, and the calling test goes on with its next line.
            ASSERT_LT(frame * kFrame, 300) << "the level does not end";
            const UI& ui = *UI::Instance();
            for (Ref<Node> button : {ui.startSkillWindow->Find("Window/Button1"),
                                     ui.levelUpWindow->Find("Window/Button1"), ui.buttonAction})
                if (button->IsActiveInTree()) Tap(button);
            const Ref<Node> place = goal();
            // The goal is asked again each frame, since its node may move, die or be picked up. An
            // empty answer gives a zero way, which lets go of the stick.
            const Vec3 way = place ? Flat(place->Position() - Player::Instance()->Position()) : Vec3(0);
            // Height is ignored, and within half a unit the hero stands still; this also keeps a
            // zero vector out of Normalized.
            Length(way) > 0.5f ? HoldStick(Normalized(Vec2(way.x, way.z))) : ReleaseStick();
            Frame();
        }
        ReleaseStick();
    }
    void Fight() { PlayOn(EnemyOutOfReach); }

    /// The nearest enemy, unless the sword reaches it already.
    static Ref<Node> EnemyOutOfReach() {
        const auto distance = [](Ref<Node> node) { return Distance(node->Position(), Player::Instance()->Position()); };
        // Kept in a named vector so that the iterator found below stays valid until the return.
        const std::vector<Ref<Node>> enemies = Level::Instance()->currentScene->enemiesParent->Children();
        const auto nearest = std::ranges::min_element(enemies, {}, distance);
        // The end check comes first, so an empty arena gives no node instead of reading past the
        // list. An enemy at 2.0 also gives none and the hero stands to strike; one at 3.0 is
        // walked up to.
        return nearest != enemies.end() && distance(*nearest) > 2.2f ? *nearest : nullptr;
    }
    // Sets current and maximum health together, so that the hero outlasts the fight and its length
    // does not decide the test.
    static void Harden() { Player::Instance()->hp = Player::Instance()->maxHp = 1e5f; }

    void CollectAndRestart() {
        UntilVisible("ButtonContinue");
        Play("wait 5\ntap ButtonContinue\nuntil scene Hub\nrestart\nboot\nset AdsManager.ShowAds false");
    }
    static LevelBD& Record(const std::string& name) { return FindNode("LEVELS/EVENTS/" + name).Require<LevelBD>(); }
};

TEST_F(EventsTest, TheCemeteryIsPlayedOnceForAPieceOfEquipment) {
    Start("Cemetery", "Cemetery");
    EXPECT_EQ(Provider::Instance()->energy, 42);
    Harden();
    Fight();
    EXPECT_EQ(Level::Instance()->_enemyKilled, 15);
    CollectAndRestart();
    const Bag& bag = *Bag::Instance();
    EXPECT_GE(bag.gold, 500);
    EXPECT_GE(bag.weaponsSection->ChildCount() + bag.armorSection->ChildCount(), 1);
    EXPECT_TRUE(Provider::Instance()->activeEvents.empty());
}

TEST_F(EventsTest, TheArenaOpponentKeepsItsWoundsUntilItIsBeaten) {
    Start("Gladiator", "Gladiator");
    // With so little health the hero loses, which ends the bout while the opponent still lives.
    Player::Instance()->hp = 60;
    Fight();
    CollectAndRestart();
    const float left = Provider::Instance()->gladiatorEnemyHP;
    EXPECT_THAT(left, testing::AllOf(testing::Gt(0), testing::Lt(1000)));

    Play("set VillageEngine.villageBuildings.9.upgrades.0.complete true\nwait 2\ntap ButtonEVENTS");
    Start("Gladiator", "Gladiator");
    Play("tap START_SKILL/Window/Button1\nuntil visible SafeArea/Opponent");
    // The second bout opens with exactly the health saved from the first, read before the hero has
    // fought.
    EXPECT_EQ(FindNode("[ENEMY]/Gladiator").Require<Enemy>().hp, left);
    Harden();
    Fight();
    CollectAndRestart();
    const Provider& provider = *Provider::Instance();
    // The win moves the saved opponent on to number 1 with 1400 health and leaves no attack
    // tokens.
    EXPECT_EQ(std::tuple(provider.gladiatorEnemy, provider.gladiatorEnemyHP, provider.gladiatorAttackTokens),
              std::tuple(1, 1400, 0));
    EXPECT_TRUE(Bag::Instance()->HasItemInBag("Sword2"));
}

TEST_F(EventsTest, MinionsKeepComingButOnlyTheOpponentCounts) {
    Provider::Instance()->gladiatorEnemy = 2;
    Start("Gladiator", "Gladiator");
    Harden();
    // PlayOn is not used, because it runs until the level ends, and the point is that two deaths
    // do not end it.
    Until(
        "two minions have died", [] { return Level::Instance()->_enemyKilled == 2; }, 40);
    EXPECT_FALSE(Level::Instance()->LevelEnd);
}

TEST_F(EventsTest, ArenaFightersAreLetLooseOnlyOnceTheArenaHasSetThemUp) {
    Provider::Instance()->gladiatorEnemy = 2;
    // The start is tapped out by hand: the two-second wait in Start could pass over the short time
    // in which the opponent is present but not yet walking.
    Tap("Gladiator/Panel/ButtonSTART");
    Tap("PreStartGladiator/Back/ButtonSTART");
    UntilScene("Gladiator");
    const Node& fighters = *Level::Instance()->currentScene->enemiesParent;
    // A fighter counts as let loose when its navigation agent is enabled.
    const auto walks = [&](int index) { return fighters.Child(index).Require<NavAgent>().IsEnabled(); };
    Until("the opponent to come in", [&] { return fighters.ChildCount() == 1; });
    EXPECT_FALSE(walks(0));
    UntilVisible("SafeArea/Opponent");
    EXPECT_TRUE(walks(0));
    Harden();
    Until("a minion to come in", [&] { return fighters.ChildCount() == 2; });
    // A minion that comes in after the opponent is shown walks at once.
    EXPECT_TRUE(walks(1));
}

TEST_F(EventsTest, TheGoldMinePaysForEveryHitAndFillsOnlyFreePoints) {
    Start("GoldMine", "GoldMine");
    const Node& veins = *Level::Instance()->currentScene->enemiesParent;
    EXPECT_EQ(veins.ChildCount(), 3);
    Fight();
    // Twenty calls are meant to outnumber the free points, so a vein placed on a taken point would
    // push the count past the number of spawn points.
    for (int i = 0; i < 20; ++i) GoldMineEvent::Instance()->GenerateVein();
    EXPECT_EQ(veins.ChildCount(), std::ssize(GoldMineEvent::Instance()->minesSpawnPoints));

    const int mined = Level::Instance()->goldCollected;
    EXPECT_GT(mined, 1000);
    EXPECT_EQ(Level::Instance()->diamondsCollected, 0);
    CollectAndRestart();
    // The bag may hold more than was mined, but the record must match the haul exactly.
    EXPECT_GE(Bag::Instance()->gold, mined);
    EXPECT_EQ(Record("GoldMine2").maxGoldCollected, mined);
}

TEST_F(EventsTest, TheTowerAsksForItsWholeCostAndRecordsTheKills) {
    // The price is set above the 50 energy at hand, so the first start must be refused with
    // nothing taken.
    Record("LostTower2").energy = 60;
    Play("tap Astral/Panel/ButtonSTART\ntap PreStartAstral/Back/ButtonSTART\nwait 1\nexpect Provider.energy 50");
    Play(
        "call HubUI.HideEnergyPopup\ntap ButtonLevels\ntap Levels/Level3\ntap Levels/Level1\ntap "
        "PreStartAstral/Back/ButtonSTART");
    UntilScene("LostTower");
    Wait(2);
    Harden();
    Fight();
    const int killed = Level::Instance()->_enemyKilled;
    EXPECT_GT(killed, 12);
    CollectAndRestart();
    // The run was started from Level1, so its kills belong to the first tower's record, not to the
    // one refused above.
    EXPECT_EQ(Record("LostTower1").maxKilled, killed);
}

TEST_F(EventsTest, TheQuarryTurnsSoulsIntoWood) {
    Start("Quarry", "Quarry");
    Tap("ButtonLesson");
    Harden();
    const QuarryEvent& quarry = Level::Instance()->Require<QuarryEvent>();
    const QuarryEventBulding& mill = *quarry.mineWood;
    EXPECT_FALSE(quarry.mineOre->GetNode().IsActive());
    const auto nextPlace = [&]() -> Ref<Node> {
        // A finished batch is five wood, and fetching it comes first: with two batches made and 5
        // wood taken, 5 < 10 sends the hero to the pile.
        if (mill.totalTaked < 5 * mill.totalProduced) return mill.generatePoint;
        // Next come the souls: once enough are carried and the door is open, they are brought in.
        if (mill.enterTrigger->IsActive() && quarry.soulCount >= mill.GetNeedSoulCount()) return mill.enterTrigger;
        // Otherwise a soul lying on the ground is fetched, and with none there the nearest enemy
        // is fought for one.
        const Ref<Node> soul = Level::Instance()->currentScene->trashParent->Find("EnemySoul");
        return soul ? soul : EnemyOutOfReach();
    };
    PlayOn(nextPlace);
    // The counter shows batches while the total counts pieces, so 10 wood reads as 2.
    EXPECT_EQ(GetText(*quarry.textWoodCount, "_count"), std::to_string(mill.totalTaked / 5));
    const int taken = mill.totalTaked;
    EXPECT_GE(taken, 10);
    CollectAndRestart();
    EXPECT_GE(Bag::Instance()->GetItemCount("resourceWood"), taken);
    EXPECT_EQ(Record("Quarry").GetCustomStatisticValue("woodTotalCollected"), taken);
}

TEST_F(EventsTest, AMineShowsItsNextNeedOnceItsWoodIsTakenAndCountsAResourceByItsItem) {
    Start("Quarry", "Quarry");
    Tap("ButtonLesson");
    Harden();
    QuarryEvent& quarry = Level::Instance()->Require<QuarryEvent>();
    QuarryEventBulding& mill = *quarry.mineWood;
    const auto need = [&] { return mill.textSoulRequired->text; };
    EXPECT_EQ(need(), "5");
    quarry.AddEnemySoul(5);
    // Called directly in place of walking in, so that the need can be read at each step of one
    // batch.
    mill.PlayerVisitDoorTrigger();
    ASSERT_TRUE(mill.isWork);
    EXPECT_EQ(need(), "5");
    Until(
        "the wood is ready", [&] { return !mill.isWork; }, 30);
    mill.GetNode().ChildrenWith<LevelPickupItem>().at(0)->Interact();
    // The need stayed at 5 while the mill worked, and reads 6 after the wood is picked up.
    EXPECT_EQ(need(), "6");
    EXPECT_EQ(GetText(*quarry.textWoodCount, "_count"), "1");
    EXPECT_EQ(mill.totalTaked, 5);

    // The mill is handed ore on purpose: the ore counter goes up by one taking, while the mill's
    // own total grows by the two pieces, from 5 to 7.
    mill.TakeResource(*ItemsBD::Instance()->FindItem("resourceOre"), 2);
    EXPECT_EQ(GetText(*quarry.textOreCount, "_count"), "1");
    EXPECT_EQ(mill.totalTaked, 7);
}

}  // namespace
}  // namespace merinth
