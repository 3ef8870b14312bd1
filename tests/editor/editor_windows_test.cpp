/*
 * Drives the level editor's windows with scripted keys and taps, then compares what they show with
 * the state behind them. Both fixtures start the game in the editor, and the landscape one also
 * presses F2 so that the brush tools can be used. Some tests change a value directly, behind a
 * window's back, to prove that a control writes its own target and leaves its neighbours alone.
 * Labels are read back as text, so their format is part of what is checked.
 */
#include "editor/landscape/editor_landscape_window.h"
#include "editor/landscape/sc_terrain_editor.h"
#include "editor/palette/placed_objects.h"
#include "editor/scenes/editor_scene_properties_window.h"
#include "editor/scenes/sub_scene.h"
#include "editor/shell/camera_editor.h"
#include "editor/shell/level_editor.h"
#include "engine/platform/settings.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "level/loot/level_chest.h"
#include "level/loot/level_pickup_item.h"
#include "playtest/lookup.h"
#include "support/game_test.h"

namespace merinth {
namespace {

using EditMode = EditorLandscapeWindow::EditMode;

class EditorWindows : public GameTest {
protected:
    EditorWindows() : GameTest(InEditor()) { Frame(); }
};

class EditorLandscape : public EditorWindows {
protected:
    EditorLandscape() { Play("key F2"); }

