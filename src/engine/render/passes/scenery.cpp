/*
 * Spares the renderer from placing still meshes anew each frame. Update compares each renderer's
 * pose with its last one; a solid mesh that has rested long enough is merged into a chunk, and one
 * that changes is taken out and listed as loose. Merging only marks the chunk stale, and
 * DrawResting rebuilds it when it is next in view. Entries and chunks point at each other, so
 * Merge and Unmerge must change both sides.
 */
#include "engine/render/passes/scenery.h"

namespace merinth {
namespace {

constexpr float kChunkSide = 5;
constexpr int kPatienceGrowth = 16;
constexpr int kLongestPatience = 100'000;

}  // namespace

void Scenery::Update() {
    ++frame;
    loose.clear();
    pictured.clear();
    for (MeshRenderer* renderer : MeshRenderer::AllLive()) {
        if (Material::Named(renderer->material).picture) {
            // Skipping the entry means that a renderer whose material gains a picture goes unseen
            // here, and its old slot is freed below.
            pictured.push_back(renderer);
            continue;
        }
        Entry& entry = EntryOf(*renderer);
        Follow(entry, PosedMesh(*renderer));
        if (!entry.chunk) loose.push_back(&entry);
    }
    for (size_t slot = 0; slot < entries.size(); ++slot) {
        // Frees entries seen last frame but not in this one. A slot already reset holds 0, which
        // would match frame - 1 in frame 1, hence the second test.
        if (entries[slot].seenInFrame != frame - 1 || frame == 1) continue;
        Unmerge(entries[slot]);
        entries[slot] = {};
        freeSlots.push_back(slot);
    }
    // Only chunks without members go, so no entry is left pointing at an erased one.
    std::erase_if(chunks, [](const auto& keyed) { return keyed.second.members.empty(); });
}

Scenery::Entry& Scenery::EntryOf(MeshRenderer& renderer) {
    size_t& slot = renderer.scenerySlot;
    // The slot number kept in the renderer counts only while the entry there names it as owner,
    // since slots are reused.
    if (slot < entries.size() && entries[slot].owner.Get() == &renderer) return entries[slot];
    if (freeSlots.empty()) {
        slot = entries.size();
        entries.emplace_back();
    } else {
        slot = freeSlots.back();
        freeSlots.pop_back();
    }
    entries[slot].owner = renderer;
    return entries[slot];
}

void Scenery::Follow(Entry& entry, PosedMesh pose) {
    // Zero marks an entry not yet followed, so its first pose does not count as a change.
    const bool isNew = std::exchange(entry.seenInFrame, frame) == 0;
    if (pose == entry.pose) {
        // See-through meshes never merge, as they have to be sorted by distance for each view.
        if (!entry.chunk && pose.IsSolid() && ++entry.restedFrames >= entry.patience) Merge(entry);
        return;
    }
    // Things that keep moving after a rest must wait longer each time, which saves rebuilding
    // chunks: 30 frames become 480, then 7,680, then the cap of 100,000.
    if (entry.chunk) entry.patience = std::min(entry.patience * kPatienceGrowth, kLongestPatience);
    Unmerge(entry);
    entry.bounds = pose.GetBounds();
    entry.pose = std::move(pose);
    entry.restedFrames = 0;
    entry.hasChanged = !isNew;
}

void Scenery::Merge(Entry& entry) {
    const Vec3 cell = entry.bounds.Center() / kChunkSide;
    // Height is ignored. A centre at x 7.2 and z -1 falls in cell (1, -1), as rounding is always
    // downward.
    Chunk& chunk = chunks[{FloorToInt(cell.x), FloorToInt(cell.z), entry.pose.layer}];
    chunk.members.push_back(&entry);
    // Bounds only grow while the chunk lives. After an Unmerge they may be too large, which costs
    // some drawing but hides nothing.
    chunk.bounds.Add(entry.bounds);
    chunk.layer = entry.pose.layer;
    chunk.isStale = true;
    entry.chunk = &chunk;
    ++revision;
}

void Scenery::Unmerge(Entry& entry) {
    if (!entry.chunk) return;
    std::erase(entry.chunk->members, &entry);
    std::exchange(entry.chunk, nullptr)->isStale = true;
    ++revision;
}

void Scenery::Rebuild(Chunk& chunk) {
    std::vector<LitVertex> vertices;
    // Casters go first, so that they fill the range from 0 to casterVertices, which keeps the
    // value set in the second round.
    for (bool casters : {true, false}) {
        chunk.casterVertices = vertices.size();
        // Triangles of every side are kept, because the buffer is reused for views from anywhere.
        for (const Entry* member : chunk.members)
            if (member->pose.castsShadow == casters) member->pose.AppendLit(vertices, PosedMesh::kEverywhere);
    }
    chunk.buffer.Upload(vertices);
    chunk.isStale = false;
}

void Scenery::DrawResting(const View& view, bool castersOnly) {
    std::vector<Chunk*> seen;
    for (auto& [key, chunk] : chunks)
        if (view.SeesLayer(chunk.layer) && view.Sees(chunk.bounds)) seen.push_back(&chunk);
    // Nearest first, so that the depth test can reject more of what lies behind.
    std::ranges::sort(seen, {}, [&](const Chunk* chunk) { return view.DistanceTo(chunk->bounds.Center()); });
    for (Chunk* chunk : seen) {
        if (chunk->isStale) Rebuild(*chunk);
        if (castersOnly)
            chunk->buffer.Draw(0, chunk->casterVertices);
        else
            chunk->buffer.Draw();
    }
}

}  // namespace merinth
