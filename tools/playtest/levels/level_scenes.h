#pragma once

#include "playtest/session.h"

namespace merinth {

class GameScene;
class LevelBD;

/// The scenes that are built on the template Level.
std::vector<std::string> LevelSceneNames();
/// Boots if need be, and loads the level as the target of its record in the catalogue. Returns that record, if any.
Ref<LevelBD> OpenLevel(Session& session, const std::string& name);
/// Switches this sub-scene of the loaded level on and the others off, and puts the hero at its start.
void EnterSubScene(GameScene& scene);

}  // namespace merinth
