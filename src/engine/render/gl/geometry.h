#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace trellis::gl {

// A run of floats inside a vertex.
struct Attribute {
    int floats;
    std::size_t offset;
};

enum class Usage { Static, Stream };

// Indexed triangles in GL buffers. The attributes take the locations 0, 1, ... in the order given.
class Geometry {
public:
    Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes, Usage usage);
    ~Geometry();
    Geometry(const Geometry&) = delete;
    Geometry& operator=(const Geometry&) = delete;

    // `vertices` is `std::as_bytes` of the vertex array.
    void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);
    void Draw() const { Draw(0, indexCount_); }
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;
    int Triangles() const { return static_cast<int>(indexCount_ / 3); }
    // How many draws all geometries have asked for since the program started, for counting.
    static long DrawsAskedFor() { return draws_; }

private:
    unsigned vertexArray_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    Usage usage_;
    std::size_t indexCount_ = 0;
    static inline long draws_ = 0;
};

}  // namespace trellis::gl
