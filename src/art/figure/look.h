#pragma once

#include <optional>

#include "art/palette.h"

namespace trellis::art {

enum class Hair { Short, Spiky, Curly, Bob, Ponytail, Buns };
enum class Hat { None, Cap, Headband, Helmet };
enum class Bottoms { Shorts, Skirt, Trousers };
enum class Mood { Happy, Joyful, Focused, Sad, Startled };
inline constexpr int kMoodCount = 5;

/// Who a figure is and what it wears.
struct Look {
    friend bool operator==(const Look&, const Look&) = default;

    Color skin = kSkinTones[1];
    Hair hair = Hair::Short;
    Color hairColor = kHairColors[1];
    Hat hat = Hat::None;
    Color hatColor = kWhite;
    Color shirt = kRed;
    Color trim = kWhite;
    Bottoms bottoms = Bottoms::Shorts;
    Color bottomsColor = kNavy;
    Color shoes = kYellow;
    bool longSleeves = false;
    std::optional<Color> gloves;
};

inline constexpr int kReadyLookCount = 10;
/// The cast, repeating for ever: boys at even indexes and girls at odd ones. 0 is the player's usual avatar.
Look ReadyLook(int index);

}  // namespace trellis::art
