/*
 * Scales a rectangle by the ratio of its parent's size to its own rotated bounding box, and
 * repeats this after growing waits while the fit is by height.
 */
#include "tracking/source/auto_fit.h"

namespace trellis {
namespace {

constexpr float kWaitSeconds = 0.5F;
constexpr int kMostFits = 5;

}  // namespace

bool AutoFit::Fit() {
    const Vec2 size = rectTransform->Size();
    if (size.x == 0 || size.y == 0) return false;
    const Vec2 ratios = parentRectTransform->Size() / BoundingBoxSize();
    const bool byWidth = _fitMode == FitMode::FitWidth ||
                         (_fitMode == FitMode::Expand && ratios.x >= ratios.y) ||
                         (_fitMode == FitMode::Shrink && ratios.x <= ratios.y);
    const float ratio = byWidth ? ratios.x : ratios.y;
    rectTransform->SetAnchoredPosition(rectTransform->AnchoredPosition() * ratio);
    rectTransform->SetSizeDelta(rectTransform->SizeDelta() * ratio);
    return !byWidth;
}

Sequence AutoFit::FitRepeatedly() {
    for (count = 1;; ++count) {
        // Waits 0.5, 1, 1.5, 2 and 2.5 seconds, so a fifth fit comes 7.5 seconds in.
        co_await Seconds(static_cast<float>(count) * kWaitSeconds);
        if (!Fit() || count == kMostFits) co_return;
    }
}

Vec2 AutoFit::BoundingBoxSize() const {
    const Vec3 size{rectTransform->Size(), 0};
    const Quat rotation = rectTransform->object.LocalRotation();
    // Both diagonals are needed: at 45 degrees those of a unit square turn to (0, 1.41) and
    // (-1.41, 0), and only together give 1.41 by 1.41.
    return glm::max(glm::abs(rotation * size), glm::abs(rotation * (size * Vec3(-1, 1, 1))));
}

}  // namespace trellis
