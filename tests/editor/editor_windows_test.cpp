#include "editor/shell/camera_editor.h"
#include "editor/shell/level_editor.h"
#include "engine/render/camera.h"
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

}  // namespace
}  // namespace merinth
