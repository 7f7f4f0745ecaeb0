#pragma once

#include "engine/math/vector3.h"
#include "game/core/task.h"
#include "game/enemy/model_pattern.h"
#include "game/sound/cues.h"

#include <array>
#include <vector>

class TEnemyHorsefly;
class TEnemyHorseflyGroup;

/// The one horsefly swarm of a stage. The first fly makes it, and it ends in the first frame that
/// finds neither flies nor groups. It lists them, plays the sound of the flies that belong to no
/// group, may turn the automatic camera toward the ally's jeep, records where the camera has been,
/// and owns the batch in which all flies are drawn.
///
/// Every frame runs in this order: the Tail (which draws the batch), the manager, the groups from
/// the newest to the oldest, then the flies. The flies drawn are those that were added in the draw
/// pass of the frame before.
class TEnemyHorseflyGroupManager : public _acpTask<TEnemyHorseflyGroupManager> {
public:
    static constexpr int32_t kTraceSlots = 120;
    /// The ring never counts its last slot.
    static constexpr int32_t kMostTraceSamples = kTraceSlots - 1;
    static constexpr int32_t kPatternCount = 4;
    static constexpr uint32_t kBatchCapacity = 128;
    static constexpr int32_t kNotFound = -1;
    /// Camera target mode: follow the ally's jeep.
    static constexpr int32_t kCamTargetVehicle = 1;

    static inline TEnemyHorseflyGroupManager* s_pEnemyHorseflyGroupManager = nullptr;
    /// Set by the stage to send the swarm away; a new manager clears it.
    static inline bool s_bFlyAway = false;
    static inline _sVector3d s_vecFlyAway = _sVector3d::unitPY;

    TEnemyHorseflyGroupManager();
    ~TEnemyHorseflyGroupManager() override;

    void calc();
    void draw();

    void initCamTarget();
    void setCamTarget(bool on, int32_t mode, float radius, int32_t type, int32_t priority);
    void setCamTargetVector(float x, float y, float z) { camOffset_ = {x, y, z}; }
    void calcCamTarget();

    void initTrace();
    /// Records the camera's position of this frame.
    void updateTrace();
    /// Of the samples whose age (0 for the latest) lies in the window, the one nearest to `from`;
    /// a window of `center` -1 covers them all, any other runs from `center` - `halfWidth` to
    /// `center` + `halfWidth`. Writes the sample, or with `position` false the camera's motion in
    /// the frame that led to it, and answers its age; `kNotFound`, leaving `out`, for an empty one.
    int32_t getNearestTracePosAndSpd(_sVector3d* out, const _sVector3d& from, int32_t center,
                                     int32_t halfWidth, bool position) const;
    int32_t getNearestTracePos(_sVector3d* out, const _sVector3d& from, int32_t center,
                               int32_t halfWidth) const {
        return getNearestTracePosAndSpd(out, from, center, halfWidth, true);
    }
    int32_t getNearestTraceSpd(_sVector3d* out, const _sVector3d& from, int32_t center,
                               int32_t halfWidth) const {
        return getNearestTracePosAndSpd(out, from, center, halfWidth, false);
    }
    int32_t getTraceCount() const { return traceCount_; }
    int32_t getTraceWriteIndex() const { return traceWrite_; }
    /// Age 0 is the latest.
    const _sVector3d& getTraceSample(int32_t age) const;

    /// The sound of the flies without a group, at their centre.
    void soundOn(const _sVector3d& position);
    void soundOff();
    bool hasSound() const { return swarmSound_ > kNoSound; }

    void addGroup(TEnemyHorseflyGroup* group);
    void delGroup(TEnemyHorseflyGroup* group);
    void addFly(TEnemyHorsefly* fly);
    void delFly(TEnemyHorsefly* fly);
    /// The newest first.
    const std::vector<TEnemyHorseflyGroup*>& getGroups() const { return groups_; }
    const std::vector<TEnemyHorsefly*>& getFlies() const { return flies_; }

    /// What a new fly runs behind: the oldest group, or the manager while there is none; null
    /// without a manager.
    static _sTask* getLastGroupPtr();

    HVZModelPtnInst& batch() { return batch_; }

private:
    std::vector<TEnemyHorseflyGroup*> groups_;
    std::vector<TEnemyHorsefly*> flies_;
    SoundHandle swarmSound_ = kNoSound;
    HVZModelPtnInst batch_;
    bool camOn_ = false;
    int32_t camMode_ = 0;
    int32_t camPriority_ = 0;
    _sVector3d camOffset_;
    float camRadius_ = 0;
    int32_t camType_ = 0;
    std::array<_sVector3d, kTraceSlots> trace_{};
    int32_t traceWrite_ = 0;
    int32_t traceCount_ = 0;
};

/// Draws the swarm's batch before the manager empties it for the next frame, and ends once the
/// manager has gone.
class TEnemyHorseflyGroupManagerTail : public _acpTask<TEnemyHorseflyGroupManagerTail> {
public:
    explicit TEnemyHorseflyGroupManagerTail(TaskHandle manager);
    void draw();

private:
    TaskHandle manager_;
};

/// Makes the manager unless there is one.
void new_EnemyHorseflyGroupManager();
/// Whether any group is at work; the stage waits for the horseflies while one is.
bool EnemyHorseflyIsGroupExist();
