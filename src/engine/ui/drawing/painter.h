#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/gl/vertex_buffer.h"
#include "engine/ui/drawing/atlas.h"
#include "engine/ui/placement.h"

namespace merinth {

/// Gathers a frame's textured triangles, and draws them in as few batches as their order allows.
class Painter {
public:
    Painter();

    void Begin(Vec2 screenSize);
    void End();

    /// These two choose what the following shapes show, and where they are.
    void Use(const Atlas::Entry& entry, const Placement& placement, Color tint, bool greyed);
    void Use(const Texture& texture, const Placement& placement, Color tint);
    /// In the element's units; `uv` runs from the picture's bottom left.
    void Quad(const Rect& area, const Rect& uv);
    /// Every three make a triangle.
    void Corner(Vec2 point, Vec2 uv);

    Atlas atlas;

private:
    struct Vertex {
        Vec2 position, uv;
        Rgba8 tint;
        float grey;
    };
    struct Batch {
        const Texture* texture;
        Rect clip;
        size_t first;
    };

    Program program;
    VertexBuffer buffer;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    Vec2 screen{1};

    Affine toScreen;
    Rect uvArea;
    Vertex current{};
    bool isOpaque = false;
};

}  // namespace merinth
