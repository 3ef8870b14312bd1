#pragma once

#include <deque>

#include "engine/render/passes/posed_mesh.h"
#include "engine/render/view.h"

namespace merinth {

/// Sorts the live meshes into those that rest, which it merges into square chunks, and the loose ones, which are
/// posed anew for each picture.
class Scenery {
public:
    struct Piece {
        PosedMesh pose;
        Bounds bounds;
        /// Not so for one that is loose only because it is new.
        bool hasChanged = false;
    };

    /// Once a drawn frame, before the rest.
    void Update();
    /// The chunks in view, nearest first, with the program in use.
    void DrawResting(const View& view, bool castersOnly);
    const std::vector<const Piece*>& Loose() const { return loose; }
    /// The live ones whose material has a picture.
    const std::vector<const MeshRenderer*>& Pictured() const { return pictured; }
    /// Changes whenever a chunk does.
    int Revision() const { return revision; }

private:
    struct Chunk;
    struct Entry : Piece {
        Ref<MeshRenderer> owner;
        Chunk* chunk = nullptr;
        int seenInFrame = 0;
        int restedFrames = 0;
        /// How long it must rest to be merged; longer each time that it turns out to move after all.
        int patience = 3;
    };
    struct Chunk {
        std::vector<const Entry*> members;
        Bounds bounds;
        int layer = 0;
        bool isStale = true;
        /// The shadow casters' vertices come first.
        size_t casterVertices = 0;
        LitBuffer buffer;
    };

    Entry& EntryOf(MeshRenderer& renderer);
    void Follow(Entry& entry, PosedMesh pose);
    void Merge(Entry& entry);
    void Unmerge(Entry& entry);
    static void Rebuild(Chunk& chunk);

    std::deque<Entry> entries;
    std::vector<size_t> freeSlots;
    std::map<std::array<int, 3>, Chunk> chunks;
    std::vector<const Piece*> loose;
    std::vector<const MeshRenderer*> pictured;
    int frame = 0;
    int revision = 0;
};

}  // namespace merinth
