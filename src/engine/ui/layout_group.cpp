/*
 * Lines up a group's active children in a row, a column or a grid. Each arrangement collects the
 * items, asks `Align` where a block of their total size goes, and then steps through it, placing
 * bottom left corners in the group's local space, y up. Nothing is remembered between passes, so
 * changed sizes or children are picked up by the next one.
 */
#include "engine/ui/layout_group.h"

namespace trellis {
namespace {

Vec2 Shares(Alignment alignment) {
    return {HorizontalShare(alignment), VerticalShare(alignment)};
}

void PutCorner(RectTransform& item, Vec2 bottomLeft) {
    // Subtracting the rectangle's own corner makes the result independent of the item's pivot.
    // Depth is kept, and an item already in place is not written to.
    const Vec3 position(bottomLeft - item.LocalRect().min, item.object.LocalPosition().z);
    if (position != item.object.LocalPosition()) item.object.SetLocalPosition(position);
}

}  // namespace

std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> items;
    for (const Object* child : object.Children()) {
        auto* item = child->Get<RectTransform>();
        if (item && child->IsActive()) items.push_back(item);
    }
    return items;
}

Rect LayoutGroup::Align(Vec2 size) const {
    const Rect room = rect.LocalRect().Grown(-padding);
    // The alignment's share of the free space goes before the content: 40 left over at 0.5 gives
    // 20. Content that is too large overflows by the same rule.
    const Vec2 min = room.min + (room.Size() - size) * Shares(childAlignment);
    return {min, min + size};
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    const int along = vertical_ ? 1 : 0;
    std::vector<RectTransform*> items = Items();
    // They are placed along the rising axis, which a column runs against.
    if (reverseArrangement != vertical_) std::reverse(items.begin(), items.end());

    // Starts one gap short, as there is none after the last item: 30 and 50 with a gap of 10 make
    // 90.
    float length = -spacing;
    for (const RectTransform* item : items) length += item->Size()[along] + spacing;
    float pen = Align(Vec2(length)).min[along];
    for (RectTransform* item : items) {
        Vec2 corner = Align(item->Size()).min;
        corner[along] = pen;
        PutCorner(*item, corner);
        pen += item->Size()[along] + spacing;
    }
}

void GridLayoutGroup::Arrange() {
    const std::vector<RectTransform*> items = Items();
    const int count = static_cast<int>(items.size());
    const Vec2 pitch = cellSize + spacing;
    // An empty group would give the clamp below an upper limit under its lower one, and a pitch of
    // 0 would divide by zero.
    if (count == 0 || pitch.x <= 0) return;

    // The last column needs no gap, so one is added to the width: (320 + 10) / 110 fits 3 columns.
    const int fitting = static_cast<int>((rect.Size().x - 2 * padding.x + spacing.x) / pitch.x);
    const int across = std::clamp(columns > 0 ? columns : fitting, 1, count);
    // Rounds up: 7 items in 3 columns take 3 rows.
    const int down = (count + across - 1) / across;
    const Vec2 origin = Align(Vec2(across, down) * pitch - spacing).min;
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromTop = startCorner == Corner::UpperLeft || startCorner == Corner::UpperRight;
    for (int i = 0; i < count; ++i) {
        const int column = fromRight ? across - 1 - i % across : i % across;
        const int row = fromTop ? down - 1 - i / across : i / across;
        // The size is set first, because the corner's offset from the pivot depends on it.
        PutCorner(items[i]->SetSize(cellSize), origin + Vec2(column, row) * pitch);
    }
}

}  // namespace trellis
