#include "editor/shell/camera_editor.h"
#include "editor/shell/level_editor.h"
#include "engine/platform/settings.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "playtest/lookup.h"
#include "support/game_test.h"

namespace merinth {
namespace {

SessionOptions InEditor() {
    SessionOptions options;
    options.game.firstScene = "LevelEditor";
    options.game.platform.windowSize = {1600, 900};
    return options;
}

class EditorWindows : public GameTest {
protected:
    EditorWindows() : GameTest(InEditor()) { Frame(); }
};

TEST_F(EditorWindows, TheGameViewLooksFromOneHeightWhereverTheEditorCameraStands) {
    for (const float height : {42.f, 5.f, 120.f}) {
        CameraEditor::Instance()->MoveTo({7, height, 12}, {50, 0, 0});
        Play("key V\nkey-down W\nwait 0.5\nkey-up W");
        const Vec3 eye = Camera::Main()->GetNode().Position();
        EXPECT_FLOAT_EQ(eye.y, 16.7f) << height;
        EXPECT_FLOAT_EQ(eye.x, 7) << height;
        EXPECT_GT(eye.z, 12) << height;
        Play("key V");
        EXPECT_EQ(Camera::Main()->GetNode().Position(), Vec3(7, height, 12));
    }
}

TEST_F(EditorWindows, EachSpeedSliderSetsItsOwnSpeedAndKeepsTheOthers) {
    struct Case {
        const char* slider;
        const char* key;
        float CameraEditor::*speed;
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
            Settings::Delete(each.key);
        }
        camera.lookSpeedH = camera.lookSpeedV;
        FindNode(fmt::format("{}/Slider", moved.slider)).Require<Slider>().SetValue(2.5f);
        for (const Case& each : cases) {
            const bool isMoved = each.key == moved.key;
            EXPECT_EQ(Settings::Has(each.key), isMoved) << moved.slider << " moved, " << each.key;
            EXPECT_EQ(camera.*each.speed, isMoved ? 2.5f : each.setAnotherWay)
                << moved.slider << " moved, " << each.slider;
        }
        EXPECT_EQ(camera.lookSpeedH, camera.lookSpeedV);
        EXPECT_EQ(ReadValue(fmt::format("{}/Slider/_value", moved.slider)), "2.5");
    }
}

}  // namespace
}  // namespace merinth
