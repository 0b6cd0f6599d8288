#pragma once

#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace trellis {

enum class Circle { None, Clockwise, Counterclockwise };

// Whether the turn from the first segment to the second is clockwise or straight, with y up. Fewer than
// three points are an error, and false.
bool IsClockwise(std::span<const glm::vec2> points);

// Finds circles in the path of one hand. Positions are world units.
class CircleDetector {
public:
    // Called once a fixed step; returns the circle that this step completed.
    Circle Step(glm::vec2 hand);

private:
    // Sums the path up to its last segment; false if it turned back on itself.
    bool MeasurePath();

    static constexpr int numOfCircleToShow = 1;

    std::vector<glm::vec2> gestureDetector;
    glm::vec2 gestureSum;
    float gestureLength = 0;
    int gestureCount = 0;
};

}  // namespace trellis
