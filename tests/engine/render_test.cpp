/*
 * Loads small scenes from markup, then checks single pixels or measured geometry. Most Picture
 * tests share one yard seen from straight above and go through SeenAt, which draws afresh at each
 * call, so a change to a node shows in the next check. The Models tests measure triangles, bounds
 * and joint positions instead.
 */
#include "engine/render/camera.h"
#include "engine/render/camera_shake.h"
#include "engine/render/effects/effect.h"
#include "engine/render/graphics.h"
#include "engine/render/ground/terrain.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "support/world_test.h"

namespace merinth {
namespace {

class Picture : public WorldTest {
protected:
    Picture() : WorldTest({.windowSize = {160, 120}}) {}

    void LoadYard() {
        Load(R"(<node use="Lighting"/>
                <node name="Ground" pos="-15 0 -15" Terrain.data="Plain" Terrain.detailed="false"/>
                <node name="Block" model="Block"/>
                <node name="Eye" pos="0 12 0" rot="90 0 0"><Camera/><CameraShake/></node>)",
             R"(<terrain name="Plain" grass="#00a000"/>
                <model name="Block"><box size="1 3 1" base="true" color="#c00000"/></model>)");
    }

    /// Draws a frame, and gives the pixel where this point of the world is seen.
    static Rgba8 SeenAt(Vec3 point) {
        const Bitmap shot = SystemOf<Renderer>().Screenshot();
        const Vec3 onScreen = Camera::Main()->WorldToScreenPoint(point);
        // The camera counts y up from the bottom while the bitmap counts rows down from the top:
        // in a picture 120 high, a y of 10 is row 109.
        return shot.At(CutToInt(onScreen.x), shot.size.y - 1 - CutToInt(onScreen.y));
    }
    static bool IsRed(Rgba8 pixel) { return pixel.r > pixel.g * 2; }
};

TEST_F(Picture, AMeshThatWasMergedIntoTheSceneryStillMovesChangesAndVanishes) {
    LoadYard();
    Node& block = FindNode("Block");
    const auto rest = [] {
        for (int i = 0; i < 60; ++i) SystemOf<Renderer>().DrawFrame();
    };
    rest();
    EXPECT_TRUE(IsRed(SeenAt({0, 3, 0})));

    block.localPosition = {3, 0, 1};
    EXPECT_FALSE(IsRed(SeenAt({0, 3, 0})));
    EXPECT_TRUE(IsRed(SeenAt({3, 3, 1})));

    // The block rests again first, so that the new material has to reach a mesh that has been
    // still for 60 frames.
    rest();
    SetMaterial(block, "Ghost");
    EXPECT_GT(SeenAt({3, 3, 1}).b, 100);

    Node& copy = Instantiate(block, Vec3(-3, 0, 0));
    SetMaterial(copy, {});
    rest();
    EXPECT_TRUE(IsRed(SeenAt({-3, 3, 0})));
    copy.Destroy();
    Frame();
    EXPECT_FALSE(IsRed(SeenAt({-3, 3, 0})));
}

TEST_F(Picture, OnlyHighQualityCastsLongShadowsAndCamerasSkipOtherLayers) {
    LoadYard();
    // Follows the light from height 2.5 on the block's axis, inside its height of 3, to the
    // ground. A direction of (0.6, -0.8, 0) would land at x = 0.6 * 2.5 / 0.8 = 1.875. The
    // opposite point is as far away but lit.
    const Vec3 sun = FindNode("GlobalLight").Forward(), shadow = Flat(sun) * (2.5f / -sun.y);
    EXPECT_LT(SeenAt(shadow).g, SeenAt(-shadow).g - 40);

    SystemOf<Graphics>().quality = Quality::Low;
    SystemOf<Graphics>().resolutionScale = 0.7f;
    EXPECT_EQ(SeenAt(shadow).g, SeenAt(-shadow).g);

    FindNode("Block").layer = 5;
    Camera::Main()->cullingMask = ~(1 << 5);
    EXPECT_FALSE(IsRed(SeenAt({0, 3, 0})));
}

TEST_F(Picture, APortraitFillsItsFrameOnAClearBackground) {
    LoadYard();
    const Bitmap icon = SystemOf<Renderer>().DrawPortrait(FindNode("Block"), {.size = {40, 40}});
    EXPECT_EQ(icon.At(2, 20).a, 0);
    EXPECT_TRUE(IsRed(icon.At(20, 4)) && IsRed(icon.At(20, 35)));
    EXPECT_TRUE(icon.EncodePng().starts_with("\x89PNG"));
}

TEST_F(Picture, ARayThroughAPointsPixelMeetsThatPoint) {
    Load(R"(<node name="Eye" pos="1 9 -6" rot="55 20 0"><Camera/></node>)");
    Camera& camera = *Camera::Main();
    const Vec3 point{4, 0.5f, 1};
    for (bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Camera::Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint(point));
        // Going the plain distance from the origin to the point ends on the point only if the ray
        // passes through it and its direction has length 1.
        EXPECT_LT(Distance(ray.At(Distance(ray.origin, point)), point), 0.001f);
    }
}

