#pragma once

#include "engine/scene/component.h"

namespace trellis {

// Keeps 33 point objects, its object's children, at the landmarks of the platform's body feed. They
// appear with the first pose; a landmark that is not finite leaves its point where it was.
class FeedTracker : public Component {
public:
    void OnLateUpdate() override;
};

}  // namespace trellis
