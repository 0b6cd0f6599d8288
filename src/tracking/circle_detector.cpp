/*
 * Gathers spaced hand positions into a path and reports a circle once the path is long enough and
 * its ends lie close together. Each step measures the whole path afresh; a sharp reversal or a
 * found circle empties it.
 */
#include "tracking/circle_detector.h"

#include "platform/log.h"

namespace trellis {
namespace {

constexpr float kSampleSpacing = 0.5F;
constexpr std::size_t kMinSamples = 10;
constexpr float kMinLength = 3;
constexpr float kMaxGap = 3;

}  // namespace

bool IsClockwise(std::span<const glm::vec2> points) {
    if (points.size() < 3) {
        LogError("The list must have at least three points");
        return false;
    }
    const glm::vec2 first = points[1] - points[0];
    const glm::vec2 second = points[2] - points[1];
    // Right then down, (1, 0) and (0, -1), gives -1: clockwise.
    return first.x * second.y - first.y * second.x <= 0;
}

Circle CircleDetector::Step(glm::vec2 hand) {
    if (gestureDetector.empty() || glm::distance(hand, gestureDetector.back()) > kSampleSpacing) {
        gestureDetector.push_back(hand);
    }
    if (gestureDetector.size() < kMinSamples) return Circle::None;
    if (!MeasurePath()) {
        gestureDetector.clear();
        gestureCount = 0;
        return Circle::None;
    }
    // Ten samples give eight measured segments of over 0.5 each. A straight stroke therefore has a
    // gap above 4 and fails; its samples stay, and the path grows until it closes or turns back.
    if (gestureLength <= kMinLength || glm::length(gestureSum) >= kMaxGap) return Circle::None;

    const Circle circle = IsClockwise(gestureDetector) ? Circle::Clockwise : Circle::Counterclockwise;
    gestureDetector.clear();
    return ++gestureCount < numOfCircleToShow ? Circle::None : circle;
}

bool CircleDetector::MeasurePath() {
    gestureSum = {};
    gestureLength = 0;
    glm::vec2 previous;
    for (std::size_t i = 0; i + 2 < gestureDetector.size(); ++i) {
        const glm::vec2 segment = gestureDetector[i + 1] - gestureDetector[i];
        gestureSum += segment;
        gestureLength += glm::length(segment);
        // A negative dot product is a turn of more than 90 degrees. The sums are then incomplete,
        // so the caller must drop them.
        if (glm::dot(segment, previous) < 0) return false;
        previous = segment;
    }
    return true;
}

}  // namespace trellis
