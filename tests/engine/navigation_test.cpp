/*
 * Sends agents through a walled terrain and checks where they end up, not which path they took.
 * Agents are made from templates in the scene's content, given a destination or moved directly,
 * and the world is stepped at 60 frames a second. Several tests switch an obstacle on and off
 * meanwhile, so the navigation mesh changes under the walkers. Limits follow from the layout: the
 * walls stand at z = -20, -10, 0, 10 and 20.
 */
#include "engine/navigation/navigation.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/content.h"

namespace merinth {
namespace {

/// Rolling ground from -30 to 30, with five thin walls across it that leave a gap at alternate ends.
class Maze : public testing::Test {
protected:
    Maze() { world.LoadSceneNow("Maze"); }

    NavAgent& Spawn(Vec3 place) { return Instantiate(Template("MazeWalker"), place).Require<NavAgent>(); }
    void Frame() { world.Step(1 / 60.f); }
    void Run(float seconds) {
        for (int i = 0; i < seconds * 60; ++i) Frame();
    }

    // Declared before the world because the scene must be known when the constructor loads it. The
    // walls are 57 long on ground 60 wide and shifted by 2 in turn: the first, centred at x = -2,
    // ends at 26.5 and leaves its gap on the right; the next, at x = 2, leaves it on the left.
    Content::Overlay content{R"(
        <terrain name="MazeGround" size="60 100 60" resolution="129" height="0.1">
          <stroke along="0 0, 60 60" radius="6" raise="0.5"/>
        </terrain>
        <template name="MazeWalker"><NavAgent speed="6" stoppingDistance="1.5"/></template>
        <template name="MazeFlier"><NavAgent speed="6" acceleration="4" flies="true"/></template>
        <scene name="Maze">
          <node name="Ground" pos="-30 -10 -30"><Terrain data="MazeGround"/><TerrainCollider/></node>
          <repeat count="5">
            <node pos="{i%2*4-2} 1 {i*10-20}"><BoxCollider size="57 6 0.1"/></node>
          </repeat>
          <repeat count="120">
            <node pos="{i*7.37%50-25} 1 {floor(i/20)*10-27+i%3*2}"><CapsuleCollider radius="0.4" height="6"/></node>
          </repeat>
          <node name="Crate" pos="0 1 28"><NavObstacle size="1 4 1"/></node>
        </scene>)"};
    World world;
};

TEST_F(Maze, ALongWalkArrivesThoughTheMeshKeepsChanging) {
    NavAgent& walker = Spawn({0, 0, -29});
    walker.SetDestination({20, 0, 29});
    // Kept as a reference across the loop, since the node spends every other second inactive.
    Node& crate = *world.Find("Crate");
    // Going from gap to gap is up to about 320 units, some 53 s at speed 6, so 70 s leaves a
    // margin without letting a stuck walker run forever.
    for (int seconds = 0; seconds < 70 && walker.HasPath(); ++seconds) {
        crate.SetActive(!crate.IsActive());
        Run(1);
    }
    // The agent stops 1.5 short of its goal. Height is left out because the ground is uneven.
    EXPECT_LT(Length(Flat(walker.Position() - Vec3(20, 0, 29))), 1.6f);
}

TEST_F(Maze, ACrowdDoesNotShoveOneWhoHoldsGround) {
    NavAgent& hero = Spawn({0, 0, 1});
    hero.holdsGround = true;
    Frame();
    // Taken after one frame, so a shift from being placed on the ground is not counted as shoving.
    const Vec3 stand = hero.Position();
    std::vector<Ref<NavAgent>> pack;
    for (int i = 0; i < 30; ++i) pack.push_back(Spawn({4.f + i % 10 * 1.2f, 0, 2.f + i / 10 * 2}));
    for (int frame = 0; frame < 600; ++frame) {
        // Sent again in each frame to keep the whole pack pressing for the full 10 s.
        for (const auto& chaser : pack) chaser->SetDestination(hero.Position());
        Frame();
    }
    EXPECT_LT(Distance(hero.Position(), stand), 0.2f);
}

TEST_F(Maze, NoStepCrossesAWall) {
    NavAgent& hero = Spawn({0, 0, 1});
    Node& crate = *world.Find("Crate");
    Vec3 step{0};
    for (int frame = 0; frame < 6000; ++frame) {
        if (frame % 20 == 0)
            step = Vec3(Random::Range(-0.1f, 0.1f) - hero.Position().x / 200, 0, Random::Range(-0.6f, 0.6f));
        if (frame % 300 == 0) crate.SetActive(frame % 600 == 0);
        hero.Move(step);
        Frame();
        // The hero starts between the walls at z = 0 and z = 10, so leaving this range means one
        // was crossed.
        ASSERT_TRUE(hero.Position().z > 0 && hero.Position().z < 10) << frame;
    }
}

TEST_F(Maze, DirectStepsPushPastAStanderButNotWhatIsRooted) {
    // The same push against an agent that can move and one with speed 0. The hero must get by
    // both; only the first may be displaced.
    for (float speed : {6.f, 0.f}) {
        NavAgent &hero = Spawn({-4, 0, -29}), &other = Spawn({-2, 0, -28.9f});
        other.speed = speed;
        for (int frame = 0; frame < 90; ++frame) {
            hero.Move(kRight * 0.1f);
            Frame();
        }
        EXPECT_GT(hero.Position().x, 1) << speed;
        EXPECT_EQ(Distance(other.Position(), {-2, 0, -28.9f}) < 0.05f, speed == 0);
        // Both are removed so that the second round starts on clear ground.
        for (NavAgent* agent : {&hero, &other}) agent->GetNode().Destroy();
    }
}

TEST_F(Maze, AFlierCrossesWallsAndHeightsAndSlowsToAStopWhereItIsSent) {
    NavAgent& flier = Instantiate(Template("MazeFlier"), {0, 20, -25}).Require<NavAgent>();
    const Vec3 goal{5, 40, 25};
    flier.SetDestination(goal);
    float fastest = 0, left = Distance(flier.Position(), goal);
    for (int frame = 0; frame < 60 * 30 && flier.HasPath(); ++frame) {
        Frame();
        fastest = std::max(fastest, Length(flier.Velocity()));
        // The distance left may not grow in any frame. At speed 6 and acceleration 4, braking
        // takes 36 / 8 = 4.5 units, so the flier has to slow down well ahead of the goal.
        ASSERT_LE(Distance(flier.Position(), goal), left) << "it overshoots, frame " << frame;
        left = Distance(flier.Position(), goal);
    }
    EXPECT_FALSE(flier.HasPath());
    EXPECT_LT(Distance(flier.Position(), goal), 0.2f);
    EXPECT_NEAR(fastest, 6, 0.01f);
}

}  // namespace
}  // namespace merinth
