#pragma once

#include "engine/scene/node.h"

namespace merinth {

class LevelChest;

enum class ObjectCategory { Environment, Enemy, Interact, Other };

/// Where the objects of a category lie in a sub-scene, in a level file and among the templates.
struct ObjectKind {
    const char* container;
    const char* element;
    const char* folder;
};

inline constexpr std::array<ObjectKind, 4> kObjectKinds{{{"[ENVIRONMENT]", "EnvironmentObject", "_ENVIRONMENT"},
                                                         {"[ENEMY]", "EnemyObject", "_ENEMY"},
                                                         {"[INTERACT]", "InteractObject", "_INTERACT"},
                                                         {"[SPECIAL]", "SpecialObject", "_SPECIAL"}}};

inline const ObjectKind& KindOf(ObjectCategory category) {
    return kObjectKinds[static_cast<size_t>(category)];
}

/// A copy of the template that shows, and that a click on its model selects.
Node& PlaceObject(const Node& original, Node& container);
/// Empty when the pointer is over no placed object.
Ref<Node> ObjectUnderPointer();
/// Its Euler angles without the noise of the last digits, so that they read back as they were written.
Vec3 AnglesOf(const Node& object);

inline constexpr std::string_view kMimicIdent = "mimic";
/// Empty for a chest that is no mimic and holds nothing.
std::string LootIdentOf(const LevelChest& chest);

}  // namespace merinth
