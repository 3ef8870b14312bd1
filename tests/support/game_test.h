#pragma once

#include <gmock/gmock.h>

#include "playtest/lookup.h"
#include "playtest/script.h"

namespace merinth {

/// The whole game on a temporary home, before the first frame of its start scene. A logged error fails the test.
class GameTest : public testing::Test, public Session {
protected:
    explicit GameTest(SessionOptions options = {}) : Session(std::move(options)) {}

    /// Steps of a script, one a line.
    void Play(std::string_view steps) { Script(steps).Play(*this); }

    void TearDown() override { FailOnLoggedError(); }
};

/// The level editor, in a window as wide as its windows need.
inline SessionOptions InEditor() {
    return {.game = {.platform = {.windowSize = {1600, 900}}, .firstScene = "LevelEditor"}};
}

}  // namespace merinth
