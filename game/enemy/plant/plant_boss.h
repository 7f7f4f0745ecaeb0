#pragma once

#include "engine/render/scene/tree.h"
#include "game/enemy/boss.h"
#include "game/enemy/enemy.h"
#include "game/enemy/plant/plant_child.h"
#include "game/enemy/simple_scene_object.h"
#include "game/object/prop/boss_notice.h"

#include <array>
#include <memory>

class TEnemyPlantArmA;

/// One row of the arms A: where the stump and the arm stand, and when the arm lets its seed go.
struct __plant_arm_a_data {
    _sVector3d position;
    const char* joint;
    _sVector3d rotation;
    int32_t kind;
    float seedFrameMin;
    float seedFrameMax;
    int32_t unused;
};

/// One arm B, around the players' ride.
struct __pos_rot_scale {
    _sVector3d position;
    float scale;
    _sVector3d rotation;
    int32_t attack; ///< Which lash the arm plays.
};

/// A flower on the joint "offset".
struct __pos_rot {
    _sVector3d position;
    const char* joint;
    _sVector3d rotation;
    int32_t kind;
};

template <class Row>
struct PlantTableHeader {
    const Row* rows;
    int32_t count;
};

/// The giant plant: a stalk that never moves, and fights through the sixteen children that it
/// grows, wakes and steers, its seeds, a drum and a battle for two.
class TEnemyBossPlant : public BossTask<TEnemyBossPlant>, public DrumOwner {
public:
    /// One slot of a child kind.
    struct ChildWork {
        int32_t kind = -1;
        HVZEnemyBase* child = nullptr;
        __child_status status;
    };

    struct Captive {
        bool visible = false;
        HVZSOModule model;
    };

    enum ChildSlotKind : int32_t {
        kSlotArmA = 0,
        kSlotFlowerL = 1,
        kSlotFlowerS = 2,
        kSlotArmB = 3
    };

    static constexpr int32_t kArmACount = 6;

    // Tuning, in frames unless they say otherwise.
    static constexpr int32_t NormalA_sight_time = 280;
    static constexpr float NormalA_sight_life = 20.0f;
    static constexpr int32_t NormalB_sight_time = 110;
    static constexpr float NormalB_sight_life = 40.0f;
    static constexpr int32_t NormalB_create_arm = 8;
    static constexpr int32_t NormalB_wait_barth = 10;
    static constexpr int32_t NormalC_sight_time = 90;
    static constexpr float NormalC_sight_life = 40.0f;
    static constexpr std::array<int32_t, 4> Ground_sight_time = {200, 170, 170, 260};
    static constexpr float Ground_sight_life = 20.0f;
    static constexpr std::array<int32_t, 4> Ground_create_arm = {8, 4, 4, 8};
    static constexpr int32_t Ground_wait_barth_start = 10;
    static constexpr int32_t Ground_wait_barth = 10;
    static constexpr int32_t Ground_camera_wait_1 = 210;
    static constexpr int32_t Ground_camera_wait_2 = 30;
    static constexpr int32_t Battle2P_sight_time = 300;
    static constexpr float Battle2P_sight_life = 60.0f;
    static constexpr int32_t Battle2P_sight_wait = 150;
    static constexpr int32_t Battle2P_finish_time = 180;
    static constexpr int32_t Drumcan_sight_time = 480;
    static constexpr int32_t Birth_wait_min = 3;
    static constexpr int32_t Birth_wait_max = 8;
    static constexpr int32_t Seed_attack_wait = 100;
    static constexpr int32_t Seed_wait_sight_seed = 10;
    static constexpr int32_t seed_shot_sound = 10;
    static constexpr float Camera_sight_bias_x = 0.0f;
    static constexpr _sVector3d drumcan_bias_pos = {0, 12, 30};
    static constexpr _sVector3d dunmoveliah_pos = {0, -1.5f, 0};
    static constexpr _sVector3d dunmoveliah_ang = {0, 0, 0};

    TEnemyBossPlant(const _sMatrix34& matrix, const HVZEnemyOptionData* options);
    ~TEnemyBossPlant() override;

    void calc();
    void draw();

    // What the children call.
    void get_joint_matrix_world(_sMatrix34* out, int32_t kind, int32_t slot);
    void add_damage(float amount) { pending_damage += amount; }
    void sleep_child_a(int32_t slot);
    void sleep_child_b(int32_t slot);
    /// A child has died. Only an arm A gives up its slot.
    void dead_child(int32_t slot, int32_t kind = kSlotArmA);
    /// A child's task ends, as one without its model does after a while: no slot keeps it.
    void forget_child(const HVZEnemyBase* child);
    float get_seed_attack_frame(int32_t slot) const;
    int32_t get_2p_attack_side() const { return attack_side; }
    void send_2p_result(bool timed_out);
    void calcDunmoVeliah();
    void drawDunmoVeliah();
    Captive& getCaptive(int32_t which) { return captive[size_t(which)]; }

