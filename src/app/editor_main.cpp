/*
 * Goes through the same launcher as the game, but opens the editor scene in a wide, retitled
 * window.
 */
#include "app/launch.h"

int main(int argc, char** argv) {
    merinth::GameOptions options{.platform = merinth::PlatformOptions::OfThisMachine(),
                                 .firstScene = merinth::kEditorScene};
    options.platform.windowTitle = "Merinth level editor";
    options.platform.prefersWideWindow = true;
    return merinth::Launch(argc, argv, options);
}
