#pragma once

#include "game/stage/area_slot.h"
#include "game/stage/event_module.h"

namespace _sSerial {
class _sTexture;
}

class HVZStageManager;

/// Null outside a stage.
inline HVZStageManager* g_pStageManager = nullptr;

/// Walks a stage's chain of areas: keeps those around the ride loaded in a ring, draws them, and
/// hands their events to the modules. A *ring offset* counts areas from the one that the ride is
/// in: 1 is the next, -1 the one behind.
class HVZStageManager {
public:
    static constexpr int32_t kRingSize = 8;
    /// The course by which the ride leaves a loop of areas.
    static constexpr int32_t kExitCourse = 1;

    /// Is `g_pStageManager` for as long as it lives.
    HVZStageManager();
    ~HVZStageManager();

    /// Call once, when the ride exists. False, with a console error and an empty ring, when there
    /// is no such stage or area.
    bool init(int32_t stage, int32_t startArea);
    /// Once a frame, after the ride has moved.
    void exec();
    /// Queues the scenery; once a frame, after `exec`.
    void put();
    /// The ride has run off the end of its course. False, changing nothing, when the area has no
    /// exit there.
    bool nextArea();

    // The ring.

    /// Never null, but the slot may be empty.
    AreaSlot* getStageAreaDataPtr(int32_t ringOffset);
    const AreaSlot* getStageAreaDataPtr(int32_t ringOffset) const;
    int32_t getRingIndex() const { return ringIndex_; }
    /// Null before `init`.
    const _sm_stage_data_tbl* getCurrentArea() const { return currentArea_; }
    /// The current area's index in the stage's list.
    int32_t getAreaIndex() const { return currentArea_ ? currentArea_->index : 0; }
    /// Null for an empty slot and beyond three areas away.
    const char* get_area_name(int32_t ringOffset) const;
    /// The unit matrix once that area is no longer loaded.
    const _sMatrix34& getOffsetMatrixByAreaID(AreaId id) const;
    static AreaList getStageDataTbl(int32_t stage) { return tbl_stage(stage); }
    /// -1 unless it is from 0 to 7.
    static int32_t getStageID(int32_t index);

    // Courses.

    /// Has the ride take that exit as soon as the current or the next area offers it.
    void course_change(int32_t course);
    /// Moves all loaded areas and the ride so that the current area lies at the world's origin, and
    /// the arrangement with them.
    void resetAreaData();

    // Events.

    /// Hands the row to each idle module of its name; false when one of them was busy.
    bool call_event(const SM_EVENT_DATA_TBL* row);
    /// Completes the step that the area's script is waiting for.
    void completeStep() { managerEvents_.complete(); }
    /// How many steps are under way.
    int32_t getStepCount() const { return stepCount_; }
    int32_t getHeldEventCount() const { return static_cast<int32_t>(waitList_.size()); }

    // Display.

    /// Draws `ahead` areas from the current one on, and `behind` areas before it; up to four each.
    void setDisp(int32_t ahead, int32_t behind, bool farModels, bool sky);
    bool showsFarModels() const { return farModels_; }
    bool showsSky() const { return sky_; }
    /// Stage 1 only: shows its first area again as a backdrop, in the frame of the area at that
    /// ring offset. `params` is x, y, z and the yaw in degrees; null keeps the last ones.
    void FakeBGDispBegin(int32_t ringOffset, const float* params);
    void FakeBGDispEnd();

    /// Set by the cut-scene player while a scene has the screen.
    bool cutScenePlaying = false;

private:
    friend class HVZEventModule;

    /// A row that waits for `countdown` completions, and then for its module to be idle.
    struct HVZWaitEventList {
        const SM_EVENT_DATA_TBL* row;
        int32_t countdown;
    };
    /// The stretch of the course that the ride covered in this frame.
    struct RouteWindow {
        float previousFrame = 0.0f;
        float frame = 0.0f;
        float previousPercent = 0.0f;
        float percent = 0.0f;
    };
    struct StandIn {
        _sSerial::_sTexture* texture = nullptr; ///< Null while there is nothing to stand in for.
        std::array<_sVector3d, 4> corners;
    };
    struct FakeBackground {
        _sTree tree;
        bool available = false;
        const AreaSlot* reference = nullptr; ///< Null while it is not shown.
        int32_t ringOffset = 0;
        _sVector3d offset;
        float yawDegrees = 0.0f;
    };
    static constexpr int32_t kNoCourse = -1;
    /// The ring holds this many areas from the current one on, and draws as many behind at most.
    static constexpr int32_t kReach = kRingSize / 2;

    AreaSlot& slot(int32_t ringOffset) { return *getStageAreaDataPtr(ringOffset); }
    bool& drawFlag(int32_t ringOffset);
    _sMatrix34 originMatrix() const;
    void setAreaTbl(AreaSlot& target, const _sm_stage_data_tbl& area);
    void enterArea(int32_t ringOffset, const _sm_stage_data_tbl& area, const _sMatrix34& matrix);
    void setAreaData();
    void setAreaDataBefore();
    void sendRideIntoArea();
    void readRouteWindow();
    void pollDisplayEvents();

    void check_course_change();
    void calcCourseChangeByNextArea();
    void pollCourseEvents();

    void init_tbl();
    void event_manager();
    void event_manager_next();
    int32_t collectReplies();
    void releaseHeldEvents(int32_t completions);
    bool fire(SM_EVENT_DATA_TBL& row);

    void LODInitSet(int32_t stage);
    void LODSet();
    StandIn makeStandIn(const std::optional<LodQuad>& quad, const _sMatrix34& matrix) const;
    static void drawStandIn(const StandIn& standIn);
    void FakeBGDispSet(int32_t stage);
    void FakeBGDisp();

    /// The first member, so that the manager's own modules find it.
    struct Registration {
        explicit Registration(HVZStageManager* manager) { g_pStageManager = manager; }
        ~Registration() { g_pStageManager = nullptr; }
    } registration_{this};

    acpLinkListManager modules_;
    HVZEventModule managerEvents_{event_module::kStageManager};
    HVZEventModule displayEvents_{event_module::kStageDisp};
    HVZEventModule courseEvents_{event_module::kStageCourseNext};
    /// By area index: this run's copies of the tables, in which the rows' states change.
    std::vector<std::vector<SM_EVENT_DATA_TBL>> eventTables_;
    std::vector<HVZWaitEventList> waitList_;
    int32_t stepCount_ = 0;
    RouteWindow window_;

    std::array<AreaSlot, kRingSize> ring_;
    int32_t ringIndex_ = 0;
    int32_t stage_ = 0;
    AreaList areas_ = nullptr;
    const _sm_stage_data_tbl* currentArea_ = nullptr;
    AreaId areaIdCounter_ = 0;

    int32_t courseOutOfCurrent_ = 0;
    int32_t courseOutOfNext_ = 0;
    int32_t pendingCourse_ = kNoCourse;
    int32_t areasUntilExit_ = 0;

    std::array<bool, kRingSize> drawFlags_{};
    bool farModels_ = false;
    bool sky_ = true;
    _sSerial::_sSceneDatabase* lodDatabase_ = nullptr;
    StandIn standInAhead_;
    StandIn standInBehind_;
    FakeBackground fakeBackground_;
};

/// From the current area's frame to the world; the unit matrix outside a stage.
const _sMatrix34& currentAreaMatrix();

/// Completes the step that the stage's script is waiting for, if there is a stage. The argument
/// only lets it serve as a callback.
void set_advance(void* unused = nullptr);
