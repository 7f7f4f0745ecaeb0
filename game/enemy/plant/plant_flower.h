/*
 * Declares the flower shared by both sizes, its two concrete tasks and the functions through which
 * other code handles a flower by its HVZEnemyBase pointer. PlantFlower holds the behaviour and
 * asks the derived class for the size, the sight time and the sight radius. Each task's calc and
 * draw lead back to flowerCalc and flowerDraw, so a change there reaches both sizes.
 */
#pragma once

#include "game/enemy/plant/plant_child.h"

/// A flower on the top of the stalk. It reacts to the boss's action numbers, and in the battle
/// for two catches the attacking side's character; the large one then shows a sight.
class PlantFlower : public PlantChild {
public:
    // These numbers are what set_action_child_flower_l and set_action_child_flower_s pass through
    // unchecked; action_change ignores values outside the list.
    enum Action : int32_t { kEmerge = 0, kIdle = 1, kPose = 2, kFlinch = 3, kClose = 4, kOpen = 5 };
    /// The large flower's numbering; the small one has no attack pose.
    enum Sequence : int32_t {
        // The values are row numbers of Sequence_PlantFlowerL, so enum and table have to change
        // together.
        kWait = 0,
        kAttack = 1,
        kDamage = 2,
        kBirth = 3,
        kCloseNow = 4,
        kCloseWait = 5,
        kOpenNow = 6,
        kCatch1Dun = 7,
        kCatch2Dun = 8,
        kCatch3Dun = 9,
        kCatch1Vel = 10,
        kCatch2Vel = 11,
        kCatch3Vel = 12,
        kDamage2 = 13,
    };
    static constexpr int32_t sight_warning = 240;

    void reinit(int32_t type);
    // Overwrites an action that is still waiting. A negative value counts as no action.
    void setAction(int32_t action) { pending_action = action; }
    int32_t getPendingAction() const { return pending_action; }
    int32_t getCurrentSequence() const { return cur_sequence; }
    /// A sequence of the large flower's numbering in this flower's.
    int32_t sequenceOf(Sequence sequence) const {
        // The first two values pass unchanged; later ones drop by one for the small flower, so
        // kBirth is 3 for the large and 2 for the small. kAttack has no small counterpart and must
        // not be asked for there.
        return isLarge() || sequence < kDamage ? sequence : sequence - 1;
    }
    virtual bool isLarge() const = 0;

protected:
    void flowerCalc();
    void flowerDraw();
    virtual int32_t sightTime() const = 0;
    virtual float sightRadius() const = 0;

private:
    void action_change(int32_t action);
    void set_sight();
    void runState();

    void beginDeathFunc() override;
    void ebProcessAIFunc() override;
    void ebProcessTransformPreFunc() override { placeModel(joint_matrix); }
    CueId attackHitCue() const override { return 0x413180A; }
    bool plainHits() const override { return !isLarge(); }
    // The large flower reports its own body_damage, which reinit sets to 0; the small one keeps
    // the rule of PlantChild.
    float bodyDamage() const override { return isLarge() ? body_damage : PlantChild::bodyDamage(); }

    // -1 means none. It is set back to -1 once applied and on each restart.
    int32_t pending_action = -1;
};

class TEnemyPlantFlowerL : public PlantChildTask<TEnemyPlantFlowerL, PlantFlower> {
public:
    static constexpr float sight_radius = 25.0f;
    /// Shared by every large flower; the boss may change it.
    static inline int32_t sight_time = 480;

    TEnemyPlantFlowerL(const _sMatrix34& matrix, const HVZEnemyOptionData* options,
                       const _sMatrix34* parent, TaskHandle boss, int32_t slot);
    void calc() { flowerCalc(); }
    void draw() { flowerDraw(); }
    bool isLarge() const override { return true; }

private:
    PartKind partKind() const override { return kPartFlowerL; }
    // Reads the shared time afresh at each call and lets get_sight_time have the last word on it.
    int32_t sightTime() const override { return get_sight_time(sight_time); }
    float sightRadius() const override { return sight_radius; }
};

class TEnemyPlantFlowerS : public PlantChildTask<TEnemyPlantFlowerS, PlantFlower> {
public:
    static constexpr float sight_radius = 10.0f;
    // A constant, unlike the large flower's time, so there is no setter for the small size.
    static constexpr int32_t sight_time = 480;

    TEnemyPlantFlowerS(const _sMatrix34& matrix, const HVZEnemyOptionData* options,
                       const _sMatrix34* parent, TaskHandle boss, int32_t slot);
    void calc() { flowerCalc(); }
    void draw() { flowerDraw(); }
    bool isLarge() const override { return false; }

private:
    PartKind partKind() const override { return kPartFlowerS; }
    int32_t sightTime() const override { return sight_time; }
    float sightRadius() const override { return sight_radius; }
};

HVZEnemyBase* new_EnemyPlantFlowerL(const _sMatrix34& matrix, const HVZEnemyOptionData* options,
                                    const _sMatrix34* parent, TaskHandle boss, int32_t slot);
// Both overloads that take a position only print an error and return null.
HVZEnemyBase* new_EnemyPlantFlowerL(const _sVector3d& position, const HVZEnemyOptionData* options);
HVZEnemyBase* new_EnemyPlantFlowerS(const _sMatrix34& matrix, const HVZEnemyOptionData* options,
                                    const _sMatrix34* parent, TaskHandle boss, int32_t slot);
HVZEnemyBase* new_EnemyPlantFlowerS(const _sVector3d& position, const HVZEnemyOptionData* options);

// In this group a null enemy, one that is no flower or one of the wrong size gives 0 or false and
// changes nothing.
int32_t get_child_status_flower_l(HVZEnemyBase* enemy, __child_status* status);
int32_t get_child_status_flower_s(HVZEnemyBase* enemy, __child_status* status);
int32_t set_child_sight_flower_l(HVZEnemyBase* enemy, bool on);
int32_t set_child_sight_flower_s(HVZEnemyBase* enemy, bool on);
int32_t set_child_sight_time_flower_l(HVZEnemyBase* enemy, int32_t time);
bool get_child_active_flower_l(HVZEnemyBase* enemy);
bool get_child_active_flower_s(HVZEnemyBase* enemy);
// Returns 1 only when a sleeping flower was woken. Type 3 restarts the catch but returns 0.
int32_t set_wakeup_child_flower_l(HVZEnemyBase* enemy, int32_t type);
int32_t set_wakeup_child_flower_s(HVZEnemyBase* enemy, int32_t type);
int32_t set_action_child_flower_l(HVZEnemyBase* enemy, int32_t action);
int32_t set_action_child_flower_s(HVZEnemyBase* enemy, int32_t action);
// Takes effect only while the flower is in the catch and ready to end it; a sleeping flower gives
// 0.
int32_t set_next_child_flower_l(HVZEnemyBase* enemy, int32_t unused);
int32_t set_next_child_flower_s(HVZEnemyBase* enemy, int32_t unused);
int32_t set_max_life_for_sight_flower_l(HVZEnemyBase* enemy, float life);
int32_t debug_get_child_sight_pos_flower_l(HVZEnemyBase* enemy, _sVector3d& out);

extern const EnemyData EnemyPlantFlowerLData;
extern const EnemyData EnemyPlantFlowerSData;
