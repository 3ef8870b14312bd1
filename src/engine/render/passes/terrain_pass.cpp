/*
 * Update matches the list of grounds to the live terrains and stores only the bounds of their
 * patches; Draw uploads a patch when a view first sees it. Draw reads each ground's terrain
 * without checking it, so it relies on Update having dropped the dead ones.
 */
#include "engine/render/passes/terrain_pass.h"

#include "engine/render/ground/terrain_mesh.h"

namespace merinth {
namespace {

Mat4 MovedTo(Vec3 corner) {
    return Compose(corner, kNoRotation, Vec3(1));
}

// The corner is baked into the vertices, so drawing needs no matrix for each terrain.
std::unique_ptr<LitBuffer> Uploaded(Mesh mesh, Vec3 corner) {
    PosedMesh pose;
    pose.mesh = std::move(mesh);
    pose.matrix = MovedTo(corner);
    std::vector<LitVertex> vertices;
    pose.AppendLit(vertices, PosedMesh::kEverywhere);
    auto buffer = std::make_unique<LitBuffer>();
    buffer->Upload(vertices);
    return buffer;
}

}  // namespace

bool TerrainPass::Ground::IsCurrent() const {
    return terrain && terrain->IsLive() && terrain->Revision() == revision && terrain->Position() == corner &&
           terrain->detailed == detailed;
}

void TerrainPass::Update() {
    // A changed terrain is dropped here and, if still live, found missing by the loop below and
    // added afresh in the same call.
    if (grounds.remove_if([](const Ground& ground) { return !ground.IsCurrent(); })) ++revision;
    for (Terrain* terrain : Terrain::AllLive()) {
        if (std::ranges::count(grounds, Ref(terrain), &Ground::terrain)) continue;
        Ground& ground =
            grounds.emplace_back(Ground{terrain, terrain->Revision(), terrain->Position(), terrain->detailed});
        const TerrainMesh mesh(*terrain->data, terrain->detailed);
        for (int i = 0; i < mesh.PatchCount(); ++i)
            ground.patches.push_back({mesh.PatchBounds(i).Transformed(MovedTo(ground.corner))});
        ++revision;
    }
}

void TerrainPass::Draw(const View& view) {
    for (Ground& ground : grounds) {
        if (!view.SeesLayer(ground.terrain->GetNode().layer)) continue;
        const TerrainMesh mesh(*ground.terrain->data, ground.detailed);
        for (int i = 0; i < mesh.PatchCount(); ++i) {
            // The index fits the bounds stored by Update, as both meshes come from the same
            // terrain and `detailed` value.
            Patch& patch = ground.patches[i];
            if (!view.Sees(patch.bounds)) continue;
            if (!patch.buffer) patch.buffer = Uploaded(mesh.Patch(i), ground.corner);
            patch.buffer->Draw();
        }
    }
}

}  // namespace merinth
