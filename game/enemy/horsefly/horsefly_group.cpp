/*
 * Runs one formation of flies as a task that waits, starts and then runs until it has no members.
 * While circling, calcAround moves groupPosition_ along a swinging screen path kept clear of
 * scenery; when the mode's time is up, setCalcMode turns to the attack, where calcAttack slides
 * the point from that path to the camera and releases members near its end. Members get their goal
 * from getTgtPos by rank. Mode changes go through setCalcMode, which keeps the shared count
 * s_iInAttack right, and the destructor undoes all ties to flies, sound and swarm.
 */
#include "game/enemy/horsefly/horsefly_group.h"

#include "engine/math/math2.h"
#include "engine/math/random.h"
#include "game/collision/check_module.h"
#include "game/core/console.h"
#include "game/enemy/enemy_view.h"
#include "game/enemy/horsefly/horsefly.h"
#include "game/enemy/horsefly/horsefly_swarm.h"
#include "game/player/camera/auto_camera.h"

#include <algorithm>

using Fly = TEnemyHorsefly;
using Manager = TEnemyHorseflyGroupManager;

namespace {

constexpr float kCamRadius = 10;
constexpr int32_t kCamType = 1;
constexpr int32_t kCamPriority = 3;
constexpr int32_t kSceneryMask = colli::kLand | colli::kWall;
/// How far the formation keeps from scenery.
constexpr float kClearance = 10;
// The paths swing round this screen point, by so many pixels.
constexpr float kPathCentreX = 640;
constexpr float kPathCentreY = 284;
// Round the centre (640, 284) the path spans 340 to 940 in x and 84 to 484 in y.
constexpr float kPathSwingX = 300;
constexpr float kPathSwingY = 200;

Manager* swarm() {
    return Manager::s_pEnemyHorseflyGroupManager;
}

} // namespace

TEnemyHorseflyGroup* TEnemyHorseflyGroup::create(int32_t wait) {
    return swarm() ? new TEnemyHorseflyGroup(wait) : nullptr;
}

TEnemyHorseflyGroup::TEnemyHorseflyGroup(int32_t wait)
    : _acpTask(kLINK_AFTER, swarm()), targetDistance_(Fly::s_fPosTgtZ) {
    // Must come before init, which may run in this constructor and reads the circling time copied
    // here.
    preInit(wait);
    attachProc(kProcCalc, &TEnemyHorseflyGroup::calc);
    if (wait_ > 0)
        stage_ = Stage::Waiting;
    else
        init();
}

TEnemyHorseflyGroup::~TEnemyHorseflyGroup() {
    terminateGroup();
}

void TEnemyHorseflyGroup::preInit(int32_t wait) {
    wait_ = wait;
    pathPhase_ = int32_t(_sRandom::getRandMT_U32() % kPhases);
    modeTimeLimit_ = 0;
    attackTime_ = s_iModeAttackTimer;
    aroundTime_ = s_iModeFlyAroundTimer;
    pathSpeed_ = 1;
}

void TEnemyHorseflyGroup::calc() {
    switch (stage_) {
    case Stage::Waiting:
        initWait();
        break;
    case Stage::Starting:
        init();
        break;
    case Stage::Running:
        run();
        break;
    }
}

void TEnemyHorseflyGroup::initWait() {
    if (!swarm()) {
        terminate();
        return;
    }
    // With a wait of 2, the second call reaches 0 and sets Starting, and init runs in the third.
    if (--wait_ <= 0) {
        wait_ = -1;
        stage_ = Stage::Starting;
    }
}

void TEnemyHorseflyGroup::init() {
    Manager* manager = swarm();
    if (!manager) {
        terminate();
        return;
    }
    camOn_ = true;
    camType_ = kCamType;
    camPriority_ = kCamPriority;
    camRadius_ = kCamRadius;
    groupPosition_ = soundPosition_ = camPoint_ = {};
    stage_ = Stage::Running;
    manager->addGroup(this);
    // The flies are taken before the mode is set, because setCalcMode hands the motion goals to
    // those in the list. Starting from CALC_NONE makes that call a real change; with the mode
    // already equal it would return at once.
    catchHorsefly(s_iMemberNum);
    calcMode_ = CALC_NONE;
    id_ = s_iID++;
    setCalcMode(CALC_AROUND);
    calcAround();
    sound_ =
        hvzAudio_request3d_keep_add_base(Fly::s_soundMoveGroup, 0, soundPosition_, false, true);
}

void TEnemyHorseflyGroup::run() {
    if (calcMode_ == CALC_AROUND)
        calcAround();
    else if (calcMode_ == CALC_ATTACK)
        calcAttack();
    if (sound_ > kNoSound)
        hvzAudio_update3d_keep_add_base(sound_, soundPosition_);
    if (members_.empty()) {
        terminate();
        return;
    }
    calcPos();
    if (camOn_)
        hvzSetAutoCamTarget(camPoint_, camRadius_, camType_, camPriority_);
    // Both counters step together, so going back k frames in each names the same past moment;
    // getAttackCtrlPos depends on this.
    ++modeTime_;
    ++pathPhase_;
}

