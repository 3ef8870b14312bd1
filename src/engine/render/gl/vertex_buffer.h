#pragma once

#include <initializer_list>
#include <span>

namespace merinth {

/// Triangles on the graphics card, three vertices each.
class VertexBuffer {
public:
    /// The members of a vertex, in order and without gaps. Bytes are four, and read as 0..1 or, if signed, -1..1.
    enum class Attribute { Float, Float2, Float3, Float4, Bytes, SignedBytes };

    explicit VertexBuffer(std::initializer_list<Attribute> layout);
    VertexBuffer(const VertexBuffer&) = delete;
    ~VertexBuffer();

    /// Replaces its vertices with those of a vector or a span.
    void Upload(const auto& vertices) { UploadBytes(std::as_bytes(std::span(vertices))); }
    void Draw() const { Draw(0, vertexCount); }
    void Draw(size_t first, size_t count) const;

private:
    void UploadBytes(std::span<const std::byte> bytes);

    unsigned array = 0, buffer = 0;
    size_t stride = 0, vertexCount = 0;
};

}  // namespace merinth
