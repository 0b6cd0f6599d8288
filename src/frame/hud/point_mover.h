#pragma once

#include "engine/core/bounds.h"
#include "engine/scene/component.h"

namespace trellis {

// A point that swoops to the star bar and is added to the HUD's score when it gets there, 1.65 to 3.65
// scaled seconds after Set. It comes up to its target from below, so that whatever stands beside the target
// in the HUD's top row, such as the score's digits, is never passed over.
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
    float _cycleLength1 = 1;
    float _cycleLength2 = 3;
    // How far below the target its way bends, at least and at most.
    float _dip1 = 1;
    float _dip2 = 1;

private:
    // Along a curve from `from` to `to`, bent towards a point `dip` below `to`, so that it rises straight
    // into `to` at the end; `share` runs from 0 to 1.
    static Vec3 Along(Vec3 from, Vec3 to, float dip, float share);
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
