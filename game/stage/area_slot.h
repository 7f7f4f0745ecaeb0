#pragma once

#include "engine/render/scene/tree.h"
#include "game/stage/area.h"

#include <memory>

class HVZCollisionLandModule;

/// Tells apart all areas that one stage manager has loaded, also two visits to the same.
using AreaId = uint32_t;
inline constexpr AreaId kNoAreaId = ~AreaId{0};

/// A place in the stage manager's ring: one area, loaded and put into the world.
struct AreaSlot {
    static constexpr int32_t kMaxTrees = 16;

    AreaSlot();
    ~AreaSlot();

    /// Moves the scenery, and with it the land.
    void place(const _sMatrix34& matrix);
    /// Queues the scenery, if the slot holds an area.
    void addScene() const;

    std::array<_sTree, kMaxTrees> trees;
    int32_t treeCount = 0;
    const _sm_stage_data_tbl* area = nullptr; ///< Null while the slot is empty.
    _sMatrix34 offsetMatrix;                  ///< From the area's frame to the world.
    std::unique_ptr<HVZCollisionLandModule> land;
    AreaId areaId = 0;
};
