/*
 * Starts the game with its default options on this machine's platform.
 */
#include "app/launch.h"

int main(int argc, char** argv) {
    return merinth::Launch(argc, argv, {.platform = merinth::PlatformOptions::OfThisMachine()});
}
