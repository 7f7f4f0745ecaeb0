/*
 * Numeric helpers for effects: waves, repeatable random numbers, clamping, aiming angles and
 * texture coordinates. The random numbers are read from a fixed table, by index or through two
 * file-wide cursors. Those cursors are shared by all callers, so what an Auto call returns depends
 * on how many came before it since the last reset.
 */
#include "effect/kernel/fdk_module_helpers.h"

#include "effect/kernel/tk_resources.h"
#include "effect/kernel/tk_screen.h"
#include "engine/math/angle.h"

namespace {

constexpr uint8_t effrndtable[256] = {
    6,   128, 80,  27,  174, 56,  0,   132, 28,  150, 163, 182, 148, 23,  60,  73,  196, 53,  92,
    160, 50,  91,  112, 185, 78,  238, 147, 33,  219, 223, 124, 133, 10,  129, 119, 225, 218, 213,
    215, 76,  2,   61,  105, 211, 9,   101, 239, 127, 26,  116, 206, 170, 104, 79,  88,  86,  240,
    237, 74,  151, 115, 4,   207, 44,  146, 178, 126, 210, 35,  34,  172, 90,  183, 253, 252, 13,
    103, 161, 110, 212, 43,  192, 15,  248, 5,   135, 106, 169, 95,  46,  66,  49,  195, 177, 131,
    190, 140, 221, 227, 217, 68,  226, 173, 159, 154, 14,  77,  52,  38,  82,  245, 11,  137, 62,
    220, 166, 214, 45,  130, 156, 71,  93,  242, 58,  158, 254, 141, 100, 83,  21,  222, 108, 55,
    181, 153, 16,  228, 18,  96,  201, 187, 189, 134, 144, 186, 57,  203, 29,  114, 123, 193, 37,
    244, 122, 251, 109, 236, 30,  229, 8,   117, 199, 145, 136, 209, 99,  247, 235, 22,  164, 20,
    224, 138, 87,  249, 198, 69,  118, 149, 155, 102, 188, 39,  75,  31,  143, 12,  165, 51,  42,
    67,  184, 7,   63,  113, 208, 204, 191, 233, 17,  205, 94,  3,   24,  142, 250, 36,  89,  125,
    41,  81,  255, 231, 241, 70,  64,  176, 84,  157, 167, 25,  139, 234, 65,  59,  200, 1,   168,
    120, 216, 48,  72,  243, 98,  54,  197, 111, 47,  179, 121, 246, 162, 202, 175, 152, 40,  180,
    19,  230, 107, 85,  171, 194, 97,  232, 32};

uint8_t integerCursor = 0;
uint8_t floatCursor = 0;

} // namespace

float _fdkSinValue(uint32_t period, int32_t phase, float amplitude, float offset, uint32_t time) {
    // Multiplying before dividing keeps the fraction of a turn: time 15 of period 60 gives 15 *
    // 65536 / 60 = 16384, a quarter turn, so with phase 0 the result is amplitude + offset.
    const uint32_t turned = period != 0 ? time * uint32_t{_sMath::kFullTurn} / period : 0;
    // The sum is unsigned, so a negative phase wraps instead of overflowing.
    const auto angle = static_cast<int32_t>(turned + static_cast<uint32_t>(phase));
    return _sMath::sinAngle(angle % _sMath::kFullTurn) * amplitude + offset;
}

uint32_t _fdkGetEasyRndInteger(uint32_t index) {
    return effrndtable[static_cast<uint8_t>(index)];
}

float _fdkGetEasyRndFloat(uint32_t index) {
    return static_cast<float>(_fdkGetEasyRndInteger(index)) / 256;
}

uint32_t _fdkGetEasyRndIntegerAuto() {
    // The cursor steps before the read and wraps after 255, so entry 0 comes last in each cycle of
    // 256.
    return _fdkGetEasyRndInteger(++integerCursor);
}

float _fdkGetEasyRndFloatAuto() {
    return _fdkGetEasyRndFloat(++floatCursor);
}

void _fdkResetEasyRndCursors() {
    integerCursor = 0;
    floatCursor = 0;
}

void _fdkColorRealClip(TkColorReal* color) {
    *color = color->limited(-1, 1);
}

void _fdkColorRealClipUnderZero(TkColorReal* color) {
    *color = color->limited(0, 1);
}

float _fdkClampF32(float value, float low, float high, FDK_CLAMP mode) {
    const bool below = value < low;
    // NaN fails both comparisons and is returned unchanged in every mode.
    if (!below && !(value > high)) {
        return value;
    }
    if (mode == kFdkClampLimit) {
        return below ? low : high;
    }
    if (mode == kFdkClampWrap) {
        // `std::fmod` keeps the sign of value - low, so each side starts from the opposite end: in
        // [0, 10], 23 gives 0 + 3 and -3 gives 10 - 3 = 7. Equal bounds would make the divisor 0.
        return low == high ? low : (below ? high : low) + std::fmod(value - low, high - low);
    }
    return value;
}

// The pitch is negated, so a positive y gives a negative pitch; the roll is 0.
void _fdkVectorToRotation(WdRotation* out, float x, float y, float z) {
    *out = {-_sMath::atan2Angle(y, std::sqrt(x * x + z * z)), _sMath::atan2Angle(x, z), 0};
}

void _fdkGetFrameBufferUVParam(const TkTexture* texture, float* u, float* v, float x, float y) {
    const TkTexture::Size size = texture ? texture->surfaceSize(0) : TkTexture::Size{};
    float aspectX;
    float aspectY;
    TkScreen::GetAspect2D(&aspectX, &aspectY);
    *u = size.width > 0 ? x / size.width * aspectX : 0;
    *v = size.height > 0 ? y / size.height * aspectY : 0;
}
