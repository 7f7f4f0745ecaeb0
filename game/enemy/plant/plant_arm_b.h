#pragma once

#include "game/enemy/plant/plant_child.h"

/// A smaller tentacle that bursts out of the ground around the players. Its place is a base
/// matrix that the boss hands it; it rises, sways, shows one sight and lashes when that runs out.
class TEnemyPlantArmB : public PlantChildTask<TEnemyPlantArmB> {
public:
    enum Sequence : int32_t {
        kReady = 0,
        kWait = 1, ///< Three of them.
        kAttack = 4,
        kDead1 = 6,
        kDead2 = 7,
    };

    static constexpr int32_t wait_appear = 75;
    static constexpr int32_t wait_appear_sub = 20;
    static constexpr int32_t wait_attack = 30;
    static constexpr int32_t wait_dead = 30;
    static constexpr float dead_frame_speed = 1.5f;
    static constexpr int32_t sight_warning = 240;
    static constexpr float sight_radius = 6.0f;

    TEnemyPlantArmB(const _sMatrix34& matrix, const HVZEnemyOptionData* options,
                    const _sMatrix34* parent, TaskHandle boss, int32_t slot, float scale);

    void calc();
    void draw();
    /// The wake-up; refused for an attack beyond the two lashes.
    bool reinit(int32_t type, int32_t rise_skip);
    int32_t set_sleep();
    void setOffsetMatrix(const _sMatrix34& matrix) { offset_matrix = matrix; }
    void setAttackVariant(int32_t variant) { attack_variant = variant; }
    float getScale() const { return scale; }
    float getAlpha() const { return alpha; }
    int32_t getCurrentSequence() const { return cur_sequence; }

private:
    PartKind partKind() const override { return kPartArmB; }
    CueId attackHitCue() const override { return 0x4131808; }
    void set_sight();
    void set_camera();
    /// Tells the boss that this arm has been shot down.
    void dead_arm_b();
    void runState();

    void beginDeathFunc() override;
    void ebProcessAIFunc() override;
    void ebProcessSequenceFunc() override;
    void ebProcessTransformPreFunc() override { placeModel(offset_matrix); }
    void ebAnimLoopFunc() override;

    float scale = 1;
    int32_t wait_variant = 0;
    int32_t attack_variant = 0;
    float alpha = 1;
    bool speed_request = false;
    bool speed_done = true;
};

HVZEnemyBase* new_EnemyPlantArmB(const _sMatrix34& matrix, const HVZEnemyOptionData* options,
                                 const _sMatrix34* parent, TaskHandle boss, int32_t slot,
                                 float scale);
HVZEnemyBase* new_EnemyPlantArmB(const _sVector3d& position, const HVZEnemyOptionData* options);

int32_t get_child_status_arm_b(HVZEnemyBase* enemy, __child_status* status);
int32_t set_child_sight_arm_b(HVZEnemyBase* enemy, int32_t time, bool on);
int32_t debug_set_child_sight_arm_b(HVZEnemyBase* enemy, int32_t time);
bool get_child_active_arm_b(HVZEnemyBase* enemy);
int32_t set_wakeup_child_arm_b(HVZEnemyBase* enemy, int32_t type, int32_t attack,
                               int32_t rise_skip);
int32_t set_max_life_for_sight_arm_b(HVZEnemyBase* enemy, float life);
int32_t set_child_offset_matrix_arm_b(HVZEnemyBase* enemy, const _sMatrix34& matrix);
int32_t debug_get_child_sight_pos_arm_b(HVZEnemyBase* enemy, _sVector3d& out);

extern const EnemyData EnemyPlantArmBData;
