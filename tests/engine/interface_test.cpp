/*
 * Drives the interface as a player would and checks the outcome in rectangles, events and pixels.
 * A test describes elements as text, which are loaded as a scene under one canvas; input events
 * are then fed to the platform one frame at a time and reach the widgets through the world's step.
 * Expected rectangles refer to a canvas of 720 by 1280 with y pointing up. One test compares a
 * rendered picture, and the markup test needs no scene at all.
 */
#include <gmock/gmock.h>

#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "engine/scene/content.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/drawing/markup.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget.h"

namespace merinth {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Rect
// and outside the unnamed one. Failures then show the two corners as text.
void PrintTo(const Rect& rect, std::ostream* out) {
    *out << ToText(Vec4(rect.min, rect.max));
}

namespace {

class InterfaceTest : public testing::Test {
protected:
    void Show(std::string_view elements) {
        // Replacing the overlay drops the previous definition of the Test scene, which lets one
        // test call this repeatedly with different elements.
        overlay.emplace(fmt::format("<scene name='Test'><node name='Canvas'><Canvas/>{}</node></scene>", elements));
        world.LoadSceneNow("Test");
        Frames(2);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            platform.BeginFrame(1 / 60.f);
            world.Step(1 / 60.f);
        }
    }
    // Every event gets a frame of its own, so widgets see a press, a move and a release as
    // separate steps.
    void Feed(InputState::Event event) {
        platform.input.Feed(std::move(event));
        Frames(1);
    }
    void Drag(Vec2 from, Vec2 to) {
        Feed(InputState::MoveEvent{from});
        Feed(InputState::ButtonEvent{MouseButton::Left, true});
        // Begins at step 1, since the pointer is already at the start, and ends exactly on the
        // target before the button is let go.
        for (int step = 1; step <= 10; ++step) Feed(InputState::MoveEvent{Lerp(from, to, step / 10.f)});
        Feed(InputState::ButtonEvent{MouseButton::Left, false});
    }
    // A drag of no length. It aims at the visible part, so an element partly cut off by a scroll
    // view can still be hit.
    void Tap(std::string_view path) { Drag(VisibleCenter(At(path)), VisibleCenter(At(path))); }
    void Press(Key key) {
        Feed(InputState::KeyEvent{key, true});
        Feed(InputState::KeyEvent{key, false});
    }
    // The node must exist: the result of Find is dereferenced unchecked. Tests that expect an
    // absence call world.Find themselves.
    Node& At(std::string_view path) { return *world.Find(path); }
    void CountClicks(std::string_view path) {
        SetOnClick(At(path), ".", At(path), [this] { ++clicks; });
    }

