#pragma once

#include "engine/core/maths.h"

namespace merinth::Screen {

/// In pixels; never zero.
Vec2 Size();
int Width();
int Height();

void SetFrameRateCap(int framesPerSecond);
/// Keeps the display from dimming or sleeping while the game runs.
void KeepAwake();
/// Hides the mouse pointer and keeps it in the window.
void SetCursorLocked(bool isLocked);

}  // namespace merinth::Screen
