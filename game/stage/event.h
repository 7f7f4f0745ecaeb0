#pragma once

#include <array>
#include <cstdint>

/// What an event asks of its module, and what a module replies.
enum EventKind : int32_t {
    kEventNormal = 1,
    kEventSecond = 2, ///< These three mean what their module says.
    kEventThird = 3,
    kEventFourth = 4,
    kEventEnd = 5,       ///< Closes a table.
    kEventCountUp = 6,   ///< One more step is under way.
    kEventCountDown = 7, ///< A step is complete.
    kEventIdle = 8,
};

/// Some hold the bits of a float.
using EventParameters = std::array<int32_t, 8>;

enum EventWait : int32_t {
    kEventConsumed = -1, ///< Only as a state.
    kEventOnce = 0,
    kEventRepeat = 1,
    kEventAfterSteps = 2, ///< Once, but not before the steps then under way are complete.
};

/// One row of an area's event table.
struct SM_EVENT_DATA_TBL {
    static constexpr float kNoTrigger = -1.0f;

    int32_t state = kEventConsumed;
    int32_t waitMode = kEventConsumed;
    float triggerFrame = kNoTrigger;   ///< Of the area's course.
    float triggerPercent = kNoTrigger; ///< Of that course's length.
    const char* name = nullptr;        ///< Of the module; null for a row that only counts.
    EventParameters parameters{};
    int32_t kind = kEventEnd;
};

/// The names of the event modules.
namespace event_module {
inline constexpr const char* kActionSequence = "hvzActionSequence";
inline constexpr const char* kActionSequenceWatch = "hvzActionSequenceWatch";
inline constexpr const char* kAutoCamera = "hvzAutoCamera";
inline constexpr const char* kCourseChange = "hvzCourseChange";
inline constexpr const char* kDirectionFandrell = "hvzDirectionFandrell";
inline constexpr const char* kDirectionSound = "hvzDirectionSound";
inline constexpr const char* kDirectionStage = "hvzDirectionStage";
inline constexpr const char* kEnemySetup = "hvzEnemySetup";
inline constexpr const char* kEnemySetupCom0 = "hvzEnemySetupCom0";
inline constexpr const char* kEnemySetupCom1 = "hvzEnemySetupCom1";
inline constexpr const char* kEnemySetupSub = "hvzEnemySetupSub";
inline constexpr const char* kEnemyWatch = "hvzEnemyWatch";
inline constexpr const char* kFDScene = "hvzFDScene";
inline constexpr const char* kFDSceneWatch = "hvzFDSceneWatch";
inline constexpr const char* kLoadCheck = "hvzLoadCheck";
inline constexpr const char* kLoadRequest = "hvzLoadRequest";
inline constexpr const char* kObj = "hvzObj";
inline constexpr const char* kOso = "hvzOso";
inline constexpr const char* kShader = "hvzShader";
inline constexpr const char* kShaderLS = "hvzShaderLS";
inline constexpr const char* kSound = "hvzSound";
inline constexpr const char* kStageCourseNext = "hvzStageCourseNext";
inline constexpr const char* kStageDisp = "hvzStageDisp";
inline constexpr const char* kStageManager = "hvzStageManager";
inline constexpr const char* kStageRatio = "hvzStageRatio";
inline constexpr const char* kVehicle = "hvzVehicle";
inline constexpr const char* kVehicleSound = "hvzVehicleSound";
inline constexpr const char* kVehicleType = "hvzVehicleType";
} // namespace event_module

/// The kinds of event that "hvzStageCourseNext" takes.
namespace course_event {
/// Leave the loop once no enemy is alive, or after p0 areas; then complete a step.
inline constexpr int32_t kKindCountAreas = kEventNormal;
inline constexpr int32_t kKindRebase = kEventThird;
} // namespace course_event
