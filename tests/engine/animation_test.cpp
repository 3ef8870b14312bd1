/*
 * Runs clips and state machines in a small scene and checks where nodes, fields and states stand
 * after a given time. Each test loads nodes and clip definitions as text, starts or triggers
 * something, lets time pass and reads the result. A counting component in the scene serves as the
 * target that clip events call and that tracks write to, so a missed or doubled event shows as a
 * wrong count.
 */
#include "engine/animation/animation.h"

#include "engine/animation/animator.h"
#include "engine/scene/declare.h"
#include "support/world_test.h"

namespace merinth {
namespace {

class CueCounter : public Component {
public:
    void Count() { ++count; }

    int count = 0;
    Color tint;
};

}  // namespace

// Makes the fields and the operation reachable by name, which the clips below rely on: a track
// writes CueCounter.tint, one event assigns CueCounter.count and others call Count.
COMPONENT(CueCounter, Component) {
    FIELDS(count, tint);
    OPERATIONS(Count);
}

namespace {

using Animating = WorldTest;

TEST_F(Animating, AClipMovesNodesFromTheirRestAndDrivesFields) {
    // The Missing attribute names a node the scene lacks; the rest of the clip has to play
    // regardless.
    Load("<node name='Door'><Animation set='Test'/><CueCounter/><node name='Leaf' pos='5 0 0'/></node>",
         R"(<clip name='Test.Open' ease='Linear'>
              <track path='Leaf' pos='1: 0 2 0' active='0.9: false'/> <key t='1' Leaf='0 90 0' Missing='1 2 3'/>
              <track CueCounter.tint='0: #000000; 1: #ffffff'/> <event t='1' call='CueCounter.count=7'/>
            </clip>)");
    const Node& leaf = FindNode("Leaf");
    The<Animation>("Door").Play("Open");
    Wait(0.5f);
    // Positions are added to the rest pose: halfway to 0 2 0 is 0 1 0, and Leaf rests at 5 0 0.
    // The turn is half of 90 degrees, and the tint is midway between black and white.
    EXPECT_LT(Distance(leaf.localPosition, {5, 1, 0}), 0.01f);
    EXPECT_NEAR(EulerAngles(leaf.localRotation).y, 45, 0.1f);
    EXPECT_NEAR(The<CueCounter>("Door").tint.g, 0.5f, 0.01f);
    EXPECT_TRUE(leaf.IsActive());

    // Brings the total to 1.1 s, beyond the last key at 1. The final pose must be exact, and the
    // event at the very end must still fire although no frame need land on it.
    Wait(0.6f);
    EXPECT_EQ(leaf.localPosition, Vec3(5, 2, 0));
    EXPECT_FALSE(leaf.IsActive());
    EXPECT_EQ(The<CueCounter>("Door").count, 7);
    EXPECT_FALSE(The<Animation>("Door").IsPlaying());
}

TEST_F(Animating, EventsFireOncePerPassHoweverLongTheFrameAndOnlyRealTimeClipsRunWhilePaused) {
    Load(R"(<node name='Scaled'><Animation clip='Tick'/><CueCounter/></node>
            <node name='Real'><Animation clip='RealTick'/><CueCounter/></node>)",
         R"(<clip name='Tick' length='0.03' loop='true'><event t='0.02' name='Count'/></clip>
            <clip name='RealTick' realTime='true'><use clip='Tick'/></clip>)");
    for (const char* name : {"Scaled", "Real"}) The<Animation>(name).Play();
    GetGame().Step(0.1f);
    // One step of 0.1 s covers several passes of the 0.03 s loop, with events due at 0.02, 0.05
    // and 0.08. The next would be at 0.11.
    EXPECT_EQ(The<CueCounter>("Scaled").count, 3);

    Time::SetScale(0);
    GetGame().Step(0.09f);
    EXPECT_EQ(The<CueCounter>("Scaled").count, 3);
    // The real-time clip went on from 0.1 to 0.19 s with the scale at 0 and met the events at
    // 0.11, 0.14 and 0.17, three more than before.
    EXPECT_EQ(The<CueCounter>("Real").count, 6);
}

TEST_F(Animating, AStateMachineFollowsParametersAndTriggers) {
    Load("<node name='Unit'><Animator controller='TestUnit'/><CueCounter/><node name='Arm'/></node>",
         R"(<clip name='TestBlow' length='1'><key t='0' Arm.pos='0 1 0'/><event t='0.8' name='Count'/></clip>
            <controller name='TestUnit'>
              <state name='Idle'/> <state name='Run' while='Move'/> <state name='Death' final='true'/>
              <state name='Blow' clip='TestBlow' speedBy='Haste' until='Move'/>
            </controller>)");
    Animator& unit = The<Animator>("Unit");
    // Blow takes its speed from Haste, so at 2 the clip of 1 s lasts 0.5 s and its event at 0.8
    // falls due after 0.4 s, just before the first check.
    unit.SetFloat("Haste", 2);
    unit.SetTrigger("Blow");
    Wait(0.45f);
    EXPECT_EQ(The<CueCounter>("Unit").count, 1);
    EXPECT_EQ(FindNode("Arm").localPosition.y, 1);
    Wait(0.3f);
    EXPECT_EQ(unit.state, "Idle");
    // Leaving Blow also gives up its pose: Arm is back at its rest height.
    EXPECT_EQ(FindNode("Arm").localPosition.y, 0);

    unit.SetTrigger("Blow");
    // Move cuts Blow short through its until condition and satisfies the while condition of Run,
    // before the event at 0.4 s is reached.
    unit.SetFloat("Move", 1);
    Wait(1);
    EXPECT_EQ(unit.state, "Run");
    EXPECT_EQ(The<CueCounter>("Unit").count, 1) << "an abandoned blow does not land";

    // An unknown trigger is ignored. Death is final, so neither the Blow trigger after it nor
    // Move, which is still 1, may lead out of it; only Rebind does.
    for (const char* trigger : {"Unknown", "Death", "Blow"}) unit.SetTrigger(trigger);
    Wait(1);
    EXPECT_EQ(unit.state, "Death");
    unit.Rebind();
    EXPECT_EQ(unit.state, "Idle");
}

TEST_F(Animating, ABrokenClipIsRefusedWithItsPlace) {
    // In turn: a time that is no number, an unknown field, a value that is no vector, a clip that
    // uses itself, and an event at 2 s in a clip of 1 s.
    for (const char* inside : {"<track pos='soon: 1'/>", "<track Image.colour='0: white'/>", "<key t='0' Arm='up'/>",
                               "<use clip='Broken'/>", "<event t='2' name='Late'/>"}) {
        AddContent(fmt::format("<clip name='Broken' length='1'>{}</clip>", inside));
        EXPECT_THROW(Clip::Named("Broken"), ContentError) << inside;
    }
}

}  // namespace
}  // namespace merinth
