#pragma once

#include <array>
#include <vector>

#include "frame/hud/hud_canvas.h"

namespace trellis {

// Where the HUD's pieces go, in canvas units: the home button in the top left corner with the game's own
// counters below it, the score and the star bar beside it, and the timer and the level down the right side.
namespace hud_layout {
inline constexpr float kTopRowY = -66;
inline constexpr Vec2 kScoreBadgeSize{250, 88};
inline constexpr float kStarBarLength = 740;
// The stars stand on the bar; the last, at its end, stands out of it by half its size.
inline constexpr float kBarStarSize = 72;
// Between the score and the bar, where the score's star stands on the score's end.
inline constexpr float kScoreToBar = 32;
inline constexpr Vec2 kTopBarSize{kScoreBadgeSize.x + kScoreToBar + kStarBarLength + kBarStarSize / 2, 92};
inline constexpr Vec2 kColumnBadgeSize{210, 76};
inline constexpr Vec2 kMarkerSize{128, 68};
// From the screen's edges to what the home button and the column, with the icons that stand out of their
// left ends, leave free.
inline constexpr float kLeftRoom = 150;
inline constexpr float kRightRoom = 276;
inline constexpr float kTopBarX = (kLeftRoom - kRightRoom) / 2;
inline constexpr float kColumnInset = 24;
// The counters' icons stand out of their left ends, towards the screen's edge.
inline constexpr float kCountersInset = 48;
inline constexpr float kColumnTop = 28;
inline constexpr float kCountersTop = 124;
inline constexpr float kColumnGap = 10;
// A game's counter or the score label widens to show a long text at its full size, up to this.
inline constexpr float kCounterMaxWidth = 340;
// The end screen's card, and where it stands below a match's final points.
inline constexpr float kEndCardY = 40;
inline constexpr float kEndCardUnderPoints = -14;
// How far a badge's icon stands out of its left end.
inline constexpr float kIconOverhang = 0.3F * kColumnBadgeSize.y;
}  // namespace hud_layout

// The HUD's looks, beside the HudCanvas on its object: shows its numbers and makes changes catch the eye.
class HudReadouts : public Component {
public:
    void OnLateUpdate() override;

    Handle<Text> total;
    Handle<Text> versus;
    // On the end screen of a match, its final points over the card, which makes room for them.
    Handle<Text> finalVersus;
    Handle<Object> endCard;
    // The versus points show from 0 : 0 once the play starts, rather than from the first point on.
    bool pointsFromStart = false;
    // From the top, the boxes of the right column; those that are hidden take no room.
    std::vector<Handle<Object>> column;
    // The boxes of the game's own counters, which show during the play.
    std::vector<Handle<Object>> counters;
    // Where there is no score, the markers of a change stand beside the level, or beside the lowest box of
    // the column while there is no level yet.
    std::vector<Handle<Object>> markers;

private:
    void LayOut();
    // From `top` down, `inset` from the screen's left edge for a `side` of 1 and from its right one for -1.
    static void Stack(const std::vector<Handle<Object>>& boxes, float top, float side, float inset);
    void PlaceMarkers();
    // A game's counter, or the score label, widens to show a long text at its full size.
    static void WidenToFit(Object& box);
    void ShowVersusPoints();
    void CelebrateNewStars();
    void WarnOfTimeOut();

    HudCanvas& hud_ = object.Require<HudCanvas>();
    std::array<bool, 3> lit_{};
    std::string shownTime_;
};

}  // namespace trellis
