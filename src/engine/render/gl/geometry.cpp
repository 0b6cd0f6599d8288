/*
 * Keeps indexed triangles in GL buffers behind one vertex array. The constructor records the
 * vertex layout once, Upload replaces the whole contents, and Draw has to bind just the vertex
 * array, since that remembers the attributes and the index buffer.
 */
#include "engine/render/gl/geometry.h"

#include <GLES3/gl3.h>

namespace trellis::gl {
namespace {

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): GL takes offsets so.
}

}  // namespace

Geometry::Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes, Usage usage)
    : usage_(usage) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // This binding is stored in the vertex array, so the vertex array has to be bound before it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // Captures the buffer now bound to GL_ARRAY_BUFFER; later bindings there do not affect the
        // attribute.
        glVertexAttribPointer(location++, attribute.floats, GL_FLOAT, GL_FALSE,
                              static_cast<GLsizei>(vertexSize), BufferOffset(attribute.offset));
    }
}

Geometry::~Geometry() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void Geometry::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    const GLenum usage = usage_ == Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    // Brings this geometry's index buffer along. Without it the indices would go into the buffer
    // of whichever vertex array was bound last.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 usage);
    indexCount_ = indices.size();
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    ++draws_;
    glBindVertexArray(vertexArray_);
    // GL wants the start in bytes: first index 6 becomes offset 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(std::uint32_t)));
}

}  // namespace trellis::gl