    // Members are destroyed in reverse order, so the world goes first while the platform and the
    // content it was loaded from still stand.
    std::optional<Content::Overlay> overlay;
    Platform platform;
    World world;
    int clicks = 0;
};

TEST_F(InterfaceTest, AnchorsPlaceElementsAndAWideWindowShowsThemWhole) {
    Show(R"(<node name="Corner" anchor="top-left" pos="10 -20" size="100 50"/>
            <node name="Bar" anchor="bottom-stretch" inset="10 0 30 5" size="40"><node name="Filler"/></node>
            <node name="Page" size="720 1280"/>)");
    // Positions count from the anchored corner: the top is 1280 - 20 = 1260, and 50 lower is 1210.
    // The bar runs from 10 to 720 - 30 = 690, and from 5 up by its size of 40.
    EXPECT_EQ(ScreenRect(At("Corner")), (Rect{{10, 1210}, {110, 1260}}));
    EXPECT_EQ(ScreenRect(At("Filler")), (Rect{{10, 5}, {690, 45}}));

    platform.screenSize = {1280, 640};
    // The canvas keeps its shape and shrinks to the window's height: 640 / 1280 = 0.5. The page
    // becomes 360 wide and is centred, with (1280 - 360) / 2 = 460 on its left. Corner stays at
    // the window's edge, not the page's, with its numbers halved.
    EXPECT_EQ(ScreenRect(At("Page")), (Rect{{460, 0}, {820, 640}}));
    EXPECT_EQ(ScreenRect(At("Corner")), (Rect{{5, 605}, {55, 630}}));
}

TEST_F(InterfaceTest, LayoutsSkipHiddenMembersShareSpareRoomAndFitTheirContent) {
    Show(R"(<node anchor="bottom-left" size="400 100"><RowLayout spacing="10" padding="20"/>
              <node size="50"/><node size="50" active="false"/><node name="Wide" anchor="fill" size="0" grow="1"/>
            </node>
            <node name="Grid" anchor="top-left" size="230"><GridLayout spacing="10" align="top-left"/>
              <FitContent height="true"/><repeat count="5"><node name="Cell{i}"/></repeat>
            </node>)");
    // The hidden member takes neither width nor spacing, so Wide starts at 20 + 50 + 10 = 80 and
    // grows to 400 - 20 = 380.
    EXPECT_EQ(ScreenRect(At("Wide")), (Rect{{80, 20}, {380, 80}}));
    // Two cells of 100 with a gap of 10 fit into 230, a third does not. Five cells make three
    // rows: 3 * 100 + 2 * 10 = 320. Cell3 counts from zero and so sits second in the second row.
    EXPECT_EQ(LocalRect(At("Grid")).Size(), Vec2(230, 320));
    EXPECT_EQ(ScreenRect(At("Cell3")), (Rect{{110, 1070}, {210, 1170}}));
}

TEST_F(InterfaceTest, OnlyAnUncoveredInteractableButtonIsClicked) {
    struct Case {
        // The text in inside goes into the button as children or components; after follows it as a
        // sibling and is drawn over it.
        std::string_view inside, after;
        int clicks;
    };
    // A gauge or label in the way lets the tap through, while Dim catches it unless the button's
    // own canvas is sorted above. A disabled group has no say.
    for (const Case& each : {Case{"", "", 1},
                             {"<node use='Gauge'/>", "<node use='Label' value='over'/>", 1},
                             {"<Button interactable='false'/>", "", 0},
                             {"<CanvasGroup interactable='false'/>", "", 0},
                             {"<CanvasGroup interactable='false' enabled='false'/>", "", 1},
                             {"", "<node use='Dim'/>", 0},
                             {"<Canvas sortOrder='1'/>", "<node use='Dim'/>", 1}}) {
        Show(fmt::format("<node use='Button'>{}</node>{}", each.inside, each.after));
        // All cases share one fixture, so the count has to start afresh.
        clicks = 0;
        CountClicks("Button");
        Tap("Button");
        EXPECT_EQ(clicks, each.clicks) << each.inside << each.after;
    }
}

TEST_F(InterfaceTest, ASecondFingerTapsWhileTheFirstHoldsAndSlidingOffCancels) {
    Show("<node use='Button'/><node use='Slider' pos='0 -400'/>");
    CountClicks("Button");
    // The button is in the middle of the canvas; releasing 260 above it is off the button and must
    // not click.
    Drag({360, 640}, {360, 900});
    EXPECT_EQ(clicks, 0);

    // Finger 0 stays down on the slider while finger 1 taps. The last event has the same finger
    // still down at a new place, so it is a move, and it drags the slider to its end.
    Feed(InputState::TouchEvent{0, {360, 240}, true});
    Feed(InputState::TouchEvent{1, {360, 640}, true});
    Feed(InputState::TouchEvent{1, {360, 640}, false});
    Feed(InputState::TouchEvent{0, {700, 240}, true});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(At("Slider").Require<Slider>().value, 1);
}

TEST_F(InterfaceTest, ADragOnAButtonScrollsItsListWhichGlidesAndStaysInRange) {
    Show(R"(<node use="ScrollList" spacing="0" padding="0"><at path="Viewport/Content">
              <repeat count="50"><node name="Row{i}" use="Button" size="300 100"/></repeat>
            </at></node>)");
    // A reference, so later checks read the current offset.
    const float& scrolled = At("Content").localPosition.y;
    CountClicks("Row4");
    Drag(VisibleCenter(At("Row4")), VisibleCenter(At("Row2")));
    const float released = scrolled;
    EXPECT_GE(released, 200);
    Frames(200);
    // Movement after release is the glide. It also takes the offset past 300, where Row2, lying
    // between 200 and 300, has left the view; the hit test below depends on that.
    EXPECT_GT(scrolled, released + 100);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(IsVisible(At("Row0")));
    EXPECT_NE(ElementAt(ScreenRect(At("Row2")).Center()).Get(), &At("Row2"));

    Feed(InputState::WheelEvent{-1000});
    // The wheel asks for far more than there is. Fifty rows of 100 make 5000, and the offset stops
    // at 4400, where the last row meets the lower edge of a view 600 high.
    EXPECT_EQ(scrolled, 4400);
    At("ScrollList").Require<ScrollView>().Reveal(At("Row4"));
    Tap("Row4");
    EXPECT_EQ(clicks, 1);

    // Two rows are now shorter than the view, so the old offset is out of range and has to return
    // to the top without any input.
    for (int row = 2; row < 50; ++row) At("Content").Child(row).Hide();
    EXPECT_TRUE(IsVisible(At("Row0")));
}

TEST_F(InterfaceTest, ControlsRaiseTheirEventsForThePlayerButNotForAWrittenValue) {
    Show(R"(<node use="Dropdown" options="a, b, c" pos="0 -560" change="#Echo:Slider.SetValue"/>
            <node name="Echo" use="Slider" max="5" pos="0 300"/><node use="Toggle" change="#Echo:Hide" pos="0 500"/>
            <node use="ColorPicker" ColorPicker.color="#0000ff"/>)");
    // Writing the value directly must not raise the event, so Echo stays at 0. Picking an option
    // does raise it, with the option's index counted from 0: c passes 2.
    At("Dropdown").Require<Dropdown>().value = 1;
    Tap("Dropdown");
    EXPECT_EQ(At("Echo").Require<Slider>().value, 0);
    Tap("Option2");
    EXPECT_EQ(At("Echo").Require<Slider>().value, 2);
    EXPECT_EQ(GetText(At("Dropdown"), "Label"), "c");
    EXPECT_FALSE(world.Find("DropdownList"));

    Tap("Square");
    // The middle of the square is half saturation and half brightness. For blue that gives 0.5 in
    // the blue channel (80) and 0.5 * 0.5 = 0.25 in the others (40).
    EXPECT_EQ(ToText(At("ColorPicker").Require<ColorPicker>().color), "#404080");
    Tap("Toggle");
    EXPECT_TRUE(world.Find("Toggle/Box/Mark"));
    // Find passes over hidden nodes, so an empty result means Echo was hidden, not that it was
    // removed.
    EXPECT_FALSE(world.Find("Echo"));
}

TEST_F(InterfaceTest, TypingReplacesEditsByLetterAndKeepsToTheFieldsKind) {
    Show(
        R"(<node name="Name" use="Input" value="old" limit="4"/><node name="Count" use="Input" kind="Integer" pos="0 200"/>)");
    auto& name = At("Name").Require<InputField>();
    std::string ended;
    name.onEndEdit.AddListener(name, [&](const std::string& text) { ended = text; });
    Tap("Name");
    // The first typed text replaces the old value, and the limit of 4 cuts it to Замо. Left moves
    // before the last letter and Backspace removes м, leaving Зао. These letters take two bytes
    // each, so limit, caret and deletion must all count letters.
    Feed(InputState::TextEvent{"Замок"});
    Press(Key::Left);
    Press(Key::Backspace);
    // Moving to another field ends the edit of the first, which raises onEndEdit.
    Tap("Count");
    EXPECT_EQ(ended, "Зао");

    Feed(InputState::TextEvent{"-1x2.-3"});
    Press(Key::Enter);
    // A minus is accepted only in front; the x, the point and the second minus are dropped one by
    // one while the digits around them stay.
    EXPECT_EQ(GetText(At("Count"), "Text"), "-123");
    EXPECT_FALSE(InputField::IsAnyFocused());
}

TEST_F(InterfaceTest, TextShrinksToFitAndEveryScriptHasItsGlyphs) {
    Show("<node use='Label' size='200 44'/>");
    auto& label = At("Label").Require<Text>();
    for (const char* text : {"Short", "Золото", "اهزم", "击败敌人", "たおせ", "처치"}) {
        label.text = text;
        EXPECT_EQ(label.FittedFontSize(), 30) << text;
        EXPECT_FALSE(label.HasMissingGlyphs()) << text;
    }
    // One long word has no place to wrap, so only a smaller size makes it fit.
    label.text = "Ausrüstungsverzauberung";
    EXPECT_TRUE(label.Fits());
    EXPECT_LT(label.FittedFontSize(), 20);
    // Shrinking has a limit, beyond which the text is reported as not fitting. The added byte is
    // invalid in UTF-8 and must not upset the measuring.
    label.text = std::string(500, 'W') + "\xff";
    EXPECT_FALSE(label.Fits());
}

TEST(Markup, KnownTagsAreTranslatedAndAnythingElseIsText) {
    EXPECT_EQ(ToPangoMarkup("<b><color=#ff0000>a</color></b>"), "<b><span color='#ff0000'>a</span></b>");
    EXPECT_EQ(ToPangoMarkup("1 < 2 & <span font='900'>"), "1 &lt; 2 &amp; &lt;span font='900'>");
    EXPECT_EQ(ToPangoMarkup("<b>open"), std::nullopt);
    // The quote inside the colour would end the attribute early and let the rest pass as another
    // one, so the whole text is refused.
    EXPECT_EQ(ToPangoMarkup("<color=x' font='900>a</color>"), std::nullopt);
}

TEST_F(InterfaceTest, FillsMasksAndGroupsShowInThePicture) {
    Show(R"(<node Image.color="black"/>
            <node pos="0 400" size="200"><Image color="#ff0000" fill="Radial" fillAmount="0.25"/></node>
            <node size="200"><Image fill="Horizontal" fillAmount="0.5" fillOrigin="1"/><Mask showImage="false"/>
              <node sprite="rounded" Image.color="#00ff00"/>
            </node>
            <node pos="0 -400" size="200"><CanvasGroup alpha="0.2"/><node Image.color="#0000ff"/></node>)");
    platform.GetWindow();
    const Bitmap shot = SystemOf<Renderer>().Screenshot();
    // Takes canvas coordinates from the centre with y upwards; rows of the picture run downwards,
    // hence 640 - y.
    const auto colorAt = [&](int x, int y) { return ToText(shot.At(360 + x, 640 - y).ToColor()); };
    // A quarter of the radial fill covers the upper right part only, so the point below it shows
    // the black background.
    EXPECT_EQ(colorAt(50, 450), "#ff0000");
    EXPECT_EQ(colorAt(50, 350), "#000000");
    // The mask's own picture is filled from the right by half and not drawn. Its child is
    // therefore green at x = 50 and cut away at x = -50.
    EXPECT_EQ(colorAt(50, 0), "#00ff00");
    EXPECT_EQ(colorAt(-50, 0), "#000000");
    // Blue at an alpha of 0.2 over black: 0.2 * 255 = 51, which is 33 in hexadecimal.
    EXPECT_EQ(colorAt(0, -400), "#000033");
}

}  // namespace
}  // namespace merinth
