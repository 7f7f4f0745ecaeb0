// The light sets. Each lists its lights, tone key, spot light, sun and air.
#include "game/render/light_params.h"

namespace {

/// A grey level, or red, green and blue.
struct Tint {
    // Not explicit, so that a bare number in the table can stand for a colour: 0.4f becomes (0.4,
    // 0.4, 0.4, 1). Making it explicit would stop the rows from compiling.
    constexpr Tint(float level) : Tint(level, level, level) {}
    // Takes a nested list such as {0.35f, 0.3f, 0.3f}. The inner braces are needed: without them
    // the three numbers would count as three tints of `Lights`, and the list would hold seven
    // values for five fields.
    constexpr Tint(float r, float g, float b) : color(r, g, b, 1) {}

    // The fourth component is 1 for every tint, black included: Tint(0) is (0, 0, 0, 1).
    _sVector4d color;
};

// The rows fill this by position, so the order of the fields is part of the table's format.
// Swapping two of them still compiles, but changes the light in each set where the two values
// differ. There is no second ambient tint, since `make` supplies that one.
struct Lights {
    Tint mainDiffuse, mainAmbient, mainSpecular, subDiffuse, subSpecular;
};

// The spot values that a row chooses for itself; `make` supplies the other three. The usual row is
// {1.234f, 1.01f, 20, 70}, and only KTP_ST3 sets depart from it.
struct Spot {
    float angleMul, angleMax, anglePow, lenSub;
};

// {80, 1, 10, 0} puts `north` at 80 and the clock at 10:00:00 on day 1 of month 7, because `make`
// fixes the month and the second. `north` may be negative: KTP_ST5_ACTION2_END uses -10.
struct Sun {
    float north;
    int32_t day, hour, minute;
};

// The air values that a row chooses; `mie` and `ray` are the same in all sets and stand in `make`.
// All five are plain floats given by position, so the compiler does not notice a swapped pair.
struct Air {
    float inS, out, ecc, sol, tur;
};

/// Adds what all sets have in common.
constexpr HVZ_LIGHT_PARAM make(Lights lights, float toneKey, Spot spot, Sun sun, Air air) {
    // The empty braces initialise the whole structure, so a field that is not assigned below holds
    // its default or zero instead of an indeterminate value.
    HVZ_LIGHT_PARAM set{};
    set.main_difcol = lights.mainDiffuse.color;
    set.main_ambcol = lights.mainAmbient.color;
    set.main_specol = lights.mainSpecular.color;
    set.sub_difcol = lights.subDiffuse.color;
    // Black in all sets, which leaves `main_ambcol` as the only ambient colour that a row can
    // change.
    set.sub_ambcol = Tint(0).color;
    set.sub_specol = lights.subSpecular.color;
    // This value and those of `spotAngleAdd`, `spotLenMul` and `spotLenPow` equal the defaults of
    // the same members in `acpShader`.
    set.toneRate = 0.018f;
    // Mostly 0.24; KTP_ST1_BOSS has 0.29 and the KTP_ST6 sets have 0.19. A key must be above 0,
    // because the tone pass takes the logarithm of the manager's `toneKey`.
    set.toneKey = toneKey;
    set.spotAngleAdd = 0.1f;
    set.spotAngleMul = spot.angleMul;
    set.spotAngleMax = spot.angleMax;
    set.spotAnglePow = spot.anglePow;
    set.spotLenSub = spot.lenSub;
    set.spotLenMul = 0.01f;
    set.spotLenPow = 2;
    // The names must follow the order in which `LSParam` declares them, or the list does not
    // compile. The date must be a real one, since `hvzLightScattering::setParam` ignores any
    // other.
    set.ls = {.north = sun.north,
              .month = 7,
              .day = sun.day,
              .hour = sun.hour,
              .minute = sun.minute,
              .second = 0,
              .mie = 0.002f,
              .inS = air.inS,
              .out = air.out,
              .ecc = air.ecc,
              .sol = air.sol,
              .ray = 5,
              .tur = air.tur,
              .mulColor = _sVector3d::one,
              .addColor = _sVector3d::one};
    return set;
}

} // namespace

