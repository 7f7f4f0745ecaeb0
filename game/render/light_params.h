#pragma once

#include "game/render/light_manager.h"
#include "game/render/scattering_param.h"
#include "game/stage/stages/stage3/cave_areas.h"

#include <array>
#include <cstdint>

/// Calls `X(NAME)` for each light set, in the order of their numbers.
#define HVZ_LIGHT_SETS(X)                                                                          \
    X(KTP_ST1_OPENING_A)                                                                           \
    X(KTP_ST1_GAME_START)                                                                          \
    X(KTP_ST1_ACTION1_A)                                                                           \
    X(KTP_ST1_ACTION1_END)                                                                         \
    X(KTP_ST1_ACTION2_A)                                                                           \
    X(KTP_ST1_BOSS)                                                                                \
    X(KTP_ST1_ACTION3_A)                                                                           \
    X(KTP_ST1_ACTION3_CD)                                                                          \
    X(KTP_ST1_MAP_SELECT)                                                                          \
    X(KTP_ST2_OPENING)                                                                             \
    X(KTP_ST2_GAME_START)                                                                          \
    X(KTP_ST2_ACTION1_JK)                                                                          \
    X(KTP_ST2_ON_THE_DECK)                                                                         \
    X(KTP_ST2_GAME_RESTART)                                                                        \
    X(KTP_ST3_OPENING)                                                                             \
    X(KTP_ST3_GAME_START)                                                                          \
    X(KTP_ST3_IN_ROOM_B)                                                                           \
    X(KTP_ST3_ACTION1_END)                                                                         \
    X(KTP_ST3_VALLEY)                                                                              \
    X(KTP_ST3_VALLEY_END)                                                                          \
    X(KTP_ST3_ACTION3_A)                                                                           \
    X(KTP_ST3_ACTION3_END)                                                                         \
    X(KTP_ST3_HELI)                                                                                \
    X(KTP_ST3_HELI_END)                                                                            \
    X(KTP_ST3_ENDING_A)                                                                            \
    X(KTP_ST3_ENDING_B)                                                                            \
    X(KTP_ST3_ENDING_C)                                                                            \
    X(KTP_ST5_OPENING)                                                                             \
    X(KTP_ST5_GAME_START)                                                                          \
    X(KTP_ST5_ACTION1_END)                                                                         \
    X(KTP_ST5_ACTION2)                                                                             \
    X(KTP_ST5_ZOU_HOUSE)                                                                           \
    X(KTP_ST5_ACTION2_B)                                                                           \
    X(KTP_ST5_ACTION2_END)                                                                         \
    X(KTP_ST5_HELIPORT)                                                                            \
    X(KTP_ST5_HELIPORT_END)                                                                        \
    X(KTP_ST5_ENDING_E1)                                                                           \
    X(KTP_ST5_ENDING_E2)                                                                           \
    X(KTP_ST5_ENDING_F)                                                                            \
    X(KTP_ST6_OPENING_A)                                                                           \
    X(KTP_ST6_ACTION_RES)                                                                          \
    X(KTP_ST6_ENDING_A)

#define HVZ_LIGHT_SET_NUMBER(name) name,
enum LightSet : int32_t { HVZ_LIGHT_SETS(HVZ_LIGHT_SET_NUMBER) kLightSetCount };
#undef HVZ_LIGHT_SET_NUMBER

// The sets of the demonstrations of stages 1, 2 and 3, and of the name entry.
inline constexpr LightSet gAdvGame1LightParamID = KTP_ST1_GAME_START;
inline constexpr LightSet gAdvGame2LightParamID = KTP_ST2_GAME_RESTART;
inline constexpr LightSet gAdvGame3LightParamID = KTP_ST3_ACTION1_END;
inline constexpr LightSet gNameEnteyLightParamID = KTP_ST6_OPENING_A;

/// The cave of stage 3 ends with this area; the valley and the rim follow it.
inline constexpr auto kLastCaveArea = int32_t(cave::kCaveExitArea);
/// The set of an attract demonstration: its stage's own, wherever in the stage it starts.
LightSet demonstrationLightsOf(int32_t stage);

/// Everything that sets the look of a scene's lighting.
struct HVZ_LIGHT_PARAM : LightColors {
    float toneRate;
    float toneKey;
    float spotAngleAdd;
    float spotAngleMul;
    float spotAngleMax;
    float spotAnglePow;
    float spotLenSub;
    float spotLenMul;
    float spotLenPow;
    LSParam ls;
};

extern const std::array<HVZ_LIGHT_PARAM, kLightSetCount> ktp;
/// Ends with a null entry.
extern const char* const light_param_name[kLightSetCount + 1];

/// Applies a set at once, to those managers that exist. With `wflg` its north is the world's;
/// without, it turns with the area that the stage is in. Always true.
bool setLightParams(const HVZ_LIGHT_PARAM& param, bool wflg);
/// False, and nothing changes, when `index` is no LightSet.
bool setLightParams(int32_t index, bool wflg);
