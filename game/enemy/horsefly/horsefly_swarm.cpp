/*
 * Keeps the lists of flies and groups and does the work they share each frame. The constructor
 * publishes the manager in a static pointer that groups, stage orders and the Tail look up, and
 * the destructor withdraws it. calc places the sound of the free flies, aims the camera and
 * records its position in a ring, which getNearestTracePosAndSpd searches by age. Drawing is
 * split: the Tail draws the batch, then the manager's draw empties it.
 */
#include "game/enemy/horsefly/horsefly_swarm.h"

#include "game/enemy/enemy_view.h"
#include "game/enemy/horsefly/horsefly.h"
#include "game/enemy/horsefly/horsefly_group.h"
#include "game/object/ally/vehicle_ally.h"
#include "game/player/camera/auto_camera.h"
#include "game/sound/sound_files.h"
#include "game/sound/voices.h"
#include "game/stage/bank_manager.h"

#include <algorithm>
#include <limits>

using Manager = TEnemyHorseflyGroupManager;

namespace {

constexpr float kDefaultCamRadius = 10;
constexpr int32_t kDefaultCamType = 1;
constexpr int32_t kDefaultCamPriority = 3;

template <class T>
void insertAtFront(std::vector<T*>& list, T* entry) {
    list.insert(list.begin(), entry);
}

} // namespace

Manager::TEnemyHorseflyGroupManager() : _acpTask(kLINK_FRONT) {
    attachCalcAndDraw();
    s_vecFlyAway = _sVector3d::unitPY;
    s_pEnemyHorseflyGroupManager = this;
    s_bFlyAway = false;
    test_request_aix(hvzSoundGetAIXFileName(kMultiTrackSwarm));
    initCamTarget();
    initTrace();
    batch_.init(bankScene(TEnemyHorsefly::kModel), 0, kPatternCount, kBatchCapacity);
    // Made last and linked at the front as well, so it runs ahead of the manager and draws the
    // batch before it is emptied.
    new TEnemyHorseflyGroupManagerTail(getTaskId());
}

Manager::~TEnemyHorseflyGroupManager() {
    soundOff();
    // Leaves the pointer alone if another manager has already taken it.
    if (s_pEnemyHorseflyGroupManager == this)
        s_pEnemyHorseflyGroupManager = nullptr;
}

void Manager::calc() {
    if (flies_.empty()) {
        soundOff();
        // Groups that have started keep the manager alive until they leave. One that is still
        // waiting is not in the list; it finds no swarm at its next count and ends itself.
        if (groups_.empty())
            terminate();
        return;
    }
    _sVector3d sum;
    int32_t free = 0;
    for (const TEnemyHorsefly* fly : flies_) {
        if (!fly->getGroupPtr()) {
            sum += fly->getPos();
            ++free;
        }
    }
    // Flies in a group are left out, as each group plays a sound of its own. The count also guards
    // the division.
    if (free > 0)
        soundOn(sum / float(free));
    else
        soundOff();
    calcCamTarget();
    updateTrace();
}

void Manager::draw() {
    batch_.clearInstance();
}

void Manager::initCamTarget() {
    setCamTarget(false, 0, kDefaultCamRadius, kDefaultCamType, kDefaultCamPriority);
    camOffset_ = {};
}

void Manager::setCamTarget(bool on, int32_t mode, float radius, int32_t type, int32_t priority) {
    camOn_ = on;
    camMode_ = mode;
    camRadius_ = radius;
    camType_ = type;
    camPriority_ = priority;
}

void Manager::calcCamTarget() {
    // Any other mode sets no target, even when switched on.
    if (camOn_ && camMode_ == kCamTargetVehicle)
        hvzSetAutoCamTarget(TVehicleAlly::getVecPos() + camOffset_, camRadius_, camType_,
                            camPriority_);
}

void Manager::initTrace() {
    // The slots keep their old positions; a count of 0 is what hides them from the search.
    traceWrite_ = traceCount_ = 0;
}

void Manager::updateTrace() {
    trace_[traceWrite_] = gEnemyManager_getCamPos();
    traceWrite_ = (traceWrite_ + 1) % kTraceSlots;
    traceCount_ = std::min(traceCount_ + 1, kMostTraceSamples);
}