// Nothing inside a row names its set; only its position does, so a row must be added, moved or
// removed together with its name in the list of sets. Too many rows fail to compile, but too few
// leave empty sets at the end without an error. In KTP_ST5_OPENING, for example, the main diffuse
// light is white, the ambient light is (0.35, 0.3, 0.3), the key is 0.24 and the time is 17:30.
// `constinit` has the table built at compile time, so constructors of other globals can already
// read it.
constinit const std::array<HVZ_LIGHT_PARAM, kLightSetCount> ktp = {
    // KTP_ST1_OPENING_A
    make({1, 0.4f, 1, 0.6f, 0.4f}, 0.24f, {1.234f, 1.01f, 20, 70}, {80, 1, 10, 0},
         {0.64f, 0.037f, 0.94f, 0.04f, 2.1f}),
    // KTP_ST1_GAME_START
    make({1, 0.4f, 1, 0.6f, 0.4f}, 0.24f, {1.234f, 1.01f, 20, 70}, {10, 1, 10, 0},
         {0.64f, 0.037f, 0.94f, 0.04f, 2.1f}),
    // KTP_ST1_ACTION1_A
    make({1, 0.4f, 1, 0.6f, 0.4f}, 0.24f, {1.234f, 1.01f, 20, 70}, {224, 1, 10, 0},
         {0.64f, 0.037f, 0.94f, 0.04f, 2.1f}),
    // KTP_ST1_ACTION1_END
    make({1, 0.4f, 1, 0.6f, 0.4f}, 0.24f, {1.234f, 1.01f, 20, 70}, {10, 1, 10, 0},
         {0.64f, 0.03f, 0.94f, 0.04f, 2.1f}),
    // KTP_ST1_ACTION2_A
    make({1, 0.4f, 1, 0.6f, 0.4f}, 0.24f, {1.234f, 1.01f, 20, 70}, {200, 1, 10, 0},
         {0.64f, 0.03f, 0.94f, 0.04f, 2.1f}),
    // KTP_ST1_BOSS
    make({1, 0.4f, 1, 0.6f, 0.4f}, 0.29f, {1.234f, 1.01f, 20, 70}, {200, 1, 10, 0},
         {0.64f, 0.04f, 0.94f, 0.04f, 2.1f}),
    // KTP_ST1_ACTION3_A
    make({1, 0.4f, 1, 0.6f, 0.4f}, 0.24f, {1.234f, 1.01f, 20, 70}, {274, 1, 10, 0},
         {0.64f, 0.035f, 0.94f, 0.04f, 2.1f}),
    // KTP_ST1_ACTION3_CD
    make({1, 0.4f, 1, 0.6f, 0.4f}, 0.24f, {1.234f, 1.01f, 20, 70}, {0, 1, 11, 0},
         {0.64f, 0.035f, 0.94f, 0.04f, 2.1f}),
    // KTP_ST1_MAP_SELECT
    make({1, 0.4f, 1, 0.6f, 0.4f}, 0.24f, {1.234f, 1.01f, 20, 70}, {200, 1, 11, 0},
         {0.64f, 0.03f, 0.94f, 0.04f, 2.1f}),
    // KTP_ST2_OPENING
    make({1, 0.4f, 1, 0.6f, 0.4f}, 0.24f, {1.234f, 1.01f, 20, 70}, {140, 1, 12, 0},
         {0.64f, 0.04f, 0.94f, 0.04f, 2.1f}),
    // KTP_ST2_GAME_START
    make({1, 0.4f, 1, 0.6f, 0.4f}, 0.24f, {1.234f, 1.01f, 20, 70}, {196, 1, 15, 0},
         {0.64f, 0.036f, 0.94f, 0.034f, 2.1f}),
    // KTP_ST2_ACTION1_JK
    make({1, 0.4f, 1, 0.6f, 0.4f}, 0.24f, {1.234f, 1.01f, 20, 70}, {356, 1, 15, 0},
         {0.64f, 0.03f, 0.94f, 0.03f, 2.1f}),
    // KTP_ST2_ON_THE_DECK
    make({1, 0.4f, 1, 0.6f, 0.4f}, 0.24f, {1.234f, 1.01f, 20, 70}, {326, 1, 15, 0},
         {0.64f, 0.03f, 0.94f, 0.03f, 2.1f}),
    // KTP_ST2_GAME_RESTART
    make({1, 0.4f, 1, 0.6f, 0.4f}, 0.24f, {1.234f, 1.01f, 20, 70}, {156, 1, 15, 0},
         {0.64f, 0.03f, 0.94f, 0.036f, 2.1f}),
    // KTP_ST3_OPENING
    make({0.3f, 0.1f, 0.3f, 0.4f, 0.1f}, 0.24f, {1.23f, 1.01f, 15, 100}, {210, 1, 17, 0},
         {0.44f, 0.03f, 0.94f, 0.03f, 1.3f}),
    // KTP_ST3_GAME_START
    make({0.7f, 0.2f, 0.5f, 0.2f, 0.1f}, 0.24f, {1.234f, 1.01f, 20, 120}, {210, 1, 17, 0},
         {0.44f, 0.03f, 0.94f, 0.03f, 1.3f}),
    // KTP_ST3_IN_ROOM_B
    make({0.7f, 0.2f, 0.5f, 0.2f, 0.1f}, 0.24f, {1.25f, 1.01f, 20, 80}, {210, 1, 17, 0},
         {0.44f, 0.03f, 0.94f, 0.03f, 1.3f}),
    // KTP_ST3_ACTION1_END
    make({0.7f, 0.2f, 0.5f, 0, 0}, 0.24f, {1.234f, 0.98f, 20, 160}, {0, 1, 17, 0},
         {0.44f, 0.03f, 0.94f, 0.03f, 1.3f}),
    // KTP_ST3_VALLEY
    make({0.3f, 0.3f, 0.6f, 0.4f, 0.1f}, 0.24f, {1.234f, 1.01f, 20, 140}, {132, 1, 14, 0},
         {0.44f, 0.037f, 0.94f, 0.036f, 2.1f}),
    // KTP_ST3_VALLEY_END
    make({1, 0.4f, 1, 0.4f, 0.1f}, 0.24f, {1.214f, 1.01f, 20, 140}, {132, 1, 14, 0},
         {0.44f, 0.037f, 0.94f, 0.036f, 2.1f}),
    // KTP_ST3_ACTION3_A
    make({1, 0.4f, 1, 0.4f, 0.1f}, 0.24f, {1.234f, 1.01f, 20, 70}, {180, 1, 14, 0},
         {0.44f, 0.037f, 0.94f, 0.036f, 2.1f}),
    // KTP_ST3_ACTION3_END
    make({1, 0.4f, 1, 0.4f, 0.1f}, 0.24f, {1.234f, 1.01f, 20, 70}, {220, 1, 14, 0},
         {0.44f, 0.035f, 0.94f, 0.036f, 2.1f}),
    // KTP_ST3_HELI
    make({1, 0.4f, 1, 0.4f, 0.1f}, 0.24f, {1.234f, 1.01f, 20, 70}, {170, 1, 14, 0},
         {0.44f, 0.03f, 0.94f, 0.036f, 2.1f}),
    // KTP_ST3_HELI_END
    make({1, 0.4f, 1, 0.4f, 0.1f}, 0.24f, {1.234f, 1.01f, 20, 70}, {190, 1, 14, 0},
         {0.44f, 0.03f, 0.998f, 0.036f, 2.1f}),
    // KTP_ST3_ENDING_A
    make({1, 0.4f, 1, 0.4f, 0.1f}, 0.24f, {1.234f, 1.01f, 20, 70}, {260, 1, 14, 0},
         {0.44f, 0.03f, 0.94f, 0.036f, 2.1f}),
    // KTP_ST3_ENDING_B
    make({1, 0.4f, 1, 0.4f, 0.1f}, 0.24f, {1.234f, 1.01f, 20, 70}, {0, 1, 14, 0},
         {0.44f, 0.03f, 0.94f, 0.036f, 2.1f}),
    // KTP_ST3_ENDING_C
    make({1, 0.4f, 1, 0.4f, 0.1f}, 0.24f, {1.234f, 1.01f, 20, 70}, {280, 1, 15, 0},
         {0.44f, 0.04f, 0.94f, 0.04f, 2.1f}),
    // KTP_ST5_OPENING
    make({1, {0.35f, 0.3f, 0.3f}, 1, 0.6f, 0.4f}, 0.24f, {1.234f, 1.01f, 20, 70}, {0, 1, 17, 30},
         {0.44f, 0.04f, 0.94f, 0.03f, 2.1f}),
    // KTP_ST5_GAME_START
    make({1, {0.35f, 0.3f, 0.3f}, 1, 0.6f, 0.4f}, 0.24f, {1.234f, 1.01f, 20, 70}, {0, 1, 17, 30},
         {0.44f, 0.04f, 0.2f, 0.03f, 2.1f}),
    // KTP_ST5_ACTION1_END
    make({1, {0.35f, 0.3f, 0.3f}, 1, 0.6f, 0.4f}, 0.24f, {1.234f, 1.01f, 20, 70}, {20, 1, 17, 30},
         {0.44f, 0.04f, 0.94f, 0.03f, 2.1f}),
    // KTP_ST5_ACTION2
    make({1, {0.35f, 0.3f, 0.3f}, 1, 0.6f, 0.4f}, 0.24f, {1.234f, 1.01f, 20, 70}, {290, 1, 17, 30},
         {0.44f, 0.04f, 0.94f, 0.03f, 2.1f}),
    // KTP_ST5_ZOU_HOUSE
    make({1, {0.35f, 0.3f, 0.3f}, 1, 0.6f, 0.4f}, 0.24f, {1.234f, 1.01f, 20, 70}, {200, 1, 17, 30},
         {0.44f, 0.04f, 0.94f, 0.03f, 2.1f}),
    // KTP_ST5_ACTION2_B
    make({0.8f, {0.45f, 0.4f, 0.4f}, 0.8f, 0.4f, 0.4f}, 0.24f, {1.234f, 1.01f, 20, 70},
         {50, 1, 17, 30}, {0.44f, 0.04f, 0.94f, 0.03f, 2.1f}),
    // KTP_ST5_ACTION2_END
    make({0.8f, {0.45f, 0.4f, 0.4f}, 0.8f, 0.4f, 0.4f}, 0.24f, {1.234f, 1.01f, 20, 70},
         {-10, 1, 17, 30}, {0.44f, 0.04f, 0, 0.03f, 2.1f}),
    // KTP_ST5_HELIPORT
    make({0.4f, {0.1f, 0.12f, 0.15f}, 0.2f, 0.1f, 0}, 0.24f, {1.234f, 1.01f, 20, 70},
         {10, 1, 11, 30}, {0.44f, 0.02f, 0.94f, 0.01f, 2.1f}),
    // KTP_ST5_HELIPORT_END
    make({{0.8f, 0.8f, 0.9f}, {0.2f, 0.22f, 0.25f}, 0.2f, 0, 0}, 0.24f, {1.234f, 1.01f, 20, 70},
         {0, 1, 11, 30}, {0.44f, 0.02f, 0, 0.01f, 2.1f}),
    // KTP_ST5_ENDING_E1
    make({0.1f, {0.1f, 0.12f, 0.2f}, 0.2f, 0.3f, 0}, 0.24f, {1.234f, 1.01f, 20, 70},
         {70, 1, 10, 40}, {0.44f, 0.02f, 0.94f, 0.01f, 2.1f}),
    // KTP_ST5_ENDING_E2
    make({1, {0.1f, 0.12f, 0.15f}, 0.2f, 0.4f, 0}, 0.24f, {1.234f, 1.01f, 20, 70}, {70, 1, 11, 30},
         {0.44f, 0.03f, 0.94f, 0.02f, 2.1f}),
    // KTP_ST5_ENDING_F
    make({1, {0.3f, 0.32f, 0.35f}, 0.2f, 0.4f, 0}, 0.24f, {1.234f, 1.01f, 20, 70}, {70, 1, 11, 30},
         {0.44f, 0.02f, 0.94f, 0.01f, 2.1f}),
    // KTP_ST6_OPENING_A
    make({0.8f, {0.36f, 0.3f, 0.33f}, 1, 0.7f, 0.4f}, 0.19f, {1.234f, 1.01f, 20, 70}, {0, 2, 6, 30},
         {0.44f, 0.03f, 0.94f, 0.03f, 1.1f}),
    // KTP_ST6_ACTION_RES
    make({0.8f, {0.36f, 0.3f, 0.33f}, 1, 0.7f, 0.4f}, 0.19f, {1.234f, 1.01f, 20, 70},
         {220, 2, 6, 30}, {0.44f, 0.03f, 0.94f, 0.03f, 1.1f}),
    // KTP_ST6_ENDING_A
    make({0.8f, {0.36f, 0.3f, 0.33f}, 1, 0.7f, 0.4f}, 0.19f, {1.234f, 1.01f, 20, 70}, {0, 2, 6, 30},
         {0.44f, 0.03f, 0.94f, 0.03f, 1.1f}),
};

// Turns one name into a string followed by a comma. Without the comma, neighbouring literals would
// merge into a single string.
#define HVZ_LIGHT_SET_NAME(name) #name,
// The closing null lets a loop over the names stop without knowing their number. It needs no comma
// before it, since each name brings its own.
const char* const light_param_name[] = {HVZ_LIGHT_SETS(HVZ_LIGHT_SET_NAME) nullptr};
