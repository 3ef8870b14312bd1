#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/gl/texture.h"
#include "engine/render/gl/vertex_buffer.h"

namespace merinth {

/// Copies a picture over the bound framebuffer of the same size, blurring along its edges to hide their steps. Without
/// a graphics card this costs far less than drawing more samples.
class EdgeSmoother {
public:
    EdgeSmoother();
    void Draw(const Texture& picture) const;

private:
    Program program;
    VertexBuffer cover{VertexBuffer::Attribute::Float2};
};

}  // namespace merinth
