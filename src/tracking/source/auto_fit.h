#pragma once

#include "engine/ui/rect_transform.h"

namespace trellis {

// Scales the camera picture's rectangle to its parent's, which sets the units of every body point. A fit
// by height is repeated for some seconds, in case the picture gets its size late.
class AutoFit : public Component {
public:
    enum class FitMode { Expand = 0, Shrink = 1, FitWidth = 2, FitHeight = 3 };

    void OnStart() override { Run(FitRepeatedly()); }

    // Fits at once. True if that was by height; a rectangle without a size is left alone.
    bool Fit();

    FitMode _fitMode = FitMode::Expand;
    Handle<RectTransform> rectTransform;
    Handle<RectTransform> parentRectTransform;
    int count = 0;

private:
    Sequence FitRepeatedly();
    Vec2 BoundingBoxSize() const;
};

}  // namespace trellis