TEST_F(Picture, ShakesAndEffectsLeaveNothingBehind) {
    LoadYard();
    CameraShake::ShakeOnce(2.5f, 2.5f, 0.3f, 0.6f);
    const Ref<Node> sparks = SpawnEffect("Explosion", {0, 0, 0});
    Wait(0.3f);
    EXPECT_NE(FindNode("Eye").localPosition, Vec3(0, 12, 0));
    Wait(1);
    EXPECT_EQ(FindNode("Eye").localPosition, Vec3(0, 12, 0));
    EXPECT_FALSE(sparks);
}

TEST_F(Picture, EditingATerrainRedrawsItAndLeavesItsCopyAlone) {
    LoadYard();
    Terrain& terrain = The<Terrain>("Ground");
    const Terrain& copy = Instantiate(terrain, Vec3(100, 0, 0));
    EXPECT_FALSE(IsRed(SeenAt({-3, 0, 0})));

    terrain.Edit().layers[0] = Color::FromRgb(0xff0000);
    terrain.Edit().Height(2, 1) = 0.01f;
    EXPECT_TRUE(IsRed(SeenAt({-3, 0, 0})));
    // A cell is 30 / 64 wide, and this spot lies midway between samples 2 and 3 of row 1. Only
    // sample 2 was raised, by a stored 0.01 that stands for one unit of height, so the slope gives
    // 0.5 here.
    const Vec3 halfwayUp = Vec3(2.5f, 0, 1) * (30.f / 64);
    EXPECT_NEAR(terrain.HeightAt(terrain.Position() + halfwayUp), 0.5f, 0.001f);
    EXPECT_EQ(copy.HeightAt(copy.Position() + halfwayUp), 0);
}

using Models = WorldTest;

TEST_F(Models, EveryShapeIsClosedAndFacesOutwardEvenInAMirror) {
    struct Case {
        const char* shape;
        float volume;
    };
    // The volumes are those of the ideal solids, such as 2.09 for half a ball of radius 1. A
    // circle of 48 sides loses about 0.3% of its area, well within the 1.5% allowed.
    for (auto [shape, volume] : {Case{"box size='1 2 3'", 6},
                                 {"box size='2' bevel='0.1'", 7.9f},
                                 {"sphere size='2' sides='48' cut='0.5'", 2.09f},
                                 {"rock size='2' detail='3' rough='0'", 4.15f},
                                 {"cylinder radius='1' height='2' sides='48'", 6.28f},
                                 {"lathe profile='0 3, 1 0' sides='48'", 3.14f},
                                 {"extrude outline='0 0, 2 0, 2 1, 1 1, 1 2, 0 2' depth='1'", 3},
                                 {"tube path='0 0 0 1, 0 -2 0 1' sides='48'", 6.28f},
                                 {"torus radius='1' thickness='1' segments='48' sides='48'", 4.9f}}) {
        Load("<node name='Thing' model='Thing'/>",
             fmt::format("<model name='Thing'><{} pos='5 1 2' mirror='x'/></model>", shape));
        float measured = 0;
        // Adds the signed volumes of the tetrahedra between the origin and each triangle. For a
        // closed mesh the sum is its volume wherever it stands, and a face turned inward counts as
        // negative. If mirroring left the winding reversed, the two halves of the first box would
        // give 6 - 6 = 0 instead of 12.
        for (const auto& [corners, normal, colors, emissive] : The<MeshRenderer>("Thing").mesh->Triangles())
            measured += glm::dot(corners[0], glm::cross(corners[1], corners[2])) / 6;
        EXPECT_NEAR(measured / 2, volume, volume * 0.015f) << shape;
    }
}

TEST_F(Models, AUsedSkeletonsMirroredJointsCanBeDressedAgain) {
    Load("<node name='Doll' model='Doll'/>", R"(
        <model name="Bones">
          <joint name="Arm" mirror="x" pos="1 2 0" rot="0 0 90"><joint name="Hand" pos="1 0 0"/></joint>
        </model>
        <model name="Doll" scale="2">
          <use model="Bones"/>
          <joint name="Hand" mirror="x"><box size="0.5" pos="0 1 0"/></joint>
        </model>)");
    // The arm's quarter turn carries the hand from (1, 2, 0) to (1, 3, 0) and the box one further
    // to (0, 3, 0); the doll's scale of 2 makes that (0, 6, 0).
    EXPECT_LT(Distance(BoundsOf(FindNode("ArmR/HandR")).Center(), {0, 6, 0}), 0.001f);
    EXPECT_LT(Distance(FindNode("ArmL/HandL").Position(), {-2, 6, 0}), 0.001f);
    EXPECT_LT(Distance(BoundsOf(FindNode("HandL")).Size(), Vec3(1)), 0.001f);
}

}  // namespace
}  // namespace merinth
