/*
 * Builds scenes from short markup, steps the world by hand and compares the order of callbacks
 * with what is expected. Each Spy writes its node's name and an event into one shared trace; Load
 * empties the trace before it builds the scene, Step runs frames of 1/60 second, and Heard takes
 * the lines out again. The registrations stand between the two unnamed namespaces and let the
 * markup name the spies' fields and operations.
 */
#include <gmock/gmock.h>

#include "engine/scene/content.h"
#include "engine/scene/declare.h"
#include "engine/scene/world.h"

namespace merinth {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> trace;

struct SpyEntry {
    Ref<Node> node;
    int count = 1;
};

/// Writes each callback into the trace.
class Spy : public Component {
public:
    // The name is read at the time of the call, so a node renamed by a test speaks under its new
    // name from then on.
    void Say(const std::string& what) { trace.push_back(GetNode().name + ' ' + what); }
    Routine SayLater(float seconds) {
        co_await Wait(seconds);
        Say("later");
    }
    void Note(float value) { Say(fmt::format("float {}", value)); }
    void Note(int value) { Say(fmt::format("int {}", value)); }
    void Meet(Ref<Node> other) { Say("meets " + other->name); }

    Ref<Spy> partner;
    std::vector<SpyEntry> entries;
    std::vector<float> numbers;
    Event<> onUpdate;
    Event<int> onCount;
    Event<float> onMeasure;
    Event<Ref<Node>> onTouch;
    Event<Ref<Node>, int> onPair;

private:
    void OnCreate() override { Say("create"); }
    void OnEnable() override { Say("enable"); }
    void Start() override { Say("start"); }
    void Update() override {
        // Speaks before it invokes the event, because a listener may destroy or hide this very
        // node.
        Say("update");
        onUpdate.Invoke();
    }
    void OnDisable() override { Say("disable"); }
    void OnDestroy() override { Say("destroy"); }
};

class EarlySpy : public Spy {};

}  // namespace

RECORD(SpyEntry) {
    FIELDS(node, count);
}
COMPONENT(Spy, Component) {
    FIELDS(partner, entries, numbers, onUpdate, onCount, onMeasure, onTouch, onPair);
    OPERATIONS(Say, SayLater, Meet);
    // The name alone does not say which Note is meant, so each overload is registered with its
    // signature.
    OVERLOAD(Note, void(float));
    OVERLOAD(Note, void(int));
}
COMPONENT(EarlySpy, Spy) {
    // Puts these spies ahead of plain ones in both Start and Update; creation and enabling still
    // follow the tree.
    type.StartRank(-1);
}

namespace {

class ObjectModel : public testing::Test {
protected:
    void Load(std::string_view nodes, std::string_view definitions = "") {
        content.emplace(fmt::format("<scene name='Test'>{}</scene>{}", nodes, definitions));
        // Cleared before the scene is loaded, not after, so that the create and enable lines of
        // the new scene stay in the trace.
        trace.clear();
        world.LoadSceneNow("Test");
    }
    void Step(int frames = 1) {
        while (frames-- > 0) world.Step(1 / 60.f);
    }
    Spy& SpyOn(std::string_view path) { return world.Find(path)->Require<Spy>(); }
    /// The lines with this word since the last call.
    static std::vector<std::string> Heard(std::string_view word = "") {
        // Lines without the word are dropped, not kept for a later call, so ask for everything at
        // once when the order of different events matters.
        std::erase_if(trace, [&](const std::string& line) { return line.find(word) == line.npos; });
        return std::exchange(trace, {});
    }

