/*
 * Fits a curve through keys. The constructor works out a slope for the inner knots once, and for
 * the seam if the curve is cyclic; `Evaluate` then finds the two knots around a time and holds,
 * ramps or eases between them.
 */
#include "engine/animation/curve.h"

#include <algorithm>

namespace trellis {
namespace {

float Gradient(const AnimationCurve::Key& from, const AnimationCurve::Key& to) {
    // Keys that share a time count as flat, which avoids a division by zero.
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

/// The harmonic mean stays below twice the gentler side, which is what rules out overshoot.
float SlopeBetween(float before, float after) {
    // Gradients of 1 and 3 give 1.5. If they differ in sign, or one is 0, the knot is a peak or a
    // ledge and gets a level slope.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

AnimationCurve::AnimationCurve(const std::vector<Key>& keys, Interpolation interpolation, bool cyclic)
    : interpolation_(interpolation) {
    knots_.reserve(keys.size());
    for (const Key& key : keys) knots_.push_back({key});
    if (keys.size() < 3) return;

    const size_t last = keys.size() - 1;
    for (size_t i = 1; i < last; ++i) {
        knots_[i].slope = SlopeBetween(Gradient(keys[i - 1], keys[i]), Gradient(keys[i], keys[i + 1]));
    }
    if (cyclic) {
        knots_[0].slope = SlopeBetween(Gradient(keys[last - 1], keys[last]), Gradient(keys[0], keys[1]));
        knots_[last].slope = knots_[0].slope;
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (knots_.empty()) return 0;
    // Written as a negation so that a NaN time also ends here.
    if (!(time > knots_.front().time)) return knots_.front().value;
    if (time >= knots_.back().time) return knots_.back().value;

    // Finds the first knot later than `time`. The checks above ensure that it exists and has one
    // before it, and `span` is above 0 even where keys share a time.
    const auto next = std::upper_bound(knots_.begin(), knots_.end(), time,
                                       [](float t, const Knot& knot) { return t < knot.time; });
    const Knot& from = *(next - 1);
    if (interpolation_ == Interpolation::Step) return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rise = next->value - from.value;
    if (interpolation_ == Interpolation::Linear) return from.value + rise * t;

    // The slopes' share of a cubic Hermite segment, 0 at both knots. With level slopes and a rise
    // of 10, a quarter of the way adds 1.5625.
    const float bulge = t * (1 - t) * ((1 - t) * from.slope - t * next->slope) * span;
    return from.value + rise * t * t * (3 - 2 * t) + bulge;
}

}  // namespace trellis