void TEnemyHorseflyGroup::terminateGroup() {
    if (sound_ > kNoSound)
        hvzAudio_release3d_keep_add_base(sound_);
    sound_ = kNoSound;
    // Takes an attacking group off s_iInAttack and returns its members to the normal state, so it
    // has to run before the list is cleared. A group that never started is already in CALC_NONE,
    // and nothing happens.
    setCalcMode(CALC_NONE);
    // The members are freed from the group's own list, which is right with or without a swarm.
    for (Fly* fly : members_)
        fly->setGroupPtr(nullptr);
    members_.clear();
    if (Manager* manager = swarm())
        manager->delGroup(this);
}

_sVector3d TEnemyHorseflyGroup::pathPoint(float phase, float deltaX, float deltaY) const {
    const _sVector3d screen(std::sin(phase * deltaX * pathSpeed_) * kPathSwingX + kPathCentreX,
                            std::sin(phase * deltaY * pathSpeed_) * kPathSwingY + kPathCentreY,
                            targetDistance_);
    _sVector3d world;
    // Goes through the view, so the same phase gives another world point once the camera has
    // moved.
    EnemyView::getUnProjectXYZ(&world, &screen);
    return world;
}

void TEnemyHorseflyGroup::calcAround() {
    groupPosition_ = avoidScenery(pathPoint(float(pathPhase_), Fly::s_fDeltaX, Fly::s_fDeltaY));
    // init leaves modeTime_ at 0, so with a limit of 120 the 121st run makes the switch. The first
    // attack step follows one frame later, with modeTime_ at 1.
    if (modeTime_ >= modeTimeLimit_)
        setCalcMode(CALC_ATTACK);
}

/// Moves a point of the circling path out of walls that lie between it and the formation, and
/// away from those that it touches.
_sVector3d TEnemyHorseflyGroup::avoidScenery(_sVector3d point) const {
    if (hvzGetCollisionL(groupPosition_, point, kSceneryMask))
        point = nlGetColliPos() + nlGetColliNrm() * kClearance;

    hvzGetCollisionSearchInit();
    bool touches = false;
    float nearest = 0;
    _sVector3d pushed;
    while (hvzGetCollisionSSearchNext(point, kClearance, kSceneryMask)) {
        const tagNL_COLLI_RESULT& hit = *nlGetColliResult();
        // Only the nearest contact counts; the flag lets the first one in whatever its distance.
        // The result waits in pushed because the loop keeps searching round point, which must not
        // move meanwhile.
        if (!touches || hit.length2 < nearest) {
            touches = true;
            nearest = hit.length2;
            pushed = hit.pos + hit.nrm * kClearance;
        }
    }
    return touches ? pushed : point;
}

float TEnemyHorseflyGroup::getAttackCtrlPos(_sVector3d* out, _sVector3d* start, _sVector3d* end,
                                            int32_t rank) const {
    // The rank is a delay in frames, cut to the age of the attack so that time cannot fall below
    // 0. Rank 10 at modeTime_ 130 with a limit of 240 gives time 120 and u 0.5; rank 5 at
    // modeTime_ 2 gives time 0, the start of the path.
    const int32_t k = std::min(rank, modeTime_);
    *start = pathPoint(float(pathPhase_ - k), Fly::s_fDeltaAttackX, Fly::s_fDeltaAttackY);
    *end = gEnemyManager_getCamPos();
    const int32_t time = modeTime_ - k;
    // A limit of 0 or less counts as the end of the path, which also avoids dividing by it.
    const float u =
        time > modeTimeLimit_ || modeTimeLimit_ <= 0 ? 1.0f : float(time) / float(modeTimeLimit_);
    *out = *start + (*end - *start) * u;
    return u;
}

void TEnemyHorseflyGroup::calcAttack() {
    _sVector3d start;
    _sVector3d end;
    const float u = getAttackCtrlPos(&groupPosition_, &start, &end, 0);
    if (u >= s_fEnableEscapeRatio) {
        const _sVector3d path = end - start;
        const float length = path.length();
        for (Fly* fly : members_) {
            if (fly->isTaskDying() || fly->getModules().attack.isInAttack())
                continue;
            _sVector3d nearest;
            _sMath2::getPointToSegment(fly->getPos(), start, path, &nearest);
            // A path of no length has been run to its end.
            const float progress = length > _sMath::EPSILON ? distance(nearest, start) / length : 1;
            // Judged by the fly's own place along the path, not by the leader's. On a path of
            // length 200, a fly whose nearest point lies 130 from the start is at 0.65 and begins
            // its sound; at 192 it is at 0.96 and attacks.
            if (progress >= s_fEnableAttackRatio)
                fly->setAttack();
            else if (progress >= s_fEnableSoundRatio)
                fly->beginSound();
        }
    }
    // Keeps stragglers from holding the group open. The group itself ends in run, once its list is
    // empty.
    if (calcMode_ == CALC_ATTACK && modeTime_ > kTimeUpFrames) {
        g_dbgConsole.errPrintf("horsefly group time up\n");
        for (Fly* fly : members_)
            fly->setTerminate(true);
    }
}