    // Goes through the window to the terrain editor that the sliders write to, so a test reads the
    // values a stroke would use.
    static SC_TerrainEditor& deformer() {
        return *FindNode("LandscapeWindow").Require<EditorLandscapeWindow>().terrainEditor;
    }
};

TEST_F(EditorWindows, TheGameViewsRigStandsAtOneHeightWhereverTheEditorCameraStands) {
    for (const float height : {42.f, 5.f, 120.f}) {
        // The pitch of 50 and the three heights differ from the game view's own 55 degrees and
        // 16.7, so a value carried over from the editor camera would show. Only x and z are taken
        // from it.
        CameraEditor::Instance()->MoveTo({7, height, 12}, {50, 0, 0});
        Play("key V\nkey-down W\nwait 0.5\nkey-up W");
        const Node& eye = Camera::Main()->GetNode();
        const Vec3 rig = eye.Parent()->Position();
        // W moves the rig along z only. The eye is its child and sits 22.5 above it, at 39.2.
        EXPECT_FLOAT_EQ(rig.y, 16.7f) << height;
        EXPECT_FLOAT_EQ(rig.x, 7) << height;
        EXPECT_GT(rig.z, 12) << height;
        EXPECT_FLOAT_EQ(eye.Position().y, 16.7f + 22.5f) << height;
        EXPECT_NEAR(EulerAngles(eye.Rotation()).x, 55, 0.01f) << height;
        Play("key V");
        // The second V returns to the editor camera, which the W key must not have moved in the
        // meantime.
        EXPECT_EQ(Camera::Main()->GetNode().Position(), Vec3(7, height, 12));
    }
}

TEST_F(EditorWindows, TheWaterLabelShowsTwoDigitsBeforeThePointAndASignBelowZero) {
    Play("key Tab\ntap Rows/Scene_1\nexpect WaterHeight 16.2\nhide SceneProperties");
    auto& window = FindNode("ScenesWindow").Require<EditorScenePropertiesWindow>();
    // 16.2 less 167 steps of 0.1 is -0.5. The change bypasses the window, which was hidden before
    // and is shown again below so that it reads the new height.
    for (int i = 0; i < 167; ++i) Editor().CurrentScene().water->localPosition.y -= 0.1f;
    window.ShowSceneProperties();
    Play("expect-visible SceneProperties\nexpect WaterHeight -00.5");
    // Each press adds 0.1, so 55 of them lead from -0.5 to 5.0. The sums pick up small float
    // errors, which one decimal in the label hides.
    for (int i = 0; i < 55; ++i) window.WaterHeightPlus();
    Play("expect WaterHeight 05.0");
}

TEST_F(EditorWindows, EachSpeedSliderSetsItsOwnSpeedAndKeepsTheOthers) {
    struct Case {
        const char* slider;
        const char* key;
        float CameraEditor::*speed;
        // A value given to the camera directly, without the slider. It differs from the 2.5 the
        // slider sets, so a slider that wrote to a neighbour's speed would be noticed.
        float setAnotherWay;
    };
    const std::array cases{Case{"Look", "EdCameraLookSpeed", &CameraEditor::lookSpeedV, 4},
                           Case{"Drag", "EdCameraDragSpeed", &CameraEditor::dragSpeed, 77},
                           Case{"Zoom", "EdCameraZoomSpeed", &CameraEditor::zoomSpeed, 9}};
    Play("tap ButtonSettings");
    CameraEditor& camera = *CameraEditor::Instance();
    for (const Case& moved : cases) {
        for (const Case& each : cases) {
            camera.*each.speed = each.setAnotherWay;
            // With the keys gone, a key that exists after the move can only have been written by
            // that move.
            Settings::Delete(each.key);
        }
        // The Look slider drives both look speeds. They start equal here and must still be equal
        // at the end, whichever slider moved.
        camera.lookSpeedH = camera.lookSpeedV;
        FindNode(fmt::format("{}/Slider", moved.slider)).Require<Slider>().SetValue(2.5f);
        for (const Case& each : cases) {
            // Compares pointers, not text. That is enough because both come from `cases`, where
            // each row has its own key.
            const bool isMoved = each.key == moved.key;
            EXPECT_EQ(Settings::Has(each.key), isMoved) << moved.slider << " moved, " << each.key;
            EXPECT_EQ(camera.*each.speed, isMoved ? 2.5f : each.setAnotherWay)
                << moved.slider << " moved, " << each.slider;
        }
        EXPECT_EQ(camera.lookSpeedH, camera.lookSpeedV);
        EXPECT_EQ(ReadValue(fmt::format("{}/Slider/_value", moved.slider)), "2.5");
    }
}

TEST_F(EditorLandscape, EachBrushSliderReachesTheDeformerOnlyForItsOwnTool) {
    struct Slid {
        const char* path;
        EditMode tool;
        bool isArea;
    };
    const std::array sliders{Slid{"RaiseLower/Area", EditMode::RaiseLower, true},
                             Slid{"RaiseLower/Strength", EditMode::RaiseLower, false},
                             Slid{"Flatten/Area", EditMode::Flatten, true},
                             Slid{"Flatten/Strength", EditMode::Flatten, false},
                             Slid{"Smooth/Area", EditMode::Smooth, true},
                             Slid{"Smooth/Strength", EditMode::Smooth, false},
                             Slid{"PaintArea", EditMode::Paint, true}};
    const std::array<std::pair<const char*, EditMode>, 4> tools{{{"RaiseLower/IconBack", EditMode::RaiseLower},
                                                                 {"Flatten/IconBack", EditMode::Flatten},
                                                                 {"Smooth/IconBack", EditMode::Smooth},
                                                                 {"Textures/Path/First", EditMode::Paint}}};
    // Every move is a change, and stays within the slider's range.
    for (int turn = 0; turn < std::ssize(tools); ++turn) {
        const auto [button, chosen] = tools[turn];
        Tap(button);
        for (int i = 0; i < std::ssize(sliders); ++i) {
            const Slid& slid = sliders[i];
            // Area sliders start at 6 + i and strength sliders, at the odd indices, at 1, 2 and 3.
            // Each turn adds one: Smooth/Strength, i = 5, gets 3 in the first turn and 5 in the
            // third. A row added to `sliders` shifts the values of those after it.
            const int value = (slid.isArea ? 6 + i : 1 + i / 2) + turn;
            // Taken just before the move, so a slider of another tool must leave both values as
            // they were, although its own label still changes.
            const float area = deformer().area, strength = deformer().strength;
            FindNode(fmt::format("{}/Slider", slid.path)).Require<Slider>().SetValue(value);
            const std::string shown = fmt::format("{} with {} chosen", slid.path, button);
            EXPECT_EQ(ReadValue(fmt::format("{}/Slider/_value", slid.path)), std::to_string(value)) << shown;
            const bool reaches = slid.tool == chosen;
            EXPECT_EQ(deformer().area, reaches && slid.isArea ? value : area) << shown;
            EXPECT_EQ(deformer().strength, reaches && !slid.isArea ? value : strength) << shown;
        }
    }
}

TEST_F(EditorLandscape, ADeformingStrokeLogsItsStampsHeightEachFrame) {
    std::vector<std::string> lines;
    // Declared after `lines`, which its callback fills, so it is destroyed first. The filter keeps
    // only the stamp's lines and drops other logging.
    const auto subscription = Log::Subscribe([&](Log::Kind, std::string_view line) {
        if (line.starts_with("i ")) lines.emplace_back(line);
    });
    const auto stroke = [&](std::string_view tool, int area) {
        lines.clear();
        Tap(fmt::format("{}/IconBack", tool));
        FindNode(fmt::format("{}/Area/Slider", tool)).Require<Slider>().SetValue(area);
        // The area is set after the tool is chosen, since a slider reaches the deformer only for
        // the chosen tool. The half-second drag is long enough for at least 25 logged frames.
        Play("drag 700 400 760 400 0.5");
        return lines;
    };
    // The logged height is twice the area: 10 gives 20, 15 gives 30 and 6 gives 12.
    EXPECT_THAT(stroke("RaiseLower", 10), testing::AllOf(testing::SizeIs(testing::Ge(25)), testing::Each("i 20")));
    EXPECT_THAT(stroke("Smooth", 15), testing::AllOf(testing::SizeIs(testing::Ge(25)), testing::Each("i 30")));
    EXPECT_THAT(stroke("Flatten", 6), testing::AllOf(testing::SizeIs(testing::Ge(25)), testing::Each("i 12")));
    lines.clear();
    Play("tap Textures/Path/First\ndrag 700 400 760 400 0.5");
    // Painting is a stroke too but does not deform, so it must log no stamp.
    EXPECT_THAT(lines, testing::IsEmpty());
}

TEST_F(EditorWindows, TheScenesWindowCountsEachLootComponentAndListsAnObjectByItsPickup) {
    Node& interact = Editor().CurrentScene().At("[INTERACT]");
    // A null ident leaves that component alone. A pickup ident goes to the object's own pickup
    // component, or to one added here, which is how a chest comes to carry both.
    const auto place = [&](const char* original, const char* chestIdent, const char* pickupIdent) {
        Node& object = PlaceObject(Template(original), interact);
        if (chestIdent) object.Require<LevelChest>().ident = chestIdent;
        if (pickupIdent)
            (object.Get<LevelPickupItem>() ? object.Require<LevelPickupItem>() : object.Add<LevelPickupItem>()).ident =
                pickupIdent;
    };
    place("Chest", "c1", nullptr);
    place("GoldPickup", nullptr, "p1");
    place("Chest", "c2", "p2");
    place("Chest", "", "c1");
    place("Crate", nullptr, nullptr);
    Play("key Tab");
    // Components, not objects: one each for the first two, and two each for the chests that also
    // hold a pickup. The crate has a count of its own.
    EXPECT_EQ(ReadValue("Scene_1/LootsContainer/_count"), "6");
    EXPECT_EQ(ReadValue("Scene_1/CratesContainer/_count"), "1");
    std::vector<std::pair<std::string, bool>> listed;
    for (const Ref<Node>& row : FindNode("Loot/Viewport/Content").Children())
        listed.emplace_back(GetText(*row, "_Ident"), row->At("_Ident").Require<Graphic>().color == Color(1, 0, 0, 1));
    // One row per loot object, in the order of placing. The third shows p2 and not c2, as the
    // pickup's ident goes before the chest's. The last repeats c1 and is red, while the first
    // bearer of that ident keeps its colour.
    EXPECT_THAT(listed, testing::ElementsAre(std::pair("c1", false), std::pair("p1", false), std::pair("p2", false),
                                             std::pair("c1", true)));
}

}  // namespace
}  // namespace merinth