    // The drum.
    bool create_drumcan();
    bool set_sight_drumcan();
    bool exist_drumcan() const;
    void noticeDrum(bool timeUp) override;
    bool debug_get_sight_pos(_sVector3d& out) override;

    /// A stage command has come.
    void countStageCommand() { ++stage_command_count; }

    // For the children and for whoever watches the fight.
    int32_t getMode() const { return mode; }
    int32_t getStep() const { return step; }
    bool isReady() const { return ready; }
    int32_t getBattleLost() const { return battle_lost; }
    int32_t getBattleResult() const { return battle_result; }
    int32_t getBattleRound() const { return battle_round; }
    int32_t getGroundRound() const { return ground_round; }
    int32_t getStageCommandCount() const { return stage_command_count; }
    TaskHandle getDrumID() const { return drum_id; }
    bool isDrumHit() const { return drum_hit; }
    bool isDrumTimedOut() const { return drum_timed_out; }
    /// How often it has asked the stage to go on.
    int32_t getAdvanceRequests() const { return advance_requests; }
    const ChildWork& armA(int32_t slot) const { return arm_a[size_t(slot)]; }
    const ChildWork& armB(int32_t slot) const { return arm_b[size_t(slot)]; }
    const ChildWork& flowerL() const { return flower_l[0]; }
    const ChildWork& flowerS() const { return flower_s[0]; }
    int32_t armBCount() const;
    const _sTree& stump(int32_t slot) const { return arm_base[size_t(slot)]; }

    // The child control. Each answers whether it did anything.
    int32_t get_sight_time() const;
    int32_t get_barth_wait();
    bool reset_child_arm_a_random();
    bool reset_child_arm_a(bool counted, bool include_awake, bool set_sight);
    bool reset_child_arm_b(bool counted);
    bool reset_child_arm_b2(bool counted);
    void reset_child_flower_l(bool include_awake);
    void reset_child_flower_s(bool include_awake);
    void set_child_sight_arm_a_all(bool on);
    void set_child_sight_arm_a_num(int32_t max, bool on);
    void set_child_sight_arm_b_all();
    void set_child_sight_arm_b_num(int32_t max, bool on);
    void set_child_sight_arm_b_num2(int32_t max, bool on);
    void set_child_sight_time_arm_a_all();
    void set_child_sight_time_flower_l_all();
    void debug_set_child_sight_arm_a_all();
    void debug_set_child_sight_arm_b_all();
    void set_max_life_for_sight_arm_a_all(float life);
    void set_max_life_for_sight_arm_b_all(float life);
    void set_max_life_for_sight_flower_l_all(float life);
    void set_next_child_arm_a_all();
    void set_next_child_flower_l_all();
    void set_next_child_flower_s_all();
    void set_action_child_flowers(int32_t action);
    bool set_child_seed_arm_a_num(int32_t max);
    void get_child_status_all();
    bool check_child_status_arm_a(int32_t test, int32_t min) const;
    bool check_child_status_arm_b(int32_t test, int32_t min) const;
    bool check_life() const;
    void limit_life();
    bool check_frame_step_over(int32_t sequence, float frame) const {
        return cur_sequence == sequence && prev_frame < frame && frame <= cur_frame;
    }
    static bool check_seed_attack_end();
    bool check_child_sight_arm_a(_sVector3d& out);
    void set_damage_motion();
    bool set_seed_positions();
    bool calc_offset_matrix_arm_b(const __pos_rot_scale& row, _sMatrix34& out) const;
    void set_camera(int32_t camera);

private:
    void init(const _sMatrix34& matrix, const HVZEnemyOptionData* options);
    void reinit();
    /// One step of the creation: answers true once every child is made and active.
    bool growChildren();
    HVZEnemyBase* create_child_arm_a(const __plant_arm_a_data& row, int32_t slot);
    HVZEnemyBase* create_child_arm_b(const __pos_rot_scale& row, int32_t slot);
    HVZEnemyBase* create_child_flower_l(const __pos_rot& row, int32_t slot);
    HVZEnemyBase* create_child_flower_s(const __pos_rot& row, int32_t slot);
    bool isArmAEligible(int32_t slot) const { return all_arms || (slot != 1 && slot != 4); }
    void countedWakeUp();
    void wakeArmA(ChildWork& work, bool set_sight);
    void wakeArmB(int32_t slot);
    /// The sight list of arms B of the current ground round; empty in round 0.
    std::span<const int32_t> groundSightList() const;
    void startKeptCue();
    void stopKeptCue();
    void requestAdvance();
    void quietCamera();
    _sMatrix34 offsetJoint();
    void playCue(CueId cue);

