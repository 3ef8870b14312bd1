/*
 * Times the level editor's drawn frames while the brush, its area slider at the maximum, is
 * pressed at the middle of the window. The button is fed as down with no release, so it stays held
 * while frames are measured.
 */
#include "engine/platform/screen.h"
#include "playtest/commands/bench.h"
#include "playtest/lookup.h"

namespace merinth {

BENCH("brush") {
    SessionOptions options = bench.options;
    options.game.firstScene = "LevelEditor";
    options.game.platform.windowSize = {1280, 720};
    Session editor(options);
    editor.Frame();
    editor.PressKeys({Key::F2});
    editor.Tap("RaiseLower/IconBack");
    Call("RaiseLower/Area/Slider:Slider.SetValue", ReadValue("RaiseLower/Area/Slider:Slider.maxValue"));
    editor.Hover(Screen::Size() / 2.f);
    editor.Feed(InputState::ButtonEvent{MouseButton::Left, true});
    bench.Report("brush_frame_ms", Bench::DrawnFrame(editor));
}

}  // namespace merinth
