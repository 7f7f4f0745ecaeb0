/*
 * Keeps a fixed table of enemy groups keyed by group and kind, and elects in each the member
 * nearest to the camera. Members join through add_member and offer their positions through
 * entry_near; calc then publishes the best offer and opens the next round, so get_near answers
 * from the round before. An entry whose count has dropped to zero is freed by calc, not by
 * sub_member. The free functions make and end the one registry and work out the ride's frame and
 * horizontal headings.
 */
#include "game/enemy/water/group_root.h"

#include "engine/math/matrix34.h"
#include "game/core/application.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/vehicle.h"

#include <cmath>

namespace {

constexpr float kNoCandidate = 1.0e9f;

} // namespace

TEnemyGroupRoot::TEnemyGroupRoot() : _acpTask(kLINK_END) {
    attachCalcAndDraw();
}

TEnemyGroupRoot::~TEnemyGroupRoot() {
    // Cleared only while it still names this object, so a registry made after deleteEnemyGroupRoot
    // is not lost if the old one is destroyed later.
    if (group_root == this)
        group_root = nullptr;
}

TEnemyGroup* TEnemyGroupRoot::find(int32_t group, int32_t kind) {
    for (TEnemyGroup& entry : groups_) {
        if (entry.group == group && entry.kind == kind)
            return &entry;
    }
    return nullptr;
}

const TEnemyGroup* TEnemyGroupRoot::find(int32_t group, int32_t kind) const {
    return const_cast<TEnemyGroupRoot*>(this)->find(group, kind);
}

int32_t TEnemyGroupRoot::add_member(int32_t group, int32_t kind) {
    const int32_t member = check_group_exist(group, kind);
    return member >= 0 ? member : create_group_exist(group, kind);
}

int32_t TEnemyGroupRoot::check_group_exist(int32_t group, int32_t kind) {
    TEnemyGroup* entry = find(group, kind);
    if (!entry)
        return -1;
    ++entry->memberCount;
    ++entry->joinedCount;
    // Indexes come from nextMember, not from the count, so one that has left is not handed out
    // again: after 0, 1 and 2 have joined and 1 has left, the next gets 3.
    return entry->nextMember++;
}

int32_t TEnemyGroupRoot::create_group_exist(int32_t group, int32_t kind) {
    for (TEnemyGroup& entry : groups_) {
        if (entry.group >= 0)
            continue;
        // joinedCount is carried over when an entry is reused; the fields not named go back to
        // their defaults. candidateDistance thus starts at 0, no offer can beat it, and the
        // group's first election has to wait until calc has opened a round.
        const int32_t joined = entry.joinedCount + 1;
        entry = {.kind = kind, .group = group, .memberCount = 1, .nextMember = 1};
        entry.joinedCount = joined;
        return 0;
    }
    return -1;
}

int32_t TEnemyGroupRoot::sub_member(int32_t group, int32_t kind) {
    if (TEnemyGroup* entry = find(group, kind)) {
        // The entry stays until calc runs, so a join before then continues the same group and its
        // numbering.
        --entry->memberCount;
        ++entry->departedCount;
    }
    return -1;
}

int32_t TEnemyGroupRoot::get_group_exist(int32_t group, int32_t kind) const {
    const TEnemyGroup* entry = find(group, kind);
    return entry ? int32_t(entry - groups_.data()) : -1;
}

int32_t TEnemyGroupRoot::get_group_member_num(int32_t group, int32_t kind) const {
    const TEnemyGroup* entry = find(group, kind);
    return entry ? entry->memberCount : 0;
}

int32_t TEnemyGroupRoot::get_attack_success_count(int32_t group, int32_t kind) const {
    const TEnemyGroup* entry = find(group, kind);
    return entry ? entry->attackSuccessCount : 0;
}

int32_t TEnemyGroupRoot::set_attack_success_count(int32_t group, int32_t kind, int32_t count) {
    TEnemyGroup* entry = find(group, kind);
    if (!entry)
        return 0;
    entry->attackSuccessCount = count;
    return 1;
}

int32_t TEnemyGroupRoot::add_attack_success_count(int32_t group, int32_t kind) {
    TEnemyGroup* entry = find(group, kind);
    if (!entry)
        return 0;
    if (entry->attackSuccessCount < kMaxSuccessCount)
        ++entry->attackSuccessCount;
    return 1;
}

int32_t TEnemyGroupRoot::get_near(int32_t group, int32_t kind) const {
    const TEnemyGroup* entry = find(group, kind);
    return entry ? entry->nearestMember : -1;
}

int32_t TEnemyGroupRoot::entry_near(int32_t group, int32_t kind, int32_t member,
                                    const _sVector3d& position) {
    TEnemyGroup* entry = find(group, kind);
    if (!entry)
        return -1;
    const acpCamera* camera = gameCamera(); // the players' own, whichever shows the stage
    const _sVector3d eye = camera ? camera->vEye : _sVector3d::zero;
    const float distance = (eye - position).horizontal().length();
    // The comparison is strict, so of two equal distances the first one offered leads.
    if (distance < entry->candidateDistance) {
        entry->nearestCandidate = member;
        entry->candidateDistance = distance;
    }
    return int32_t(entry - groups_.data());
}

void TEnemyGroupRoot::calc() {
    for (TEnemyGroup& entry : groups_) {
        if (entry.group < 0)
            continue;
        if (entry.memberCount != 0) {
            // Published before it is cleared. The new round starts without a candidate, so a
            // member that makes no offer cannot be elected in it.
            entry.nearestMember = entry.nearestCandidate;
            entry.nearestCandidate = -1;
            entry.candidateDistance = kNoCandidate;
        } else {
            entry.kind = entry.group = entry.nextMember = -1;
            entry.memberCount = -1;
        }
    }
}

_sMatrix34 rideFrame() {
    static const _sMatrix34 kTurned = _sMatrix34::rotationY(_sMath::PI);
    // The half turn acts on the local point before the ride's matrix places it: (0, 0, -200)
    // becomes (0, 0, 200), which is ahead in the ride's own terms.
    return g_pVehicle ? g_pVehicle->getWorldMatrix() * kTurned : _sMatrix34();
}

void createEnemyGroupRoot() {
    if (!group_root)
        group_root = new TEnemyGroupRoot;
}

void deleteEnemyGroupRoot() {
    if (group_root)
        group_root->terminate();
    group_root = nullptr;
}

float get_to_camera_angleY(const _sVector3d& position) {
    const acpCamera* camera = gameCamera(); // the players' own, whichever shows the stage
    const _sVector3d eye = camera ? camera->getWorldMatrix().translation() : _sVector3d::zero;
    return _sMath::atan2(eye.x - position.x, eye.z - position.z);
}

float get_angY_with_distance(const _sVector3d& from, const _sVector3d& offset, float& distance,
                             int32_t mode) {
    _sMatrix34 frame = rideFrame();
    if (mode < 0) {
        const _sVector3d ride = frame.translation();
        // The frame's +z points on from the ride, away from `from`. With `from` at the origin and
        // the ride at z 100, offset (0, 0, -20) gives a target at z 80, so distance 80 and heading
        // 0.
        frame = _sMatrix34::rotationY(_sMath::atan2(ride.x - from.x, ride.z - from.z))
                    .withTranslation(ride);
    }
    const _sVector3d target = frame.transformPoint(offset);
    const float dx = target.x - from.x;
    const float dz = target.z - from.z;
    distance = std::sqrt(dx * dx + dz * dz);
    return _sMath::atan2(dx, dz);
}
