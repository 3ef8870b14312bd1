#pragma once

#include <gmock/gmock.h>

#include "playtest/lookup.h"
#include "playtest/session.h"

namespace merinth {

/// A platform and an empty world, for a scene written in the test. A logged error fails the test.
class WorldTest : public testing::Test, public Session {
protected:
    explicit WorldTest(PlatformOptions platform = {}) : Session({.game = {.platform = platform, .firstScene = ""}}) {}

    /// Loads a scene of these nodes and runs its first frame. `definitions` are further content, such as templates.
    void Load(std::string_view nodes, std::string_view definitions = "") {
        AddContent(fmt::format("<scene name='Test'>{}</scene>{}", nodes, definitions));
        LoadScene("Test");
    }

    template <class T>
    static T& The(std::string_view path) {
        return FindNode(path).Require<T>();
    }

    void TearDown() override { FailOnLoggedError(); }
};

}  // namespace merinth
