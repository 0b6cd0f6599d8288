#pragma once

#include <array>

#include "engine/core/color.h"

/// The colours of the whole product. What the player acts on takes the vivid colours, what lies behind it
/// the pale ones, and a scene keeps to a few hues.
namespace trellis::art {

inline constexpr Color kRed = Rgb(0xF2473F), kRedLight = Rgb(0xFF8A7A), kRedDark = Rgb(0xB82A36);
inline constexpr Color kOrange = Rgb(0xFF8A2A), kOrangeLight = Rgb(0xFFB866), kOrangeDark = Rgb(0xD25E1A);
inline constexpr Color kYellow = Rgb(0xFFD23A), kYellowLight = Rgb(0xFFEB8A), kYellowDark = Rgb(0xE5A117);
inline constexpr Color kLime = Rgb(0xA6DC3C), kLimeLight = Rgb(0xD2F27E), kLimeDark = Rgb(0x72AE26);
inline constexpr Color kGreen = Rgb(0x3FBF5A), kGreenLight = Rgb(0x86E08A), kGreenDark = Rgb(0x218A4C);
inline constexpr Color kTeal = Rgb(0x1CC4B4), kTealLight = Rgb(0x78E6D6), kTealDark = Rgb(0x0E8A8C);
inline constexpr Color kBlue = Rgb(0x2E8FF2), kBlueLight = Rgb(0x7CC4FF), kBlueDark = Rgb(0x1E5CC0);
inline constexpr Color kPurple = Rgb(0x8E5CE8), kPurpleLight = Rgb(0xBE9CFA), kPurpleDark = Rgb(0x5E38B0);
inline constexpr Color kPink = Rgb(0xFF64A6), kPinkLight = Rgb(0xFFA6CC), kPinkDark = Rgb(0xCC3880);

inline constexpr Color kPaleSky = Rgb(0xCDEBFF), kPaleMint = Rgb(0xCFF3DC), kPaleLemon = Rgb(0xFFF4C2);
inline constexpr Color kPalePeach = Rgb(0xFFDCC2), kPaleRose = Rgb(0xFFD9E4), kPaleLilac = Rgb(0xE2D8FA);

inline constexpr Color kWhite = Rgb(0xFFFFFF), kCream = Rgb(0xFFF7E6), kCloud = Rgb(0xE8EEF7);
inline constexpr Color kSilver = Rgb(0xC2CBDB), kSlate = Rgb(0x6F7B98), kCharcoal = Rgb(0x3E4560);
/// Stands in for black: outlines, eyes, tyres and shadows.
inline constexpr Color kInk = Rgb(0x232848);
inline constexpr Color kNavy = Rgb(0x24357A);

inline constexpr Color kWood = Rgb(0xCC8F52), kWoodLight = Rgb(0xEDC088), kWoodDark = Rgb(0x8A5634);
inline constexpr Color kGrass = Rgb(0x7CC94E), kGrassLight = Rgb(0x9ADB62), kGrassDark = Rgb(0x54A845);
inline constexpr Color kSand = Rgb(0xF5DDA0), kClay = Rgb(0xDE7A4C), kStone = Rgb(0xA9ADBD);
inline constexpr Color kWater = Rgb(0x3DBDE8), kSnow = Rgb(0xF4F9FF), kAsphalt = Rgb(0x6C7594);
inline constexpr Color kGold = Rgb(0xFFC21F);

inline constexpr Color kPanel = kCream, kPanelShade = Rgb(0xF2E3C6), kPanelDark = kNavy;
inline constexpr Color kTextDark = kInk, kTextLight = kWhite, kDisabled = Rgb(0x9AA3B8);
inline constexpr Color kGood = kGreen, kBad = kRed, kAccent = kYellow;

/// Neighbours in this list differ strongly, so it can be dealt out in order.
inline constexpr std::array kPlayColors{kRed, kYellow, kBlue, kGreen, kPink, kOrange, kTeal, kPurple};
inline constexpr std::array kPaleColors{kPalePeach, kPaleSky, kPaleLemon, kPaleRose, kPaleMint, kPaleLilac};
inline constexpr std::array kSkinTones{Rgb(0xFFD9B8), Rgb(0xF5BE90), Rgb(0xDB9C68), Rgb(0xB0713F),
                                       Rgb(0x7E4C2C)};
inline constexpr std::array kHairColors{Rgb(0x2E2633), Rgb(0x5C3823), Rgb(0x96562A), Rgb(0xD9682B),
                                        Rgb(0xF0C257)};

/// The play colours, repeating for ever.
constexpr Color PlayColor(unsigned index) {
    return kPlayColors[index % kPlayColors.size()];
}

/// Towards warm white; `amount` is 0..1.
constexpr Color Paler(Color color, float amount = 0.3f) {
    return Mix(color, Rgb(0xFFFDF2, color.a), amount);
}

/// Towards a cool shadow, which stays richer than a mix with black; `amount` is 0..1.
constexpr Color Deeper(Color color, float amount = 0.3f) {
    return Mix(color, {color.r * 0.2f, color.g * 0.2f, color.b * 0.3f + 0.1f, color.a}, amount);
}

}  // namespace trellis::art
