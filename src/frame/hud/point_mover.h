#pragma once

#include "engine/core/bounds.h"
#include "engine/scene/component.h"

namespace trellis {

// A point that hops to the star bar and is added to the HUD's score when it gets there, 1.65 to 3.65 scaled
// seconds after Set.
class PointMover : public Component {
public:
    // `pos` is in canvas units from the screen's middle, which are the world units of a canvas, and not
    // those of the game's scene (see HudCanvas::GiveStarFromScene); `target` is a sibling to land on, and
    // `holder` the icon that answers.
    void Set(Vec3 pos, Object& target, Object& holder, int point, float starScale);
    // Starts beside `box`, on the side of the target, or else above it, within `area`, so that neither its
    // pop nor its flight covers any of it; both are in the units of `pos`. False, where it was set, when
    // neither way is clear.
    bool KeepClearOf(const Bounds& box, const Bounds& area);
    // Scores at once and goes: the play has ended with the point still in the air.
    void LandNow();

    Handle<Object> _coin_Icon;
    // Bounds of the hop's seconds.
    float _cycleLength1 = 1;
    float _cycleLength2 = 3;
    // Bounds of the hop's height, in the units of `pos`; below 0 it dips.
    float _jumpPower1 = 1;
    float _JumpPower2 = -1;

private:
    // Where a hop of that height from `from` to `to` is when `share` of it has passed, from 0 to 1.
    static Vec3 Along(Vec3 from, Vec3 to, float power, float share);
    // Whether an icon that far round its centre touches `box` anywhere on its way from `from`.
    bool WayCrosses(Vec3 from, const Bounds& box) const;
    void Hop();
    void Arrive();
    void Score();

    Handle<Object> target_;
    Handle<Object> holder_;
    int point_ = 0;
};

}  // namespace trellis
