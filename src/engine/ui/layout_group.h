#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text_style.h"

namespace trellis {

// Places the shown children that have a rectangle inside its own: when it is shown, and late in every frame.
class LayoutGroup : public Component {
public:
    void OnEnable() override { Arrange(); }
    void OnLateUpdate() override { Arrange(); }
    virtual void Arrange() = 0;

    RectTransform& rect = RectTransform::Of(object);
    Alignment childAlignment = Alignment::Center;
    Vec2 padding;

protected:
    std::vector<RectTransform*> Items() const;
    // Where content of this size goes.
    Rect Align(Vec2 size) const;
};

// One row or one column; the children keep their sizes.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    void Arrange() override;

    float spacing;
    bool reverseArrangement = false;

protected:
    HorizontalOrVerticalLayoutGroup(bool vertical, float gap) : spacing(gap), vertical_(vertical) {}

private:
    bool vertical_;
};

// From left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    explicit HorizontalLayoutGroup(float gap = 0) : HorizontalOrVerticalLayoutGroup(false, gap) {}
};

// From the top down.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    explicit VerticalLayoutGroup(float gap = 0) : HorizontalOrVerticalLayoutGroup(true, gap) {}
};

enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };

// Rows of equal cells, to whose size the children are set.
class GridLayoutGroup : public LayoutGroup {
public:
    void Arrange() override;

    Vec2 cellSize{100};
    Vec2 spacing;
    int columns = 0;  // 0 is as many as fit.
    Corner startCorner = Corner::UpperLeft;
};

}  // namespace trellis
