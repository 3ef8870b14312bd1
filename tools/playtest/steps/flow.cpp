/*
 * Steers a playtest: starts or restarts the session, loads scenes and maps, plays other scripts,
 * and changes nodes and fields directly. Arguments are taken in the order they are written. Map
 * and spawn also run a frame, so the next step meets a game that has run with the change.
 */
#include "engine/core/text.h"
#include "level/quests/game_scene.h"
#include "level/run/level.h"
#include "playtest/levels/level_scenes.h"
#include "playtest/lookup.h"
#include "playtest/script.h"
#include "playtest/step.h"

namespace merinth {

STEP("boot") {
    session.Boot();
}

STEP("wait") {
    session.Wait(arguments.Number());
}

STEP("scene") {
    session.LoadScene(arguments.Word());
}

STEP("map") {
    const int number = Arguments::Value<int>(arguments.Word());
    if (!Level::Exists()) throw Failure("no level is loaded");
    const Ref<Level> level = Level::Instance();
    const auto maps = level->scenesContainer->ChildrenWith<GameScene>();
    // Maps count from 1: with three of them, 1 to 3 pass, and 3 means maps[2].
    if (number < 1 || number > static_cast<int>(maps.size()))
        throw Failure("the level has {} maps, not {}", maps.size(), number);
    GameScene& map = *maps[number - 1];
    EnterSubScene(map);
    map.InitializeSceneQuest();
    session.Frame();
}

STEP("restart") {
    session.Restart(arguments.IsEmpty() ? 0 : arguments.Number());
}

STEP("include") {
    // Plays in the same session, so what the included script does to it carries over to the steps
    // that follow.
    Script::Load(arguments.File()).Play(session);
}

STEP("allow-error") {
    session.AllowError(arguments.Path());
}

STEP("content") {
    session.AddContentFile(arguments.File());
}

STEP("spawn") {
    const Node& original = Template(arguments.Word());
    // Rest keeps a position written with spaces whole. Without one, the copy takes the original's
    // local position.
    Instantiate(original, arguments.IsEmpty() ? original.localPosition : Arguments::Value<Vec3>(arguments.Rest()),
                original.localRotation);
    session.Frame();
}

STEP("show") {
    FindNode(arguments.Path()).Show();
}

STEP("hide") {
    FindNode(arguments.Path()).Hide();
}

STEP("set") {
    // Read before the call, since C++ leaves the evaluation order of call arguments open and Rest
    // would take the name too.
    const std::string field = arguments.Word();
    WriteValue(field, arguments.Rest());
}

STEP("call") {
    const std::string operation = arguments.Word();
    Call(operation, arguments.Rest());
}

}  // namespace merinth