    // Declared before the world and so destroyed after it: the content is still there while the
    // world is taken down.
    std::optional<Content::Overlay> content;
    World world;
};

TEST_F(ObjectModel, ASceneIsCreatedWholeAndThenStartsByRankAndTreeOrder) {
    Load(
        "<node name='a'><Spy/><node name='b'><Spy/></node></node><node name='c'><EarlySpy/></node>"
        "<node name='off' active='false'><Spy/></node>");
    // Every create comes before the first enable, so OnEnable can count on the whole scene. The
    // inactive node says nothing at all.
    EXPECT_THAT(Heard(), ElementsAre("a create", "b create", "c create", "a enable", "b enable", "c enable"));
    Step();
    EXPECT_THAT(Heard(), ElementsAre("c start", "a start", "b start", "c update", "a update", "b update"));
}

TEST_F(ObjectModel, AnUpdateMayDestroyItselfAndItsSiblings) {
    Load(
        "<node name='a' Spy.onUpdate='Destroy; /b:Destroy; /c:Hide'/><node name='b'><Spy/></node>"
        "<node name='c'><Spy/></node><node name='d' Spy.partner='/a'/>");
    Step();
    // The event of a runs in the middle of the frame's updates: b, destroyed, and c, hidden, lose
    // their turn in that same frame, while d after them still gets its own.
    EXPECT_THAT(Heard("update"), ElementsAre("a update", "d update"));

    const Ref<Spy> stale = SpyOn("d").partner;
    // New spies may take over the storage that a left free; the old reference must still count as
    // empty and throw when it is used.
    for (int i = 0; i < 10; ++i) Node::Create("reuses the slot").Add<Spy>();
    EXPECT_FALSE(stale);
    EXPECT_THROW(stale->Say("boo"), Failure);
}

TEST_F(ObjectModel, AWalkOverChildrenSurvivesTheirRemoval) {
    Load("<node name='list'><repeat count='3'><node name='n{i}'><Spy/></node></repeat></node>");
    Node& list = *world.Find("list");
    int visited = 0;
    // The first pass already destroys all three children, yet the walk goes on to each of them.
    // ChildCount drops to 0 without waiting for a frame.
    for (const auto& child : list.Children()) {
        list.DestroyChildren();
        visited += child->IsDestroyed();
    }
    EXPECT_EQ(visited, 3);
    EXPECT_EQ(list.ChildCount(), 0);
    Step();
    EXPECT_THAT(Heard("destroy"), ElementsAre("n0 destroy", "n1 destroy", "n2 destroy"));
}

TEST_F(ObjectModel, ACopysReferencesAndBindingsLeadIntoTheCopy) {
    Load(
        "<node name='outside'><Spy/></node><node name='a'><Spy partner='/outside' onCount='inner:Spy.Say'>"
        "<entries node='inner' count='4'/></Spy><node name='inner' Spy.partner='..'/></node>");
    Spy& copy = Instantiate(SpyOn("a"));
    // The copy is also called a, so its inner node gets a new name, by which the checks below tell
    // it from the original's.
    copy.At("inner").name = "copied";
    EXPECT_EQ(copy.partner.Get(), &SpyOn("outside"));
    EXPECT_EQ(SpyOn("copied").partner.Get(), &copy);
    EXPECT_EQ(ReadField(copy, "entries"), "(node=a/copied count=4)");
    // No frame has run since the load, so nothing has started. This call also empties the trace
    // for the next check.
    EXPECT_THAT(Heard("start"), IsEmpty());
    // The binding gives no argument of its own, so the event's 9 is passed to Say as text.
    copy.onCount.Invoke(9);
    EXPECT_THAT(Heard(), ElementsAre("copied 9"));
}

TEST_F(ObjectModel, AnEventGivesItsValueToTheOverloadOfItsTypeAndANodeAsItself) {
    Load(
        "<node name='a' Spy.onCount='Spy.Note' Spy.onMeasure='Spy.Note' Spy.onTouch='Spy.Meet' "
        "Spy.onPair='Spy.Say(pair)'/><node name='b'/>");
    Spy& spy = SpyOn("a");
    std::vector<std::string> paired;
    spy.onPair.AddListener(
        spy, [&](Ref<Node> node, int count) { paired.push_back(fmt::format("{} {}", node->name, count)); });
    Heard();
    spy.onCount.Invoke(7);
    spy.onMeasure.Invoke(2.5f);
    spy.onTouch.Invoke(world.Find("b"));
    spy.onPair.Invoke(world.Find("b"), 3);
    // A binding with an argument written out, as in Say(pair), uses that and ignores the event's
    // values.
    EXPECT_THAT(Heard(), ElementsAre("a int 7", "a float 2.5", "a meets b", "a pair"));
    EXPECT_THAT(paired, ElementsAre("b 3"));
}

Routine SayInRealTime(Spy& spy) {
    spy.Say("real begins");
    co_await WaitReal(0.5f);
    spy.Say("real ends");
}

TEST_F(ObjectModel, OnlyRealWaitsPassAtTimeScaleZero) {
    Load("<node name='a'><Spy/></node>");
    Time::SetScale(0);
    SpyOn("a").Run(SayInRealTime(SpyOn("a")));
    EXPECT_TRUE(world.Find("a")->Send("SayLater", "0.001"));
    EXPECT_THAT(Heard("real"), ElementsAre("a real begins"));
    // After 29 frames 0.483 seconds have passed, and the 30th reaches the 0.5 of the real wait.
    // The routine resumes after that frame's Update. The scaled wait of only 0.001 seconds does
    // not end until the scale is 1 again.
    Step(29);
    EXPECT_EQ(Heard("update").size(), 29u);
    Step();
    EXPECT_THAT(Heard(), ElementsAre("a update", "a real ends"));
    Time::SetScale(1);
    Step();
    EXPECT_THAT(Heard("later"), ElementsAre("a later"));
}

Routine EndOwnNode(Spy& spy, bool destroy) {
    co_await spy.SayLater(0);
    destroy ? spy.GetNode().Destroy() : spy.GetNode().Hide();
    // Showing the node again at once does not save the routine: it runs on to its next wait and is
    // not resumed, so each spy says "later" just once.
    spy.GetNode().Show();
    co_await spy.SayLater(0);
}

TEST_F(ObjectModel, ARoutineThatEndsItsOwnNodeNeverResumes) {
    Load("<node name='a'><Spy/></node><node name='b'><Spy/></node>");
    const RoutineHandle hidden = SpyOn("a").Run(EndOwnNode(SpyOn("a"), false));
    SpyOn("b").Run(EndOwnNode(SpyOn("b"), true));
    EXPECT_TRUE(hidden);
    Step(5);
    EXPECT_THAT(Heard("later"), ElementsAre("a later", "b later"));
    EXPECT_FALSE(hidden);
}

TEST_F(ObjectModel, AFailingCallbackIsLoggedAndTheFrameGoesOn) {
    Load("<node name='a'><Spy/></node>");
    std::string logged;
    const auto subscription = Log::Subscribe([&](Log::Kind, std::string_view line) { logged = line; });
    // This callback throws, since the path does not exist. The routine started after it must still
    // get its turn in the same frame.
    SpyOn("a").After(0, [&] { SpyOn("a").At("No/Such"); });
    SpyOn("a").Run(SpyOn("a").SayLater(0));
    Step();
    EXPECT_THAT(logged, HasSubstr("a (overlay:1) has no \"No/Such\""));
    EXPECT_THAT(Heard("later"), ElementsAre("a later"));
}

TEST_F(ObjectModel, PersistentRootsOutliveTheSceneAndItsCallbacksDoNot) {
    Load("<node name='a'><Spy/></node><node name='b'><Spy/></node>", "<scene name='Next'/>");
    world.Find("a")->MakePersistent();
    const auto reward = SpyOn("b").WhileAlive([] { trace.push_back("reward"); });
    // The change of scene waits for the next frame, so the old name still holds here. The wrapped
    // callback belongs to b and does nothing once b is gone.
    LoadScene("Next");
    EXPECT_EQ(SceneName(), "Test");
    Step();
    EXPECT_THAT(Heard("destroy"), ElementsAre("b destroy"));
    reward();
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_TRUE(world.Find("a"));
}

TEST_F(ObjectModel, TemplatesTakeParametersOverridesAndRepeats) {
    Load(
        "<repeat><row id='x' n='2'/><row id='y' n='3'/><node name='{id}' use='Wide' slots='{n}' gap='10'>"
        "<at path='slot1' remove='true'/><Spy partner='#slot2'/></node></repeat>",
        "<template name='Wide' use='Row' Spy.numbers='1 2.5'/>"
        "<template name='Row'><param slots='1' gap='1' half='{gap/2}'/><Spy partner='nowhere'/>"
        "<repeat count='{slots}' from='1'><node name='slot{i}' pos='{i*gap-half} 0'><Spy/></node></repeat>"
        "<node name='more' if='{slots>2}'/></template>");
    EXPECT_EQ(world.Find("x")->ChildCount(), 1);
    // The caller's gap of 10 also reaches the template's derived half, which becomes 5: slot 3
    // stands at 3 * 10 - 5 = 25. With the default gap it would have been 2.5. For x, two slots
    // less the removed one leave one child, and "more" needs over two slots.
    EXPECT_EQ(world.Find("y/slot3")->Position().x, 25);
    EXPECT_TRUE(world.Find("y/more"));
    EXPECT_EQ(SpyOn("y").partner.Get(), &SpyOn("y/slot2"));
    EXPECT_THAT(SpyOn("y").numbers, ElementsAre(1, 2.5));
}

TEST_F(ObjectModel, BrokenContentIsRefusedWithItsLineAndReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"<node Spy.colour='red'/>", "has no field \"colour\""},
        {"<node Spy.partner='gone'/>", "leads nowhere"},
        {"<node Spy.numbers='1 two'/>", "\"two\""},
        {"<node Spy.onUpdate='Spy.Fly'/>", "has no operation"},
        {"<node Spy.onUpdate='Spy.SayLater(soon)'/>", "\"soon\""},
        {"<node Spy.onUpdate='Spy.SayLater'/>", "needs an argument"},
        {"<node Spy.onCount='Spy.Meet'/>", "needs an argument"},
        {"<node Spy.onPair='Spy.Say'/>", "needs an argument"},
        {"<node Spy.onUpdate='EarlySpy.Say(hi)'/>", "neither the scene nor the game"},
        {"<node><Ghost/></node>", "no component class"},
        {"<node pos='{x}'/>", "no parameter"},
        {"<node use='Loop'/>", "uses itself"},
        {"<node></nod>", "mismatch"}};
    for (auto [nodes, reason] : cases) {
        const auto load = [&] {
            Load(std::string("\n\n") + nodes, "<template name='Loop'><node use='Loop'/></template>");
        };
        EXPECT_THAT(load,
                    testing::ThrowsMessage<ContentError>(AllOf(testing::StartsWith("overlay:3: "), HasSubstr(reason))));
    }
}

}  // namespace
}  // namespace merinth
