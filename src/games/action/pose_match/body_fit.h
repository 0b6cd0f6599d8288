#pragma once

#include "games/action/pose_match/pos_img.h"

namespace trellis::PoseGame {

// Moves the 13 points that are compared with the cards. They copy the tracked ones, smoothed, and are brought
// slowly to the size and place of the body that the cards show, so that a child's pose fits like an adult's.
class BodyFit : public Component {
public:
    // The points are new children of its object, in world units.
    explicit BodyFit(const PerPoint<Handle<Object>>& tracked);

    void OnUpdate() override;

    PerPoint<Handle<Object>> points;

private:
    Vec2 Middle(Point a, Point b) const;

    PerPoint<Handle<Object>> tracked_;
    // Below the hips, level with the lower ankle.
    Vec2 foothold_;
    float torso_;
};

}  // namespace trellis::PoseGame
