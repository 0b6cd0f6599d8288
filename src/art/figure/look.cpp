/*
 * Picks one of ten fixed outfits from a table built at compile time and returns a copy, so the
 * caller can change it without touching the table.
 */
#include "art/figure/look.h"

namespace trellis::art {

// Wraps any index into the table. `%` keeps the sign in C++, so -1 gives -1, then 9 once ten is
// added, while 23 gives 3, then 13, then 3 again. The rows fill `Look` in the order of its fields;
// one that stops early leaves `longSleeves` false and `gloves` empty.
Look ReadyLook(int index) {
    constexpr auto& skin = kSkinTones;
    constexpr auto& hair = kHairColors;
    using enum Hair;
    using enum Bottoms;
    // clang-format off
    static constexpr std::array<Look, kReadyLookCount> kCast{{
        {skin[1], Short,    hair[1], Hat::None,     kWhite,  kRed,    kWhite,  Shorts,   kNavy,       kYellow},
        {skin[0], Ponytail, hair[4], Hat::Headband, kPink,   kPurple, kWhite,  Skirt,    kWhite,      kPink},
        {skin[3], Curly,    hair[0], Hat::None,     kWhite,  kYellow, kGreen,  Shorts,   kGreenDark,  kRed},
        {skin[2], Bob,      hair[0], Hat::None,     kWhite,  kPink,   kWhite,  Trousers, kBlueDark,   kYellow},
        {skin[0], Spiky,    hair[3], Hat::Headband, kWhite,  kBlue,   kYellow, Shorts,   kWhite,      kOrange},
        {skin[4], Buns,     hair[0], Hat::None,     kWhite,  kTeal,   kYellow, Skirt,    kYellow,     kPink},
        {skin[2], Short,    hair[0], Hat::Cap,      kBlue,   kOrange, kWhite,  Trousers, kNavy,       kRed, true},
        {skin[1], Ponytail, hair[2], Hat::Cap,      kRed,    kWhite,  kRed,    Shorts,   kRed,        kBlue},
        {skin[1], Spiky,    hair[0], Hat::None,     kWhite,  kGreen,  kWhite,  Shorts,   kCharcoal,   kOrange},
        {skin[0], Bob,      hair[3], Hat::Headband, kTeal,   kYellow, kTeal,   Skirt,    kTealDark,   kTeal, true},
    }};
    // clang-format on
    return kCast[(index % kReadyLookCount + kReadyLookCount) % kReadyLookCount];
}

}  // namespace trellis::art
