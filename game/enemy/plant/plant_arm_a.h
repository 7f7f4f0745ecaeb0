#pragma once

#include "game/enemy/plant/plant_child.h"

#include <array>

/// The boss's tentacle on the stalk, in slots R1, R2, R3, L1, L2 and L3. It lashes at the screen,
/// dives into the ground, throws seeds, and in the battle for two R3 or L3 seizes a player.
class TEnemyPlantArmA : public PlantChildTask<TEnemyPlantArmA> {
public:
    enum Sequence : int32_t {
        kBirth = 0,
        kWait = 6,
        kWaitR3b = 12,
        kWaitL3b = 13,
        kAttack = 14,
        kGround1 = 20,
        kGround2 = 26,
        kGround3 = 32,
        kDead = 38,
        kSeed = 44,
        kCatch1 = 50,
        kCatch2 = 56,
        kCatch3 = 62,
        kCatch4R3 = 68,
        kCatch5R3 = 69,
        kCatch6R3 = 70,
        kDamageR3 = 71,
        kCatch4L3 = 72,
        kCatch5L3 = 73,
        kCatch6L3 = 74,
        kDamageL3 = 75,
    };
    static constexpr int32_t kSlotR3 = 2;
    static constexpr int32_t kSlotL1 = 3;
    static constexpr int32_t kSlotL3 = 5;

    static constexpr int32_t sight_warning = 240;
    static constexpr std::array<float, 6> sight_radius = {14, 8, 8, 8, 14, 8};
    static constexpr int32_t wait_catch = 30;
    static constexpr int32_t wait_attack = 30;
    static constexpr float wait_speed = 0.8f;

    TEnemyPlantArmA(const _sMatrix34& matrix, const HVZEnemyOptionData* options,
                    const _sMatrix34* parent, TaskHandle boss, int32_t slot);

    void calc();
    void draw();
    /// The wake-up. Answers false, changing nothing, for a type beyond the table or no slot.
    bool reinit(int32_t type);
    /// The slot's wait sequence for the current variant; with `redraw` the variant is drawn anew.
    int32_t get_sequence_no(int32_t sequence, bool redraw);
    bool isCapturing() const { return cur_sequence >= kCatch4R3 && cur_sequence <= kDamageL3; }
    int32_t getCurrentSequence() const { return cur_sequence; }
    float getCurrentFrame() const { return cur_frame; }
    int32_t getWaitVariant() const { return wait_variant; }

private:
    PartKind partKind() const override { return kPartArmA; }
    CueId attackHitCue() const override { return 0x4131801; }
    void set_sight(int32_t type);
    void set_camera();
    void reset_camera();
    void attack();
    /// Tells the boss that this arm has been shot down.
    void dead_arm_a();
    void runState();
    void setDunmoVeliah();

    void beginDeathFunc() override;
    void ebProcessAIFunc() override;
    void ebProcessSequenceFunc() override;
    void ebProcessTransformPreFunc() override { placeModel(joint_matrix); }
    void ebAnimLoopFunc() override;

    int32_t wait_variant = 0;
};

HVZEnemyBase* new_EnemyPlantArmA(const _sMatrix34& matrix, const HVZEnemyOptionData* options,
                                 const _sMatrix34* parent, TaskHandle boss, int32_t slot);
HVZEnemyBase* new_EnemyPlantArmA(const _sVector3d& position, const HVZEnemyOptionData* options);

// The boss's hold on its arms A; each answers 0 for null or another kind.
int32_t get_child_status_arm_a(HVZEnemyBase* enemy, __child_status* status);
int32_t set_child_sight_arm_a(HVZEnemyBase* enemy, int32_t time, bool on);
int32_t set_child_sight_time_arm_a(HVZEnemyBase* enemy, int32_t time);
int32_t debug_set_child_sight_arm_a(HVZEnemyBase* enemy, int32_t time);
bool get_child_active_arm_a(HVZEnemyBase* enemy);
int32_t set_wakeup_child_arm_a(HVZEnemyBase* enemy, int32_t type);
int32_t set_next_child_arm_a(HVZEnemyBase* enemy, int32_t unused);
int32_t set_max_life_for_sight_arm_a(HVZEnemyBase* enemy, float life);
bool get_child_pos_for_seed(HVZEnemyBase* enemy, _sVector3d& out);
int32_t get_child_pelvis_arm_a(HVZEnemyBase* enemy, _sMatrix34& out);
int32_t debug_get_child_sight_pos_arm_a(HVZEnemyBase* enemy, _sVector3d& out);

extern const EnemyData EnemyPlantArmAData;
