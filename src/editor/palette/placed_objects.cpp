/*
 * Places copies of templates so that a click can select them, finds the placed object under the
 * pointer, and gives angles and loot as plain values.
 */
#include "editor/palette/placed_objects.h"

#include "editor/scenes/sub_scene.h"
#include "editor/shell/editor_input.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/declare.h"
#include "level/loot/level_chest.h"
#include "state/items/game_item.h"

namespace merinth {
namespace {

constexpr float kSmallestPickBox = 0.8f;
constexpr float kStepsPerDegree = 1000, kFullTurn = 360;

/// The object must stand unturned and unscaled.
void AddPickBox(Node& object) {
    const Bounds bounds = BoundsOf(object);
    Node& node = Node::Create("PickBox", object);
    node.layer = kPickLayer;
    auto& box = node.Add<BoxCollider>();
    box.isTrigger = true;
    // A flat object of 2 by 0.1 by 2 gets a box of 2 by 0.8 by 2, and one with no bounds a small
    // cube, so both can be clicked.
    box.size = glm::max(bounds.Size(), kSmallestPickBox);
    if (!bounds.IsEmpty()) box.center = object.ToLocal(bounds.Center());
}

}  // namespace

ENUM(ObjectCategory, Environment, Enemy, Interact, Other);

Node& PlaceObject(const Node& original, Node& container) {
    Node& object = Instantiate(original, container.Position(), kNoRotation, container);
    object.Show();
    // Runs before the pick layer is given out below, or it would take that layer away from the
    // object's own collider.
    for (const Ref<Collider>& collider : object.GetAllInChildren<Collider>())
        collider->GetNode().layer = kUnpickedLayer;
    // The box is measured at a scale of 1; as a child, it grows with the object when the
    // template's scale returns below.
    object.localScale = Vec3(1);
    if (object.Get<BoxCollider>())
        object.layer = kPickLayer;
    else
        AddPickBox(object);
    object.localScale = original.localScale;
    return object;
}

Ref<Node> ObjectUnderPointer() {
    const std::optional<RayHit> hit = HitUnderPointer(~(kNeverHit | 1u << kTerrainLayer));
    // Climbs from the part that was hit to the node two levels below a sub-scene, since objects
    // lie in a container inside it.
    for (Ref<Node> node = hit ? hit->node : nullptr; node && node->Parent(); node = node->Parent())
        if (const Ref<Node> owner = node->Parent()->Parent(); owner && owner->Get<SubScene>()) return node;
    return {};
}

Vec3 AnglesOf(const Node& object) {
    Vec3 angles = glm::round(EulerAngles(object.Rotation()) * kStepsPerDegree) / kStepsPerDegree;
    // Comes after the rounding, so that 359.9999 becomes 360 and then 0.
    for (int axis = 0; axis < 3; ++axis) angles[axis] = std::abs(std::fmod(angles[axis], kFullTurn));
    return angles;
}

std::string LootIdentOf(const LevelChest& chest) {
    if (chest.isMimic) return std::string(kMimicIdent);
    return chest.item.item ? chest.item.item->ident : "";
}

}  // namespace merinth
