/*
 * Moves the camera rig towards its target each frame and holds it within limits worked out from
 * the current sub-scene and the screen's shape. Limited reads the stored limits, so UpdateClamp
 * has to run after the current scene changes and before the rig is placed.
 */
#include "level/interface/game_camera.h"

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/settings.h"
#include "engine/render/camera_shake.h"
#include "engine/scene/declare.h"
#include "level/quests/game_scene.h"
#include "level/run/level.h"

namespace merinth {
namespace {

/// The sub-scenes' limits are given for a screen of this width to height.
constexpr float kDesignAspect = 0.562f;
constexpr float kFollowRate = 7;
constexpr float kExtraDepth = 1.5f;

float ScreenAspect() {
    return Screen::Size().x / Screen::Size().y;
}

/// A screen wider than the place turns the range over; the rig then stays in its middle.
float Within(float value, float least, float greatest) {
    // The clamp of the standard library needs least not above greatest. A range of 3 to 1 gives 2
    // whatever the value.
    return least <= greatest ? std::clamp(value, least, greatest) : (least + greatest) / 2;
}

}  // namespace

COMPONENT(GameCamera, Component) {
    type.StartRank(LevelStartRank::kCamera);
    FIELDS(currentTarget, clamp, horizontalClamp, verticalClamp);
    OPERATIONS(UpdateClamp, ShakeCamera, SetPositionToTarget);
}

void GameCamera::Start() {
    if (Settings::GetInt("settings_screen_aspect_ratio") == 1) clamp = false;
    UpdateClamp();
    SetPositionToTarget();
}

void GameCamera::UpdateClamp() {
    const GameScene& scene = *Level::Instance()->currentScene;
    // A taller screen sees less to the sides, so the rig may go further: an aspect of 0.462 gives
    // a widening of 1, and limits of -2 and 2 become -3 and 3. A wider screen gives a negative
    // number and narrows them.
    const float widening = (kDesignAspect - ScreenAspect()) * 10;
    horizontalClamp = scene.horizontalClamp + Vec2{-widening, widening};
    // Sub-scenes lie one spacing apart along z, so both limits move with the scene's index.
    verticalClamp = scene.verticalClamp + GameScene::kSpacing * scene.Index();
    clampedForAspect = ScreenAspect();
}

void GameCamera::LateUpdate() {
    if (Input::Pressed(Key::F1)) ShakeCamera();
    // The screen's shape may change during play, which makes the stored limits stale.
    if (clampedForAspect != ScreenAspect()) UpdateClamp();
    // Limiting comes after the blend, so the rig stays in range even when the target is outside
    // it.
    GetNode().SetPosition(Limited(Lerp(Position(), currentTarget->Position(), Time::Delta() * kFollowRate)));
}

Vec3 GameCamera::Limited(Vec3 position) const {
    if (!clamp) return position;
    return {Within(position.x, horizontalClamp.x, horizontalClamp.y), position.y,
            Within(position.z, verticalClamp.x, verticalClamp.y + kExtraDepth)};
}

void GameCamera::ShakeCamera() {
    CameraShake::ShakeOnce(2.5f, 2.5f, 0.3f, 0.6f);
}

void GameCamera::SetPositionToTarget() {
    GetNode().SetPosition(Limited(currentTarget->Position()));
}

}  // namespace merinth
