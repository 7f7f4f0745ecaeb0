#pragma once

#include "game/core/task.h"
#include "game/stage/area_slot.h"
#include "game/stage/enemy_arrange.h"

#include <list>

namespace _sSerial {
class _sBone;
}

enum ArrangeType : int32_t { kArrangeNormal, kArrangeObject, kArrangeTypeCount };
inline constexpr const char* strArrangeElemTypes[kArrangeTypeCount] = {"__normal__", "__ssp__"};

/// A point of the current stage.
struct HVZArrangeArrayElemEnecon {
    const _sSerial::_sBone* bone;
    ArrangeType type;
};

/// A point of one of the areas around the ride.
struct HVZArrangeArrayElem {
    const HVZArrangeArrayElemEnecon* entry = nullptr;
    AreaId areaId = 0;
    float distance = 0.0f; ///< From the game camera.
    // Its rank by that distance, among its type and among all.
    int32_t typeIndex = -1;
    int32_t orderIndex = -1;
    TaskHandle object = kNoTask; ///< The placed object that was made from it.
};

/// The ring's slot for an `ArrangeArea`. There must be a stage manager.
const AreaSlot& areaSlotOf(int32_t area);

class TEnemyArrange;

inline TEnemyArrange* g_pEnemyArrange = nullptr;

/// Keeps the points of the three areas around the ride, nearest to the camera first.
class TEnemyArrange : public _acpTask<TEnemyArrange> {
public:
    /// How the active points follow the stage manager's ring.
    enum class Update { Rebuild, Advance, ReplaceNext, AsNeeded, Nothing };

    TEnemyArrange();
    ~TEnemyArrange() override;

    /// Collects the points of stage `s_iStageNo`.
    void makeList();
    /// Answers what it has done.
    Update makeActiveList(Update update);
    /// The same areas have new ids: its points take them on.
    void renumberAreas();
    void calc();

    /// Visits the first `wanted` points that match, and counts them, or all unless it is to stop.
    int32_t processBonesByNameFromList(const char* pattern, int32_t wanted,
                                       ArrangeCallback callback, void* user, float maxDistance,
                                       bool stopWhenEnough, int32_t area);
    int32_t getMatrix(_sMatrix34* out, const char* key, int32_t count, float maxDistance);
    float getDistanceToNearestPosition() const;

    static inline int32_t s_iStageNo = -1;
    /// An area was entered before there was an arrangement.
    static inline bool s_bChangeInit = false;

private:
    /// Nearer first; the sort keeps the order of points at the same distance.
    static bool SDistanceLess(const HVZArrangeArrayElem& a, const HVZArrangeArrayElem& b);
    void collectPoints(int32_t stage);
    Update neededUpdate() const;
    void addArea(ArrangeArea area);
    void removeArea(ArrangeArea area);
    void measureDistances();

    std::vector<HVZArrangeArrayElemEnecon> entries_;
    std::list<HVZArrangeArrayElem> active_;
    std::array<AreaId, kAreaAny> areaIds_ = {kNoAreaId, kNoAreaId, kNoAreaId};
};