    void append_damage_func() override;
    void ebProcessAIFunc() override;
    void ebProcessSequenceFunc() override;
    void ebProcessTransformPreFunc() override;
    void StartFunc();
    void runNormalA();
    void runNormalC();
    void runGround();
    void nextGroundRound();
    void runBattle2P();
    void runSeed();
    void runNormalB();
    void runDrumcan();
    void reportNoMatch();

    bool ready = false;
    float pending_damage = 0;
    _sVector3d position;
    int32_t prev_sequence = -1;
    int32_t cur_sequence = -1;
    float prev_frame = -1;
    float cur_frame = -1;
    int32_t mode = 0;
    int32_t step = 0;
    int32_t wait_timer = 0;
    int32_t step_timer = 0;
    int32_t birth_timer = 0;
    int32_t seed_sight_timer = 0;
    int32_t battle_round = 0;
    int32_t battle_result = 0;
    int32_t battle_lost = 0;
    int32_t attack_side = 0;
    int32_t battle_first_shot = 0;
    bool all_arms = false;
    int32_t seed_sound_timer = 0;
    int32_t grow_count = 0;
    SoundHandle kept_sound = kNoSound;
    int32_t stage_command_count = 0;
    std::array<ChildWork, kArmACount> arm_a;
    std::unique_ptr<ChildWork[]> arm_b;
    std::unique_ptr<ChildWork[]> flower_l;
    std::unique_ptr<ChildWork[]> flower_s;
    TaskHandle drum_id = 0;
    bool drum_sight_on = false;
    bool drum_hit = false;
    bool drum_timed_out = false;
    int32_t ground_round = 0;
    int32_t ground_sights = 0;
    int32_t seed_round = 0;
    int32_t ground_half = 0;
    int32_t ground_skip = 0;
    std::array<Captive, 2> captive;
    _sMatrix34 captive_base = _sMatrix34::unit;
    _sMatrix34 captive_work = _sMatrix34::unit;
    TaskHandle hair_chain_id = kNoTask;
    _sMatrix34 hair_anchor =
        _sMatrix34::unit; ///< Where the chain hangs when the model has no head.
    std::array<_sTree, kArmACount> arm_base;
    std::array<_sMatrix34, kArmACount> arm_base_local;
    TaskHandle task_id = kNoTask;
    _sVector3d camera_offset; ///< In the axes of the joint "offset".
    int32_t advance_requests = 0;
};

/// The live plant boss; null when there is none.
inline TEnemyBossPlant* enemy_boss_plant = nullptr;

HVZEnemyBase* new_EnemyBossPlant(const _sMatrix34& matrix, const HVZEnemyOptionData* options);
HVZEnemyBase* new_EnemyBossPlant(const _sVector3d& position, const HVZEnemyOptionData* options);

/// The stage's plant-boss command: answers whether a plant boss lived to count it.
bool EnemyBossPlantCommand(int32_t* args, float* fargs);

// The tables of the boss's data.
extern const EnemyData EnemyBossPlantData;
extern const PlantTableHeader<__plant_arm_a_data> ArmA_PosRotData;
extern const PlantTableHeader<__pos_rot_scale> ArmB_PosRotScaleData;
extern const PlantTableHeader<__pos_rot> FlowerL_PosRotData;
extern const PlantTableHeader<__pos_rot> FlowerS_PosRotData;

struct PlantLifeRow {
    float threshold;
    float floor;
};
extern const std::array<PlantLifeRow, 8> plant_life_table;

/// The models of the two caught characters, and what they play.
extern const std::array<SAnimationTable, 4> BossPlant_Anim_Dunmo;
extern const std::array<SAnimationTable, 4> BossPlant_Anim_Veliah;
extern const std::array<SSimpleAnimationTable, 4> BossPlant_AnimTable_Dunmo;
extern const std::array<SSimpleAnimationTable, 4> BossPlant_AnimTable_Veliah;
inline constexpr const char* kPlantCaptiveModels[2] = {"si_grem.zfo", "si_brel.zfo"};
/// The model of the stumps that the arms A grow from.
inline constexpr const char* name_arm_base = "su_plant_syokusyu_moto.zfo";
