#include "engine/render/camera.h"
#include "engine/render/light.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "level/interface/game_camera.h"
#include "level/quests/game_scene.h"
#include "level/run/level.h"
#include "playtest/commands/gallery.h"
#include "playtest/levels/level_scenes.h"

namespace merinth {
namespace {

constexpr float kOverviewPitch = 62, kOverviewDistance = 40;
/// What an overview shows beyond the camera's limits, along x and z.
constexpr Vec2 kOverviewMargin{7, 12};

/// Leaves the world as the game camera sees it, without the interface or an intro's cameras.
void ClearTheView() {
    for (const auto& camera : World::Current().FindAll<Camera>())
        camera->GetNode().SetActive(camera->GetNode().IsWithin(GameCamera::Instance()->GetNode()));
    GameCamera::Instance()->GetNode().Show();
    for (const auto& canvas : World::Current().FindAll<Canvas>())
        if (!canvas->inWorld) canvas->SetEnabled(false);
}

void ShootOverview(Session& session, const GameScene& scene, const std::string& file) {
    const Vec2 least(scene.horizontalClamp.x, scene.verticalClamp.x),
        greatest(scene.horizontalClamp.y, scene.verticalClamp.y);
    const Vec2 middle = (least + greatest) / 2.f, half = (greatest - least) / 2.f + kOverviewMargin;
    Node& eye = Node::Create("Overview");
    eye.localRotation = Euler(kOverviewPitch, 0, 0);
    eye.localPosition = scene.Position() + Vec3(middle.x, 0, middle.y + 2) - eye.Forward() * kOverviewDistance;
    Camera& camera = eye.Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize =
        std::max(half.y * std::sin(Radians(kOverviewPitch)), half.x * camera.Size().y / camera.Size().x);

    // A wide map leaves room in an upright picture: that goes to the far side, where the land reaches further.
    eye.localPosition.z += (camera.orthographicSize / std::sin(Radians(kOverviewPitch)) - half.y) / 4;

    Node& rig = GameCamera::Instance()->GetNode();
    rig.Hide();
    Atmosphere& air = Atmosphere::Current();
    const Vec2 fog(std::exchange(air.fogStart, camera.farClip), std::exchange(air.fogEnd, 2 * camera.farClip));
    session.Shot(file);
    air.fogStart = fog.x;
    air.fogEnd = fog.y;
    rig.Show();
    eye.Destroy();
}

void ShootLevel(Session& session, const std::string& name) {
    OpenLevel(session, name);
    ClearTheView();
    for (const auto& scene : Level::Instance()->scenesContainer->ChildrenWith<GameScene>()) {
        EnterSubScene(*scene);
        session.Frame(2);
        if (scene->Index() == 0) session.Shot("level-" + name);
        ShootOverview(session, *scene, fmt::format("level-{}-map{}", name, scene->Index() + 1));
    }
}

}  // namespace

// Each level from the game camera, and each of its maps from above.
GALLERY("levels") {
    for (const std::string& name : LevelSceneNames())
        gallery.Add("level-" + name, [&](Session& session) { ShootLevel(session, name); });
}

}  // namespace merinth
