#pragma once

#include <list>

#include "engine/render/gl/vertex_buffer.h"
#include "engine/render/ground/water.h"
#include "engine/render/passes/lighting.h"

namespace merinth {

/// Draws the live waters. Each vertex knows the depth under it, from which come the colour and the foam.
class WaterPass {
public:
    /// The sheets are made again when `terrainRevision` changes.
    void Draw(const View& view, const Lighting& lighting, int terrainRevision);

private:
    struct Sheet {
        Sheet(Water& water, int terrainRevision);

        Ref<Water> water;
        Vec3 center;
        Vec2 size;
        int terrainRevision;
        /// Vertex ranges that can be skipped when out of view.
        std::vector<std::pair<Bounds, size_t>> patchEnds;
        VertexBuffer buffer{VertexBuffer::Attribute::Float4, VertexBuffer::Attribute::Float};
    };

    std::optional<Program> program;
    std::list<Sheet> sheets;
};

}  // namespace merinth
