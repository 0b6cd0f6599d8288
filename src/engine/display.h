#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/render/picture.h"

namespace trellis {

class World;

// Draws a world: its cameras, then the interface. It needs a platform::Window, made before it and removed
// after it. Drawing changes nothing in the world that a play could notice.
class Display {
public:
    Display();
    ~Display();

    // Into the window, at the size of the world's screen.
    void Draw(World& world);
    // The same picture into memory; the window may have any size.
    Picture Capture(World& world);
    // Waits until all that was asked for has been drawn, for measuring.
    void Finish();
    // How long the frame just ended took by a real clock, from its start to the end of its swap. On a
    // software rasterizer the scene's size follows these times; nothing is told them under a simulated
    // clock, so its pictures keep their size.
    void FrameTook(double ms);

    // How many triangles the cameras drew for the last picture, not counting shadows.
    int Triangles() const;
    // All that the last picture's scene asked of the driver, for measuring.
    struct Counts {
        int triangles = 0;
        int draws = 0;
        int shadowCasters = 0;
        int shadowTriangles = 0;
    };
    Counts SceneCounts() const;
    // The size at which the last picture's scene was drawn, before it was stretched to the screen.
    glm::ivec2 SceneSize() const;

private:
    struct Passes;

    void DrawInto(World& world, unsigned framebuffer);

    std::unique_ptr<Passes> passes_;
};

}  // namespace trellis
