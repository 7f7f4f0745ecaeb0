#pragma once

#include "content/kit/basics.h"

#include <initializer_list>

namespace kit {

/// From 0xRRGGBB.
constexpr Color rgb(uint32_t value, uint8_t alpha = 255) {
    return Color(value).withAlpha(alpha);
}

/// `from` at t = 0 and `to` at t = 1; t is limited to that range.
constexpr Color mix(Color from, Color to, float t) {
    const auto channel = [t](float a, float b) {
        return uint8_t(_sMath::toInt(_sMath::lerp(a, b, _sMath::clamp01(t)) + 0.5f));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b),
            channel(from.a, to.a)};
}

/// Through evenly spaced colours, from the first at t = 0 to the last at t = 1.
constexpr Color ramp(std::initializer_list<Color> stops, float t) {
    const int last = int(stops.size()) - 1;
    const float place = _sMath::clamp01(t) * float(last);
    const int index = _sMath::toInt(place);
    const Color* stop = stops.begin() + index;
    return index == last ? *stop : mix(stop[0], stop[1], place - float(index));
}

/// Toward a warm white and a cool black, which keeps tints and shades from turning grey.
constexpr Color lighter(Color color, float amount = 0.25f) {
    return mix(color, rgb(0xFFFBE6, color.a), amount);
}
constexpr Color darker(Color color, float amount = 0.25f) {
    return mix(color, rgb(0x0E0C22, color.a), amount);
}

// The game's colours. Scenery keeps to the greens, earths and stones, so that the bright ones mark
// what can be shot.
inline constexpr Color kForestGreen = rgb(0x1E6B45);
inline constexpr Color kLeaf = rgb(0x3FA047);
inline constexpr Color kGrass = rgb(0x72B84A);
inline constexpr Color kLime = rgb(0xB2DB4F);
inline constexpr Color kMoss = rgb(0x628A3C);
inline constexpr Color kOlive = rgb(0x6F7A3A);

inline constexpr Color kBark = rgb(0x6E4830);
inline constexpr Color kWood = rgb(0xB57B45);
inline constexpr Color kSoil = rgb(0x8C6140);
inline constexpr Color kClay = rgb(0xC9784A);
inline constexpr Color kKhaki = rgb(0xC4AD75);
inline constexpr Color kStraw = rgb(0xE2BC62);
inline constexpr Color kSand = rgb(0xEBD49A);

inline constexpr Color kSlate = rgb(0x5B6478);
inline constexpr Color kStone = rgb(0x9B9A94);
inline constexpr Color kSandstone = rgb(0xC9B08A);
inline constexpr Color kSteel = rgb(0xA9B6C4);
inline constexpr Color kIron = rgb(0x454C59);
inline constexpr Color kRust = rgb(0xA8502E);
inline constexpr Color kGold = rgb(0xF7C231);

inline constexpr Color kSky = rgb(0x8FD0F5);
inline constexpr Color kWater = rgb(0x35A8C4);
inline constexpr Color kDeepWater = rgb(0x1B5F8C);

inline constexpr Color kInk = rgb(0x1D1B2B);
inline constexpr Color kCharcoal = rgb(0x37334A);
inline constexpr Color kIvory = rgb(0xF4EBD0);
inline constexpr Color kSnow = rgb(0xFBFBF8);
inline constexpr Color kSkin = rgb(0xF2BC92);
inline constexpr Color kTan = rgb(0xC98A5B);

inline constexpr Color kCrimson = rgb(0xB81F3A);
inline constexpr Color kScarlet = rgb(0xEE3B2F);
inline constexpr Color kOrange = rgb(0xF98A1F);
inline constexpr Color kLemon = rgb(0xFDE23F);
inline constexpr Color kTeal = rgb(0x19B5A0);
inline constexpr Color kCobalt = rgb(0x2E6BE0);
inline constexpr Color kNavy = rgb(0x27396E);
inline constexpr Color kViolet = rgb(0x8447D1);
inline constexpr Color kPlum = rgb(0x5C2A66);
inline constexpr Color kPink = rgb(0xF76FA6);

} // namespace kit
