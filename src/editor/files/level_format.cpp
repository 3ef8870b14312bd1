/*
 * Describes the stored level once for both directions. Each exchange function pairs attribute
 * names with variables, and the XmlAttributes passed in decides whether values flow from the file
 * or into it. Setters that act on the scene run only when IsApplying() holds, so that saving
 * changes nothing. The attribute names are the file format itself: renaming one cuts off the
 * levels already stored. The path functions give each level a folder of its own, and names are
 * checked before they become part of a path.
 */
#include "editor/files/level_format.h"

#include "combat/enemies/enemy.h"
#include "editor/palette/placed_objects.h"
#include "editor/scenes/sub_scene.h"
#include "editor/shell/level_editor.h"
#include "level/hazards/shoot_turret.h"
#include "level/hazards/trap1.h"
#include "level/loot/level_chest.h"
#include "level/loot/level_pickup_item.h"
#include "level/puzzles/lever.h"
#include "level/puzzles/puzzle_key_activator.h"
#include "level/puzzles/puzzle_pedestals.h"
#include "state/items/game_item.h"

namespace merinth {
namespace {

constexpr float kLongestTerrainSide = 1000;

// Hands the name back, so the check can sit inside a path expression. The Failure reaches the user
// through the load or save module.
const std::string& Plain(const std::string& name) {
    if (!IsPlainName(name)) throw Failure("\"{}\" cannot be used as a name", name);
    return name;
}

float ExchangeSide(XmlAttributes attributes, std::string_view name, float side) {
    side = attributes.Value(name, side);
    // Both ends are allowed: 1 and 1000 pass, 0.5 and 1001 are refused. The check holds for saving
    // as well as loading.
    if (side < 1 || side > kLongestTerrainSide) attributes.Refuse(name);
    return side;
}

/// A world height, as the objects' places are, so that water stays put at each save of a sub-scene off the ground.
void ExchangeWater(XmlAttributes attributes, Node& water) {
    // A file that says nothing about water leaves the sub-scene's water as it is; saving always
    // writes both attributes.
    if (attributes.IsReading() && !attributes.Has("WaterShow")) return;
    water.SetActive(attributes.Value("WaterShow", water.IsActive()));
    const float height = attributes.Value("WaterHeight", water.Position().y);
    if (attributes.IsApplying()) water.SetPosition({water.Position().x, height, water.Position().z});
}

Vec3 ExchangeAxes(XmlAttributes attributes, const std::string& prefix, Vec3 vector) {
    // Adds the axis letter to the prefix: "pos" with axis 0 gives "posX", with axis 2 "posZ".
    for (int axis = 0; axis < 3; ++axis) vector[axis] = attributes.Value(prefix + "XYZ"[axis], vector[axis]);
    return vector;
}

void Exchange(XmlAttributes attributes, PuzzlePedestals& pedestals) {
    const float distance = attributes.Value("Distance", pedestals.Distance());
    // The distance has a getter and a setter instead of a plain field, so it passes through a
    // local value and is set only when applying.
    if (attributes.IsApplying()) pedestals.SetDistance(distance);
    attributes.Text("SelfIdent", pedestals.ident);
    attributes.Text("TargetIdent", pedestals.targetIdent);
    attributes.Required("MoveSpeed", pedestals.moveSpeed);
    attributes.Text("CustomEvent", pedestals.EventAfterCompleteShoot);
}

void Exchange(XmlAttributes attributes, ShootTurret& turret) {
    attributes.Optional("Ident", turret.ident);
    attributes.Optional("Work", turret.work);
    attributes.Required("Behavior", turret.behavior);
    attributes.Required("RateOfFire", turret.rateOfFire);
    attributes.Required("RotationSpeed", turret.rotationSpeed);
    attributes.Required("StartDelay", turret.startDelay);
}

void Exchange(XmlAttributes attributes, PuzzleKeyActivator& lock) {
    attributes.Text("TargetIdent", lock.targetDoorIdent);
    attributes.Required("KeyType", lock.keyType);
    // Has to follow the exchange of keyType, because it passes on the value just read.
    if (attributes.IsApplying()) lock.SwitchTargetKeyType(lock.keyType);
}

void ExchangeSpot(XmlAttributes attributes, LootSpot& spot) {
    attributes.Text("Ident", spot.ident);
    attributes.Required("ReqDifficult", spot.requiredDifficultForShow);
}

void ExchangeAmount(XmlAttributes attributes, ItemReward& reward) {
    attributes.Required("LootCount", reward.rewardCount);
    attributes.Required("LootGrade", reward.rewardGrade);
}

void Exchange(XmlAttributes attributes, LevelChest& chest) {
    ExchangeSpot(attributes, chest);
    // The file holds the item's ident, not the item. When saving, this is the chest's present
    // ident; when loading, it is overwritten and then looked up.
    std::string loot = LootIdentOf(chest);
    attributes.Text("LootIdent", loot);
    attributes.Optional("IsMimic", chest.isMimic);
    // Needs IsMimic to have been read already, since a mimic is given no item whatever ident the
    // file names.
    if (attributes.IsApplying()) chest.item.item = chest.isMimic ? nullptr : Editor().FindItem(loot);
    ExchangeAmount(attributes, chest.item);
    attributes.Optional("MimicHP", chest.targetMimicHp);
    attributes.Optional("MimicPower", chest.targetMimicPower);
}

}  // namespace

Files::Path LevelsFolder() {
    return Files::DataFolder().parent_path() / "LEVEL_EDITOR/LEVELS";
}

// A level "Cave" lies in a folder "Cave", in a file "Cave" with the level extension.
Files::Path LevelFile(const std::string& level) {
    return LevelsFolder() / Plain(level) / (level + std::string(kLevelExtension));
}

// Terrain lies beside the level file: sub-scene "Hall" of level "Cave" gives "Hall.raw" in the
// folder "Cave".
Files::Path TerrainFile(const std::string& level, const std::string& subScene) {
    return LevelFile(level).replace_filename(Plain(subScene) + ".raw");
}

// A plain name stays a single entry in its folder. Separators would add levels to the path, "."
// and ".." point to folders that exist already, and a zero character would end the name early for
// system calls. Other dots are allowed, as in "Cave.2".
bool IsPlainName(std::string_view name) {
    const auto isBarred = [](char letter) { return letter == '/' || letter == '\\' || letter == '\0'; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isBarred);
}

void LevelHeading::ExchangeTechnical(XmlAttributes attributes) {
    attributes.Text("CreateDate", createDate);
    attributes.Required("CameraPos", cameraPosition);
    attributes.Required("CameraRot", cameraAngles);
}

void LevelHeading::ExchangeNames(XmlAttributes attributes) {
    attributes.Text("LevelNameRU", ruName);
    attributes.Text("LevelNameEN", enName);
}

void ExchangeScene(XmlAttributes attributes, SubScene& scene) {
    Node& node = scene.GetNode();
    GameScene& game = scene.Game();
    attributes.Required("SceneName", node.name);
    // Checked at once in both directions, because the name also becomes that of the terrain file.
    if (!IsPlainName(node.name)) attributes.Refuse("SceneName");
    // When the file lacks the index, the sub-scene keeps the one it has. Otherwise it must lie
    // from 0 to one less than kEnvironmentCount.
    if (!attributes.IsReading() || attributes.Has("LevelEnvironmentIndex"))
        attributes.Within("LevelEnvironmentIndex", game.currEnvironmentIndex, 0, SubScene::kEnvironmentCount - 1);
    attributes.Required("Position", node.localPosition);
    const float width = ExchangeSide(attributes, "TerrainWidth", scene.Size().x);
    const float length = ExchangeSide(attributes, "TerrainHeight", scene.Size().y);
    // Both sides are read and checked before the terrain is touched, so a refused size never
    // reaches Resize.
    if (attributes.IsApplying()) {
        scene.TakeTerrainSet();
        scene.Resize({width, length});
    }
    attributes.Colour("Ambience", game.ambientColor);
    attributes.Colour("GlobalLight", game.lightColor);
    attributes.Optional("GlobalLightEnable", game.availableGlobalLight);
    attributes.Optional("GlobalLightIntense", game.globalLightIntense);
    attributes.Required("IsEndLevelScene", game.isEndLevelScene);
    // Stands after the sub-scene's position on purpose. The water's height is a world height, and
    // moving the sub-scene afterwards would carry the water along: set to 12 and then raised by
    // 10, it would end at 22.
    ExchangeWater(attributes, *scene.water);
}

void ExchangeQuest(XmlAttributes attributes, SceneQuest& quest) {
    attributes.Required("Type", quest.questType);
    attributes.Text("RuDescr", quest.ruDescr);
    attributes.Text("EnDescr", quest.enDescr);
    attributes.Text("Ident", quest.ident);
    attributes.Required("TargetCount", quest.targetProgress);
    attributes.Text("EventName", quest.eventAfterComplete);
    attributes.Text("EventParam", quest.eventParam);
}

void ExchangePlace(XmlAttributes attributes, Node& object) {
    // Position and rotation are in world space, while the scale is relative to the parent. The
    // object must therefore be under its final parent before this is called for loading.
    const Vec3 position = ExchangeAxes(attributes, "pos", object.Position());
    const Vec3 angles = ExchangeAxes(attributes, "rot", AnglesOf(object));
    object.localScale = ExchangeAxes(attributes, "scl", object.localScale);
    if (!attributes.IsApplying()) return;
    object.SetPosition(position);
    object.SetRotation(Euler(angles));
}

// All components of an object share one XML element, so their attribute names share one space.
// "Ident" serves both turrets and loot, and "TargetIdent" both pedestals and key locks; an object
// with two such components would have them use the same attribute.
void ExchangeComponents(XmlAttributes attributes, Node& object) {
    if (const auto enemy = object.Get<Enemy>()) attributes.Optional("WanderRadius", enemy->wanderRadius);
    if (const auto pedestals = object.Get<PuzzlePedestals>()) Exchange(attributes, *pedestals);
    if (const auto lever = object.Get<Lever>()) attributes.Text("DoorIdent", lever->targetDoorIdent);
    if (const auto trap = object.Get<Trap1>()) attributes.Required("Time", trap->delayTime);
    if (const auto turret = object.Get<ShootTurret>()) Exchange(attributes, *turret);
    if (const auto lock = object.Get<PuzzleKeyActivator>()) Exchange(attributes, *lock);
    if (const auto chest = object.Get<LevelChest>()) Exchange(attributes, *chest);
    // Stores where the pickup belongs and how much it gives, but unlike a chest no "LootIdent":
    // the item itself is not in the file.
    if (const auto pickup = object.Get<LevelPickupItem>()) {
        ExchangeSpot(attributes, *pickup);
        ExchangeAmount(attributes, pickup->item);
    }
}

}  // namespace merinth