void TEnemyHorseflyGroup::calcPos() {
    _sVector3d sum;
    for (const Fly* fly : members_)
        sum += fly->getPos();
    if (!members_.empty())
        soundPosition_ = sum / float(members_.size());
    camPoint_ = soundPosition_;
}

void TEnemyHorseflyGroup::setCalcMode(CALC_MODE mode) {
    // Asking for the present mode must not restart its clock or count the attack twice.
    if (mode == calcMode_)
        return;
    if (calcMode_ == CALC_ATTACK)
        --s_iInAttack;
    if (mode == CALC_AROUND)
        modeTimeLimit_ = aroundTime_;
    if (mode == CALC_ATTACK) {
        modeTimeLimit_ = attackTime_;
        for (Fly* fly : members_) {
            fly->endEscape();
            fly->clearAims();
        }
        ++s_iInAttack;
    }
    modeTime_ = 0;
    calcMode_ = mode;
    // Comes after the assignment, since setParam picks the members' state from calcMode_.
    setParam();
}

void TEnemyHorseflyGroup::setParam() {
    const int32_t state = calcMode_ == CALC_ATTACK ? Fly::kStateAttack : Fly::kStateNormal;
    for (Fly* fly : members_)
        fly->setParamByState(state, false);
}

void TEnemyHorseflyGroup::catchHorsefly(int32_t n) {
    Manager* manager = swarm();
    if (!manager)
        return;
    const std::vector<Fly*>& flies = manager->getFlies();
    int32_t taken = 0;
    for (auto it = flies.begin(); it != flies.end(); ++it) {
        if ((*it)->getGroupPtr())
            continue;
        addList(*it);
        (*it)->setGroupPtr(this);
        // The count matches n only once. With n 15 and 40 free flies it stops at 15, as 25 remain;
        // with 25 free, only 10 would remain, so the loop goes on and takes all 25. An n of 0 or
        // less never matches, and every free fly is taken.
        if (++taken != n)
            continue;
        // Too few left over for another group of this size: take them too.
        const auto freeLeft = std::count_if(std::next(it), flies.end(),
                                            [](const Fly* fly) { return !fly->getGroupPtr(); });
        if (freeLeft >= n)
            break;
    }
}

void TEnemyHorseflyGroup::getTgtPos(_sVector3d& out, int32_t rank) const {
    if (calcMode_ == CALC_ATTACK) {
        _sVector3d start;
        _sVector3d end;
        getAttackCtrlPos(&out, &start, &end, rank);
    } else {
        out = groupPosition_;
    }
}

bool TEnemyHorseflyGroup::isEnableEscape() const {
    if (calcMode_ != CALC_ATTACK)
        return true;
    return modeTimeLimit_ > 0 && float(modeTime_) / float(modeTimeLimit_) <= s_fEnableEscapeRatio;
}

int32_t TEnemyHorseflyGroup::getMyRank(const Fly* fly) const {
    // A fly that is not a member gets the list's size, not -1. getNext, getPrev and swapPrev rely
    // on this: their range checks turn it into null or no change.
    return int32_t(std::find(members_.begin(), members_.end(), fly) - members_.begin());
}

TEnemyHorsefly* TEnemyHorseflyGroup::getNext(const Fly* fly) const {
    const size_t rank = size_t(getMyRank(fly));
    return rank + 1 < members_.size() ? members_[rank + 1] : nullptr;
}

TEnemyHorsefly* TEnemyHorseflyGroup::getPrev(const Fly* fly) const {
    const size_t rank = size_t(getMyRank(fly));
    return rank > 0 && rank < members_.size() ? members_[rank - 1] : nullptr;
}

void TEnemyHorseflyGroup::swapPrev(const Fly* fly) {
    const size_t rank = size_t(getMyRank(fly));
    if (rank > 0 && rank < members_.size())
        std::swap(members_[rank - 1], members_[rank]);
}

void TEnemyHorseflyGroup::addList(Fly* fly) {
    // The newcomer becomes rank 0 and all others move back one, so catchHorsefly ends with the
    // last fly it took in front. The fly's own group pointer is left to the caller.
    members_.insert(members_.begin(), fly);
}

void TEnemyHorseflyGroup::delList(const Fly* fly) {
    std::erase(members_, fly);
}
