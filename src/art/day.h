#pragma once

#include "engine/render/environment.h"
#include "engine/scene/component.h"

namespace trellis::art {

/// The day goes by as a game climbs its levels: the scene's own light at level 1, then the afternoon, the
/// evening and the night, a little further at every level, with the sun sinking and the shadows growing.
/// It goes on the object of the scene's `Environment`, whose light it takes as the morning's.
class DayClock : public Component {
public:
    explicit DayClock(int levels) : levels_(levels) {}

    /// Fades to the hour of `level` (1..levels) in `seconds`; 0 is at once.
    void ShowLevel(int level, float seconds);
    /// What it fades to.
    Atmosphere HourOf(int level) const;

private:
    int levels_;
    Environment& air_ = object.Require<Environment>();
    const Atmosphere morning_ = air_;
};

}  // namespace trellis::art
