#include "engine/render/gl/vertex_buffer.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace merinth {
namespace {

/// Vertices a draw call is given at most, whole triangles. A software rasteriser's vertex stage does work for each
/// vertex of a call every time its output fills, so one call of many thousands costs far more than many short ones.
constexpr size_t kCallVertices = 1020;

struct Form {
    int count;
    GLenum type;
    size_t bytes;
};

Form FormOf(VertexBuffer::Attribute attribute) {
    constexpr Form kForms[] = {{1, GL_FLOAT, 4},  {2, GL_FLOAT, 8},         {3, GL_FLOAT, 12},
                               {4, GL_FLOAT, 16}, {4, GL_UNSIGNED_BYTE, 4}, {4, GL_BYTE, 4}};
    return kForms[static_cast<int>(attribute)];
}

}  // namespace

VertexBuffer::VertexBuffer(std::initializer_list<Attribute> layout) {
    glGenVertexArrays(1, &array);
    glGenBuffers(1, &buffer);
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (Attribute attribute : layout) stride += FormOf(attribute).bytes;
    GLuint location = 0;
    size_t offset = 0;
    for (Attribute attribute : layout) {
        const Form form = FormOf(attribute);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, form.count, form.type, form.type != GL_FLOAT, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(offset));
        offset += form.bytes;
    }
}

VertexBuffer::~VertexBuffer() {
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &array);
}

void VertexBuffer::UploadBytes(std::span<const std::byte> bytes) {
    vertexCount = bytes.size() / stride;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_DYNAMIC_DRAW);
}

void VertexBuffer::Draw(size_t first, size_t count) const {
    if (count == 0) return;
    glBindVertexArray(array);
    for (size_t at = first; at < first + count; at += kCallVertices)
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(at),
                     static_cast<GLsizei>(std::min(kCallVertices, first + count - at)));
}

}  // namespace merinth
