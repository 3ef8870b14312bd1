/*
 * Reads the screen's size from the current Platform and passes the game's wishes on to it or to
 * its window.
 */
#include "engine/platform/screen.h"

#include "engine/platform/platform.h"
#include "engine/platform/window.h"

namespace merinth::Screen {

Vec2 Size() {
    return Platform::Current().screenSize;
}
int Width() {
    return Platform::Current().screenSize.x;
}
int Height() {
    return Platform::Current().screenSize.y;
}

void SetFrameRateCap(int framesPerSecond) {
    // Zero or less becomes 1.
    Platform::Current().frameRateCap = std::max(framesPerSecond, 1);
}

void KeepAwake() {
    // The check comes first because GetWindow would otherwise make a window for a simulated
    // machine.
    if (!Platform::Current().options.isSimulated) Platform::Current().GetWindow().KeepAwake();
}

void SetCursorLocked(bool isLocked) {
    if (!Platform::Current().options.isSimulated) Platform::Current().GetWindow().SetCursorLocked(isLocked);
}

}  // namespace merinth::Screen
