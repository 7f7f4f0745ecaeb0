#pragma once

#include "engine/math/matrix34.h"
#include "game/stage/event.h"

#include <optional>
#include <string>
#include <vector>

/// A picture that stands in for scenery which is too far away to be drawn.
struct LodQuad {
    std::array<_sVector3d, 4> corners; ///< Top left, bottom left, top right, bottom right.
    std::string texture;               ///< In the stage's level-of-detail database.
};

/// One stretch of a stage: its scenery, its land, its events and the ways out of it.
struct _sm_stage_data_tbl {
    static constexpr int32_t kCourseCount = 4;

    struct Course {
        /// The ride's path through the area. Its first node is where the next area's origin lies.
        std::string splineFile;
        const _sm_stage_data_tbl* next = nullptr; ///< Null when there is no such exit.
    };

    /// From the frame of the area beyond that exit to this area's. It only turns and moves, and is
    /// the unit matrix when the course's file gives none.
    _sMatrix34 joint(int32_t course) const;

    std::string sceneFile;
    std::string partName; ///< Is in the names of the area's skeletons, and is the area's own name.
    bool castsShadows = false;
    std::string landFile;
    std::vector<SM_EVENT_DATA_TBL> events;
    std::array<Course, kCourseCount> courses;
    std::optional<LodQuad> exitQuad;  ///< In the frame of the area that follows.
    std::optional<LodQuad> entryQuad; ///< In the area's own frame.
    int32_t index = 0;                ///< In the stage's area list.
};

/// A stage's areas, ended by a null pointer.
using AreaList = const _sm_stage_data_tbl* const*;

inline constexpr int32_t kStageTableSize = 9;
inline constexpr int32_t kMaxAreasPerStage = 30;

/// The area list of a stage from 0 to 8; an empty list for any other number.
AreaList tbl_stage(int32_t stage);
