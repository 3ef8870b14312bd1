/*
 * Runs small levels built from markup and checks what a run pays, how quests, loot and skill
 * choices behave, and how the windows over the field treat taps and the stick. Begin sets up the
 * field, and the tests then reach into the live level, hero and catalogue to bring about one
 * situation. Several replace the catalogue's passive skills first, because the level-up window and
 * the wheel draw their offers from it. Time matters too: the level-up window ignores taps at
 * first, so tests wait half a second before choosing.
 */
#include "combat/fight_test.h"
#include "combat/skills/passive_skill.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "level/loot/level_chest.h"
#include "level/result/level_complete_window.h"
#include "level/shrines/level_roulette_window.h"
#include "state/catalogue/bd.h"
#include "state/catalogue/level_bd.h"
#include "state/items/bag.h"
#include "state/items/items_bd.h"

namespace merinth {
namespace {

using LevelRun = FightTest;

// The catalogue entry of the level being played; writing to it changes the rewards and drops of
// the running level.
LevelBD& Record() {
    return *Provider::Instance()->targetLevel;
}

TEST_F(LevelRun, AWinPaysRewardAndTallyOnceAndLeavesTheCatalogueAlone) {
    Begin("<node use='Chest' pos='0 0 1.8' count='70'/>");
    // Counted before the run, to show later that the wood found in the level was not added to the
    // catalogue's own reward list.
    const size_t listedItems = Record().easyItemsReward.size();
    Tap("ButtonAction");
    Level::Instance()->AddLevelLoot(ItemsBD::Instance()->resourceWoodItem, 3, 0);
    Level::Instance()->GameLevelComplete();
    // A deadly blow and a second showing of the window both come after the win; neither may pay
    // again or turn it into a loss.
    Hero().Hit(10 * kHealth, false, false, false);
    UI::Instance()->levelCompleteWindow->ShowWindow(true);

    // The level's reward once, plus the 70 from the chest.
    EXPECT_EQ(Bag::Instance()->gold, Record().easyGoldReward + 70);
    EXPECT_EQ(Bag::Instance()->GetItemCount("resourceWood"), 3);
    EXPECT_EQ(Record().easyItemsReward.size(), listedItems);
    EXPECT_TRUE(Record().easyComplete);

    LoadScene("Field");
    // The opened chest is remembered when the scene is loaded anew.
    EXPECT_TRUE(The<LevelChest>("Chest")._used);
}

TEST_F(LevelRun, LeavingPaysOnlyTheTally) {
    Begin();
    Level::Instance()->goldCollected = 12;
    Tap("ButtonPause");
    Wait(0.2f);
    // The pause stops game time, and leaving has to set it going again, as the last check shows.
    EXPECT_EQ(Time::Scale(), 0);
    Tap("ButtonLeave");
    UntilVisible("LOSE/Panel");
    EXPECT_EQ(Bag::Instance()->gold, 12);
    EXPECT_FALSE(Record().easyComplete);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LevelRun, AnEnemysLootJoinsTheTallyAndAppearsJustAboveIt) {
    // Equal minimum and maximum counts and a chance of 100 take the luck out of the drop: three
    // runes, no more and no fewer.
    Begin(
        "<node name='Table'><Loot><dropItems dropGo='@heroRune' minCount='3' maxCount='3' "
        "dropChance='100'/></Loot></node>");
    Record().levelLoot = The<Loot>("Table");
    // Without this the enemy could also drop gold, and the tally would not be the runes alone.
    Record().levelGoldDrop = 0;
    Enemy& enemy = Spawn("Raider", {0, 0, 15});
    // Read before the death, while the enemy's position can still be relied on.
    const float feet = enemy.Position().y;
    enemy.Death();

    const Level& level = *Level::Instance();
    ASSERT_EQ(level.itemsCollected.size(), 1u);
    EXPECT_EQ(level.itemsCollected[0].rewardCount, 3);
    EXPECT_EQ(level.goldCollected, 0);
    // The newest drop is the last child, and it must appear two units above the enemy's feet.
    EXPECT_NEAR(level.currentScene->trashParent->Children().back()->Position().y, feet + 2, 0.01f);
}

TEST_F(LevelRun, AQuestWithNothingToDoCountsAsDone) {
    Begin();
    GameScene& scene = *Level::Instance()->currentScene;
    // The first quest needs no progress and is complete from the start; the second is open. One of
    // two gives 50 percent, and the active quest is index 1.
    scene.sceneQuests = {{.targetProgress = 0}, {.questType = SceneQuest::QuestType::ReachPosition}};
    EXPECT_EQ(Level::Instance()->GetLevelProgressCount(), 50);
    scene.InitializeSceneQuest();
    EXPECT_EQ(scene.GetActiveQuestIndex(), 1);
}

TEST_F(LevelRun, WithTooFewSkillsLeftTheSpareButtonsAreHidden) {
    Begin();
    BD::Instance()->passiveSkills = {Template("SkillHealth"), Template("SkillWildSweep")};
    // The hero already has one of the two skills in the catalogue, so a single choice is left for
    // the window.
    Hero().AddPassiveSkill(Template("SkillWildSweep").Require<PassiveSkill>());
    Level::Instance()->AddPlayerExp(Level::Instance()->expToLevel);
    const Node& window = UI::Instance()->levelUpWindow->At("Window");
    EXPECT_FALSE(window.At("Button2").IsActive());
    Wait(0.5f);
    Tap("LEVEL_UP/Window/Button1");
    // Bonus health shows that the first button held the health skill.
    EXPECT_GT(Hero().bonusHp, 0);
}

TEST_F(LevelRun, TheArrowOverAGoalFacesTheCameraHoweverItsBeaconStands) {
    Begin(
        "<node name='Ahead' use='Beacon' pos='0 0 6'/><node name='Turned' use='Beacon' pos='5 0 3' rot='0 90 0'/>"
        "<node name='Behind' use='Beacon' pos='-5 0 -3' rot='0 200 0'/>");
    Wait(0.3f);
    const Vec3 camera = Camera::Main()->Position();
    for (const char* beacon : {"Ahead", "Turned", "Behind"}) {
        const Node& arrow = FindNode(fmt::format("{}/Arrow/Look", beacon));
        // Both directions are laid flat on the ground, so the camera's height does not count. A
        // dot product above 0.99 allows about eight degrees of error.
        const Vec3 toCamera =
            glm::normalize(Vec3(camera.x, 0, camera.z) - Vec3(arrow.Position().x, 0, arrow.Position().z));
        const Vec3 face = -arrow.Forward();
        EXPECT_GT(glm::dot(glm::normalize(Vec3(face.x, 0, face.z)), toCamera), 0.99f) << beacon;
    }
}

TEST_F(LevelRun, ATapAsTheLevelUpWindowOpensChoosesNothing) {
    Begin();
    BD::Instance()->passiveSkills = {Template("SkillHealth")};
    Level::Instance()->AddPlayerExp(Level::Instance()->expToLevel);
    // Tapped without a wait, as by a player still pressing buttons when the window appears; the
    // window must stay and give nothing.
    Tap("LEVEL_UP/Window/Button1");
    EXPECT_TRUE(UI::Instance()->levelUpWindow->IsActive());
    EXPECT_EQ(Hero().bonusHp, 0);
    Wait(0.5f);
    Tap("LEVEL_UP/Window/Button1");
    EXPECT_FALSE(UI::Instance()->levelUpWindow->IsActive());
    EXPECT_GT(Hero().bonusHp, 0);
}

// One thumb stays on the stick while the other chooses a skill; a thumb that comes down while the window shows
// presses the window, so it waits for the field.
TEST_F(LevelRun, TheStickKeepsWorkingAcrossTheLevelUpWindow) {
    Begin();
    BD::Instance()->passiveSkills = {Template("SkillHealth")};
    // Tells whether the hero moves to the right within ten frames, so it must be called while the
    // stick is in the state to be tested.
    const auto walks = [this] {
        const float before = Hero().Position().x;
        Frame(10);
        return Hero().Position().x > before + 0.1f;
    };
    // The first round has the thumb down before the window opens, the second puts it down while
    // the window is showing.
    for (const bool isHeldBefore : {true, false}) {
        SCOPED_TRACE(isHeldBefore ? "held before" : "put down while it shows");
        if (isHeldBefore) HoldStick({1, 0});
        Frame(2);
        Level::Instance()->AddPlayerExp(Level::Instance()->expToLevel);
        Wait(0.5f);
        HoldStick({1, 0});
        Frame(2);
        Tap("LEVEL_UP/Window/Button1");
        ASSERT_FALSE(UI::Instance()->levelUpWindow->IsActive());
        // Holding again after the window has closed stands for the waiting thumb finding the
        // field.
        HoldStick({1, 0});
        EXPECT_TRUE(walks());
        ReleaseStick();
        Frame(2);
        // The stick must also let go properly, or the hero would walk on by himself.
        EXPECT_FALSE(walks());
    }
}

TEST_F(LevelRun, TheWheelsSkillSectorsTakeTwoSkillsAndKeepTheirOtherValues) {
    Begin();
    // The reference is taken once, and ShowWindow then fills the sectors with the offered skills.
    auto& wheel = UI::Instance()->rouletteWindow->Require<LevelRouletteWindow>();
    wheel.ShowWindow();
    for (const int sector : {3, 7}) {
        const LevelRouletteReward& reward = wheel.normalRewards.at(sector);
        EXPECT_EQ(reward.type, LevelRouletteReward::Type::Skill) << sector;
        EXPECT_EQ(reward.count, 1) << sector;
        ASSERT_TRUE(reward.passiveSkill) << sector;
        EXPECT_EQ(reward.rewardIcon, reward.passiveSkill->icon) << sector;
        EXPECT_EQ(GetText(wheel.normalRewardsPanel->At(std::to_string(sector)), "_count"), "1") << sector;
    }
    // The two sectors must not offer the same skill twice.
    EXPECT_NE(wheel.normalRewards[3].passiveSkill->ident, wheel.normalRewards[7].passiveSkill->ident);
}

TEST_F(LevelRun, TheWheelPaysTheSectorThatIsSeenUnderThePointer) {
    Begin();
    // With no skills to offer, taking a prize cannot bring up a skill, and the spins can follow
    // one another.
    BD::Instance()->passiveSkills.clear();
    auto& wheel = UI::Instance()->rouletteWindow->Require<LevelRouletteWindow>();
    for (int spin = 0; spin < 4; ++spin) {
        // Reset before each spin, so that the day's count of spins does not stand in the way of
        // the next.
        Provider::Instance()->dailyLevelRoulette = 0;
        wheel.normalRewards[5] = wheel.normalRewards[1];
        wheel.ShowWindow();
        wheel.SetActive("ButtonSPIN", true);
        Tap("ButtonSPIN");
        UntilVisible("Prize/Window");
        const auto height = [](const Ref<Node>& label) { return ScreenRect(*label).Center().y; };
        // The label highest on the screen is compared with the paid sector, by its place among its
        // siblings.
        EXPECT_EQ(std::ranges::max(wheel.normalRewardsPanel->Children(), {}, height)->SiblingIndex(), wheel.prizePlace);
        Tap("Prize/Window/ButtonTake");
    }
    EXPECT_EQ(SpecialWheelGold(300, 5, 10), 1200);
    EXPECT_EQ(SpecialWheelGold(4000, 1, 0), 2000);
}

}  // namespace
}  // namespace merinth
