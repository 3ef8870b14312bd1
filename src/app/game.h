#pragma once

#include "engine/platform/platform.h"
#include "engine/scene/world.h"

namespace merinth {

inline constexpr const char* kStartScene = "START";
inline constexpr const char* kEditorScene = "LevelEditor";

struct GameOptions {
    PlatformOptions platform;
    std::uint64_t seed = 1;
    /// Empty for a world with nothing in it.
    std::string firstScene = kStartScene;
    /// Starts the testers' console with the first scene.
    bool console = false;
};

/// A running game: its platform, its world and their frame.
class Game {
public:
    explicit Game(const GameOptions& options);

    /// Plays in the window until the player leaves.
    void Run();
    /// Runs one frame without drawing it.
    void Step(float seconds);

    Platform platform;
    World world;

private:
    void FollowPlatform();
};

}  // namespace merinth
