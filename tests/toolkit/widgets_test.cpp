/*
 * Checks the toolkit's widgets, timers and helpers, each in a tiny scene written in the test
 * itself. The scenes wire widgets to one another by events named in attributes, so a tap or a call
 * goes through the same path as in a real scene. Waits are chosen to fall just before or just
 * after a moment at which something should change, and several tests stop the time scale to tell
 * which widgets go on without it.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "support/world_test.h"
#include "toolkit/behaviours/fps_counter.h"
#include "toolkit/behaviours/timers.h"
#include "toolkit/localisation/localizator.h"
#include "toolkit/velm_common.h"
#include "toolkit/widgets/content_selector.h"
#include "toolkit/widgets/slider_with_visual_changes.h"

namespace merinth {
namespace {

using Widgets = WorldTest;

TEST_F(Widgets, AGaugeHighlightsAChangeThenCatchesUpEvenWhilePaused) {
    Load(R"(<node name='Gauge' use='Gauge' value='0.2'>
              <SliderWithVisualChanges targetSlider='.' visualChangesObj='Change' backgroundMaskImage='#A'
                  backgroundFilledImage='#B' foregroundMaskImage='#C' foregroundFilledImage='#D'/>
              <node name='Change'><repeat var='id' in='A B C D'><node name='{id}'><Image/></node></repeat></node>
            </node>)");
    auto& gauge = The<SliderWithVisualChanges>("Gauge");
    Time::SetScale(0);
    // A rise from 0.2 to 0.7 moves D and the fall back moves B. Both are seen halfway after 0.7
    // seconds, at (0.2 + 0.7) / 2 = 0.45, and after 1.3 seconds the highlight is gone.
    for (auto [target, moving] : {std::pair{0.7f, "D"}, {0.2f, "B"}}) {
        gauge.ChangeSliderValue(target);
        // The slider itself jumps at once; only the picture lags behind.
        EXPECT_EQ(gauge.targetSlider->value, target);
        Wait(0.7f);
        EXPECT_NEAR(The<Image>(moving).fillAmount, 0.45f, 0.02f);
        Wait(0.6f);
        EXPECT_FALSE(gauge.visualChangesObj->IsActive());
    }
}

TEST_F(Widgets, ASelectorReportsOnlyANewChoice) {
    // The options carry 30 + 30 * 0 = 30 and 30 + 30 * 1 = 60. The choice is passed on to
    // NumbersToText, which writes it into Out.
    Load(R"(<node name='Selector'>
              <Canvas/><RowLayout/><ContentSelector content='.' OnSelectElement='NumbersToText.UpdateText'/>
              <NumbersToText text='/Out' decimalCount='1' addAfter='%'/>
              <repeat count='2'><node name='Option{i}' size='100'>
                <ContentSelectorItem selector='..' overrideValueEnable='true' overrideValue='{30+30*i}'/>
                <node name='_active'/>
              </node></repeat>
            </node>
            <node name='Out' Text.text='none'/>)");
    // The first option is the choice from the start, so tapping it sends no event and Out keeps
    // its first text.
    Tap("Option0");
    EXPECT_EQ(The<Text>("Out").text, "none");
    Tap("Option1");
    EXPECT_EQ(The<Text>("Out").text, "60.0%");
    EXPECT_FALSE(FindNode("Option0/_active").IsActive());
}

TEST_F(Widgets, AWholeNumberGainsOnlyTheZerosOfOneOrTwoDecimals) {
    // One choice feeds four texts that differ only in decimalCount, from 0 to 3. The second option
    // carries 7 * 1 = 7.
    Load(R"(<node name='Selector'>
              <Canvas/><RowLayout/>
              <ContentSelector content='.' OnSelectElement='#../N0:NumbersToText.UpdateText; #../N1:NumbersToText.UpdateText;
                  #../N2:NumbersToText.UpdateText; #../N3:NumbersToText.UpdateText'/>
              <repeat count='2'><node name='Option{i}' size='100'>
                <ContentSelectorItem selector='..' overrideValueEnable='true' overrideValue='{7*i}'/>
                <node name='_active'/>
              </node></repeat>
            </node>
            <repeat count='4'><node name='N{i}' Text.text='none'><NumbersToText text='.' decimalCount='{i}'/></node></repeat>)");
    Tap("Option1");
    // Three decimals add no zeros at all, so N3 reads like N0.
    for (auto [name, shown] : {std::pair{"N0", "7"}, {"N1", "7.0"}, {"N2", "7.00"}, {"N3", "7"}})
        EXPECT_EQ(The<Text>(name).text, shown) << name;
}

TEST_F(Widgets, AnAnimatorPlaysItsOwnClipsInPlaceOfThePlaceholders) {
    // The clip raises alpha evenly from 0 to 1 in a second, so half a second in it stands near
    // 0.5. With no clip played it would rest at one end.
    Load(R"(<node name='Panel'><CanvasGroup/><Animator/>
              <UIAnimator animator='.' showAnimation='Appear' canvasGroupToZeroBeforeShow='true'/>
            </node>)",
         "<clip name='Appear'><track CanvasGroup.alpha='0: 0; 1: 1' ease='Linear'/></clip>");
    Wait(0.5f);
    EXPECT_NEAR(The<CanvasGroup>("Panel").alpha, 0.5f, 0.05f);
}

TEST_F(Widgets, AnEventTriggerFiresTheEventOfItsNumberAndOnlyLogsOneItLacks) {
    // Events are numbered from 0, so 1 hides B. A must stay, which shows that neither 2 nor -1
    // falls back on the first event.
    Load("<node name='Trigger' TriggerEvent.events='#A:Hide, #B:Hide'/><node name='A'/><node name='B'/>");
    // The two calls out of range log this error, which is expected here.
    AllowError("has no event");
    for (const char* index : {"1", "2", "-1"}) Call("TriggerEvent.CallEvent", index);
    EXPECT_TRUE(FindNode("A").IsActive());
    EXPECT_FALSE(FindNode("B").IsActive());
}

TEST_F(Widgets, OnlyTheEventTimerRunsWhilePaused) {
    Load(R"(<node name='Fired' Timer.targetEvent='Hide'/>
            <node name='Hidden'><AutoDisableTimer/></node>
            <node name='Gone'><AutoDestroyTimer/><FpsCounter frequency='0.1'/></node>)");
    // The nodes are held from the start, because Gone is destroyed during the test and its Ref
    // then reads as empty.
    const Ref<Node> fired = FindNode("Fired"), hidden = FindNode("Hidden"), gone = FindNode("Gone");
    Time::SetScale(0);
    Wait(1.1f);
    EXPECT_FALSE(fired->IsActive());

    // The paused 1.1 seconds did not count for the other two timers, so both nodes are still there
    // 0.9 seconds from now.
    Time::SetScale(1);
    Wait(0.9f);
    EXPECT_EQ(gone->Get<FpsCounter>()->GetLastFpsCount(), "60 60 60 60 60 ");
    // From here the two timers part: after another 0.9 seconds Gone has run for 1.8 and is
    // destroyed, while Hidden has run for 0.9 since its reset and goes only at the next wait.
    hidden->Get<AutoDisableTimer>()->ResetTimer();
    Wait(0.9f);
    EXPECT_FALSE(gone);
    EXPECT_TRUE(hidden->IsActive());
    Wait(0.2f);
    EXPECT_FALSE(hidden->IsActive());
}

TEST_F(Widgets, HelpersPruneTreesAndWriteRussianDates) {
    Load(R"(<node use='Localizator'/>
            <node name='Top'><node name='A'><node name='A1'/></node><node name='B'><node name='B1'/></node></node>)");
    Node& top = FindNode("Top");
    // An excluded name takes its whole branch with it: B1 is missing too. The rest come parent
    // first.
    EXPECT_THAT(VELMCommon::GetAllObjectsListOnTargetObject(top, {"B"}),
                testing::ElementsAre(top.Find("A"), top.Find("A/A1")));
    const Ref<Node> second = top.Find("B");
    // The first child is kept. The count drops at once, but the Ref to the other is looked at only
    // after a frame has passed.
    VELMCommon::DestroyChildsInParent(top, 1);
    EXPECT_EQ(top.ChildCount(), 1);
    Frame();
    EXPECT_FALSE(second);

    VELMLocalizator::Instance()->SetGameLanguage(Language::Russian);
    // The month comes first in the input and the day in the Russian form, where the hour also
    // loses its leading zero.
    EXPECT_EQ(VELMCommon::GetDateTimeInCurrentLocalizationCulture("12/31/2026 08:05:09"), "31.12.2026 8:05:09");
}

}  // namespace
}  // namespace merinth
