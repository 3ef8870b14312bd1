/*
 * Checks ray casts, overlaps, triggers, agents at obstacles and falling debris in one small yard.
 * The scene is loaded anew for each test and gives every kind of object its own layer, which the
 * queries select by bit mask. Contacts are recorded by a logging component as lines of text, so
 * both their number and their order can be compared. Queries answer from the current positions at
 * once, while contacts, paths and bodies need the world to be stepped.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/content.h"
#include "engine/scene/declare.h"

namespace merinth {

class ContactLog : public Component {
public:
    std::vector<std::string> lines;

private:
    void OnTriggerEnter(Node& other) override { lines.push_back("enter " + other.name); }
    // Reads the name of the other node, so a node that is being destroyed must still be readable
    // when its exit is reported.
    void OnTriggerExit(Node& other) override { lines.push_back("exit " + other.name); }
};
COMPONENT(ContactLog, Component) {}

namespace {

using testing::ElementsAre;

/// Ground at height 0 from -20 to 20, cut in two along x = 0 by a wall with a door in its middle.
class Yard : public testing::Test {
protected:
    // The body runs after all members are built, so the content below is already in place when the
    // scene is loaded.
    Yard() { world.LoadSceneNow("Yard"); }

    Node& At(std::string_view name) { return *world.Find(name); }
    void Run(float seconds) {
        for (int i = 0; i < seconds * 60; ++i) world.Step(1 / 60.f);
    }

    // The ground lies at height 0 because 0.1 of the terrain's 100 makes up for its position at
    // -10. South is turned by 90 degrees, so both walls run along z and leave an opening from -1
    // to 1, which Door fills.
    Content::Overlay content{R"(
        <terrain name="YardGround" size="40 100 40" resolution="33" height="0.1"/>
        <scene name="Yard">
          <node name="Ground" pos="-20 -10 -20" layer="3"><Terrain data="YardGround"/><TerrainCollider/></node>
          <node name="North" pos="0 1 11" layer="6"><BoxCollider size="0.05 2 20"/></node>
          <node name="South" pos="0 1 -11" rot="0 90 0" layer="6"><BoxCollider size="20 2 0.05"/></node>
          <node name="Door" pos="0 1 0"><NavObstacle size="0.5 2 2"/></node>
          <node name="Walker" pos="-5 0 5" layer="8"><NavAgent/><CapsuleCollider moves="true" center="0 1 0"/></node>
          <node name="Target" pos="1 0 5" layer="9"><CapsuleCollider moves="true" center="0 1 0"/></node>
          <node name="Zone" pos="-10 0 5"><SphereCollider isTrigger="true" radius="2"/><ContactLog/></node>
          <node name="Shot" pos="-2 1 5"><SphereCollider isTrigger="true" moves="true" radius="0.1"/><ContactLog/></node>
          <node name="Chip" pos="-10 2 -10"><BoxCollider size="0.4"/><Rigidbody/></node>
        </scene>)"};
    World world;
};

TEST_F(Yard, RaysAndOverlapsMeetWhatIsOnTheirLayers) {
    EXPECT_EQ(Raycast({5, 1, 5}, -kRight)->node->name, "Target");
    // Each bit of the mask stands for a layer. Target is on 9, so the ray passes through it to the
    // wall, 5 units away.
    const auto wall = Raycast({5, 1, 5}, -kRight, 20, 1 << 6 | 1 << 8);
    EXPECT_EQ(wall->node->name, "North");
    EXPECT_NEAR(wall->distance, 5, 0.1f);
    // The same wall is out of reach for a ray of length 4.
    EXPECT_FALSE(Raycast({5, 1, 5}, -kRight, 4, 1 << 6));
    // The direction falls as fast as it goes forward: from height 10 it lands 10 further on, at z
    // = -7 + 10 = 3.
    EXPECT_LT(Distance(Raycast({3.3f, 10, -7}, {0, -1, 1}, kLongestRay, 1 << 3)->point, {3.3f, 0, 3}), 0.01f);

    EXPECT_EQ(OverlapSphere({3, 1, 5}, 1.6f, 1 << 9).size(), 1u);
    EXPECT_TRUE(OverlapSphere({3, 1, 5}, 1.4f, 1 << 9).empty());
    // Only the position is written and no step is run, yet the next query has to find the target
    // in its new place.
    At("Target").localPosition.x = 2;
    EXPECT_EQ(OverlapSphere({3, 1, 5}, 1.4f, 1 << 9).size(), 1u);
}

TEST_F(Yard, AFastShotMeetsAThinWallBeforeWhatIsBehindIt) {
    // Lets the physics take note of the starting point; the jump below is then one movement from
    // -2 to 2, with the wall at 0 and Target at 1 in between.
    Run(0.1f);
    At("Shot").localPosition.x = 2;
    Run(0.1f);
    // What was passed is reported in order along the way, although the shot touches neither of
    // them where it ends.
    EXPECT_THAT(At("Shot").Require<ContactLog>().lines,
                ElementsAre("enter North", "enter Target", "exit North", "exit Target"));
}

TEST_F(Yard, AZoneHearsOfACharacterThatIsDestroyedInIt) {
    At("Walker").Require<NavAgent>().SetDestination({-10, 0, 5});
    Run(2);
    At("Walker").Destroy();
    Run(0.1f);
    // Destruction inside the zone has to be reported like walking out, and only once.
    EXPECT_THAT(At("Zone").Require<ContactLog>().lines, ElementsAre("enter Walker", "exit Walker"));
}

TEST_F(Yard, AClosedDoorStopsPathsAndStepsUntilItOpens) {
    NavAgent& agent = At("Walker").Require<NavAgent>();
    // Asks for 10 units in all, which would end at x = 5 beyond the wall. Steps take effect at
    // once, without the world being stepped, and stop about an agent's radius short of it.
    for (int i = 0; i < 100; ++i) agent.Move({0.1f, 0, 0});
    EXPECT_NEAR(agent.Position().x, -0.6f, 0.25f);

    const Vec3 beyond(8, 0, -8);
    agent.SetDestination(beyond);
    Run(5);
    EXPECT_LT(agent.Position().x, 0);
    // With the door closed the path is not refused but leads to a point on the near side.
    EXPECT_LT(SystemOf<Navigation>().FindPath(agent.Position(), beyond).back().x, 0);

    // The destination is not sent again: the agent has to notice the opening and go on by itself.
    At("Door").Hide();
    Run(8);
    EXPECT_LT(Distance(agent.Position(), beyond), 0.3f);
    EXPECT_FALSE(agent.HasPath());
}

TEST_F(Yard, AgentsWithOneGoalKeepApart) {
    NavAgent& first = At("Walker").Require<NavAgent>();
    NavAgent& second = Instantiate(first, {-5, 0, -5});
    for (NavAgent* agent : {&first, &second}) agent->SetDestination({-12, 0, 0});
    Run(4);
    EXPECT_GT(Distance(first.Position(), second.Position()), 0.8f);
    // Only one can stand on the goal itself, so the other may be up to 2 away.
    EXPECT_LT(Distance(second.Position(), {-12, 0, 0}), 2);
}

TEST_F(Yard, DebrisComesToRestOnTheGround) {
    At("Chip").Require<Rigidbody>().AddImpulse({2, 4, 0});
    Run(3);
    // A box of 0.4 lying flat has its centre at half its size, 0.2 above the ground.
    EXPECT_NEAR(At("Chip").Position().y, 0.2f, 0.1f);
    EXPECT_GT(At("Chip").Position().x, -9);
}

}  // namespace
}  // namespace merinth
