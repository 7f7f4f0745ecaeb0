#pragma once

#include "engine/math/matrix34.h"
#include "game/core/task.h"

#include <array>

/// One group of water enemies: those of one kind that a stage order made together.
struct TEnemyGroup {
    int32_t kind = -1;
    int32_t group = -1; ///< Negative while the entry is free.
    int32_t memberCount = 0;
    int32_t nextMember = -1;
    int32_t nearestMember = -1;    ///< Elected by the last pass.
    int32_t nearestCandidate = -1; ///< Leads the pass under way.
    float candidateDistance = 0;
    int32_t attackSuccessCount = 0; ///< Attacks that reached the players, up to 100.
    int32_t departedCount = 0;
    int32_t joinedCount = 0;
};

/// The groups of water striders and water bugs. A member takes an index when it joins; once a
/// frame the registry publishes the member that stood nearest to the camera in the frame before,
/// which is the one that may attack next.
class TEnemyGroupRoot : public _acpTask<TEnemyGroupRoot> {
public:
    static constexpr int32_t kGroupCount = 16;
    static constexpr int32_t kMaxSuccessCount = 100;

    TEnemyGroupRoot();
    ~TEnemyGroupRoot() override;

    /// The member index, or -1 when all entries are taken.
    int32_t add_member(int32_t group, int32_t kind);
    /// Joins the group if it exists; -1 when it does not.
    int32_t check_group_exist(int32_t group, int32_t kind);
    /// Takes a free entry for a new group and answers 0; -1 when none is free.
    int32_t create_group_exist(int32_t group, int32_t kind);
    /// Always -1, which the caller keeps as its member index.
    int32_t sub_member(int32_t group, int32_t kind);

    /// The entry, or -1.
    int32_t get_group_exist(int32_t group, int32_t kind) const;
    int32_t get_group_member_num(int32_t group, int32_t kind) const;
    int32_t get_attack_success_count(int32_t group, int32_t kind) const;
    /// 1 when the group exists.
    int32_t set_attack_success_count(int32_t group, int32_t kind, int32_t count);
    int32_t add_attack_success_count(int32_t group, int32_t kind);
    /// The member elected by the last pass, or -1.
    int32_t get_near(int32_t group, int32_t kind) const;
    /// Offers a member to this frame's pass; the entry, or -1 when there is no such group.
    int32_t entry_near(int32_t group, int32_t kind, int32_t member, const _sVector3d& position);

    const TEnemyGroup& entry(int32_t index) const { return groups_.at(size_t(index)); }

    void calc();
    void draw() {}

private:
    TEnemyGroup* find(int32_t group, int32_t kind);
    const TEnemyGroup* find(int32_t group, int32_t kind) const;

    std::array<TEnemyGroup, kGroupCount> groups_;
};

/// The one registry, or null.
inline TEnemyGroupRoot* group_root = nullptr;

/// Makes the registry unless there is one.
void createEnemyGroupRoot();
void deleteEnemyGroupRoot();

/// The ride's frame as water enemies give their points in it: x to the right, y up, -z ahead (the
/// ride's own matrix has +z ahead and +x to the left). At the origin without a ride.
_sMatrix34 rideFrame();

/// The heading, as atan2(dx, dz), from `position` to the game camera.
float get_to_camera_angleY(const _sVector3d& position);
/// The heading from `from` to `offset` in the ride's frame; with a negative `mode` in a frame at
/// the ride that faces away from `from`. `distance` receives the horizontal distance.
float get_angY_with_distance(const _sVector3d& from, const _sVector3d& offset, float& distance,
                             int32_t mode);