const _sVector3d& Manager::getTraceSample(int32_t age) const {
    // traceWrite_ is the next slot to fill, so the latest sample lies one before it. The remainder
    // of a negative number is negative in C++, hence the added kTraceSlots: write index 5 and age
    // 10 give -6, then slot 114.
    return trace_[((traceWrite_ - 1 - age) % kTraceSlots + kTraceSlots) % kTraceSlots];
}

int32_t Manager::getNearestTracePosAndSpd(_sVector3d* out, const _sVector3d& from, int32_t center,
                                          int32_t halfWidth, bool position) const {
    const int32_t n = traceCount_;
    int32_t first = 0;
    int32_t last = n - 1;
    if (center != kNotFound) {
        first = std::max(center - halfWidth, 0);
        // Clips the window to the samples present: with 50 samples, centre 48 and half width 5
        // cover ages 43 to 49. A centre of 60 gives 55 to 49, which is empty, as is any window
        // without samples.
        last = std::min({n, center + halfWidth, n - 1});
    }
    if (first > last || first >= n)
        return kNotFound;

    float best = std::numeric_limits<float>::max();
    int32_t found = kNotFound;
    for (int32_t age = first; age <= last; ++age) {
        const float d = distanceSquared(getTraceSample(age), from);
        // On equal distances the lower age, the more recent sample, wins.
        if (d >= best)
            continue;
        best = d;
        found = age;
        // The motion runs from the found sample to the next newer one: for age 3, sample 2 minus
        // sample 3. The latest has no newer one and takes the step that led to it, or zero when it
        // is the only sample.
        if (position)
            *out = getTraceSample(age);
        else if (age > 0)
            *out = getTraceSample(age - 1) - getTraceSample(age);
        else
            *out = n < 2 ? _sVector3d::zero : getTraceSample(0) - getTraceSample(1);
    }
    return found;
}

void Manager::soundOn(const _sVector3d& position) {
    if (swarmSound_ <= kNoSound)
        swarmSound_ = hvzAudio_request3d_keep_add_base(TEnemyHorsefly::s_soundMoveGroupSource, 0,
                                                       position, false, true);
    else
        hvzAudio_update3d_keep_add_base(swarmSound_, position);
}

void Manager::soundOff() {
    if (swarmSound_ > kNoSound)
        hvzAudio_release3d_keep_add_base(swarmSound_);
    // Clearing the handle lets calc call this every silent frame without releasing the sound
    // twice.
    swarmSound_ = kNoSound;
}

void Manager::addGroup(TEnemyHorseflyGroup* group) {
    // Inserting at the front keeps the group that joined first at the back, where getLastGroupPtr
    // looks for it.
    insertAtFront(groups_, group);
}

void Manager::delGroup(TEnemyHorseflyGroup* group) {
    std::erase(groups_, group);
}

void Manager::addFly(TEnemyHorsefly* fly) {
    insertAtFront(flies_, fly);
}

void Manager::delFly(TEnemyHorsefly* fly) {
    std::erase(flies_, fly);
}

_sTask* Manager::getLastGroupPtr() {
    Manager* manager = s_pEnemyHorseflyGroupManager;
    if (!manager)
        return nullptr;
    if (manager->groups_.empty())
        return manager;
    return manager->groups_.back();
}

TEnemyHorseflyGroupManagerTail::TEnemyHorseflyGroupManagerTail(TaskHandle manager)
    : _acpTask(kLINK_FRONT), manager_(manager) {
    attachProc(kProcDraw, &TEnemyHorseflyGroupManagerTail::draw);
}

void TEnemyHorseflyGroupManagerTail::draw() {
    Manager* manager = Manager::s_pEnemyHorseflyGroupManager;
    // A Tail left over from an earlier swarm must not draw the batch a second time.
    if (manager && _sIdManager::get(manager_) == manager)
        manager->batch().draw();
    else
        terminate();
}

void new_EnemyHorseflyGroupManager() {
    // The constructor stores the new manager in the static pointer, so the result needs no
    // keeping.
    if (!Manager::s_pEnemyHorseflyGroupManager)
        new Manager;
}

bool EnemyHorseflyIsGroupExist() {
    const Manager* manager = Manager::s_pEnemyHorseflyGroupManager;
    // A group joins the list only in init, so one that is still waiting does not count.
    return manager && !manager->getGroups().empty();
}
