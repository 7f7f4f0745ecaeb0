#pragma once

#include "game/core/side.h"
#include "game/core/task.h"
#include "game/enemy/attack_module.h"
#include "game/enemy/attack_points.h"
#include "game/enemy/enemy_kind.h"
#include "game/enemy/enemy_lifecycle.h"
#include "game/enemy/enemy_view.h"

#include <functional>
#include <vector>

class HVZEnemyOptionData;

/// Knows the enemies of a stage, makes them by kind, lets them take turns at attacking, and passes
/// their damage on to the players. Most callers use the functions below.
class TEnemyManager : public _acpTask<TEnemyManager> {
public:
    using ATTACK_TYPE = HVZEnemyAttackModule::ATTACK_TYPE;

    /// Who may begin an approach, or an attack.
    struct Admission {
        int32_t maximum = 4;   ///< At once, whatever the enemies' own limits are.
        int32_t interval = 20; ///< Frames between two beginnings.
        int32_t wait = 0;

        void noteBeginning() { wait = interval; }
    };

    struct Impact {
        _sVector3d position;
        int32_t side = 0;
    };
    static constexpr size_t kImpactCount = 32;

    TEnemyManager();
    ~TEnemyManager() override;
    void calc();

    /// Null for a kind that cannot be made, which is reported, and where the factory answers null.
    HVZEnemyBase* createEnemy(int32_t kind, const _sMatrix34& matrix,
                              const HVZEnemyOptionData* options);
    /// On the ground below `position`, unless the kind flies, and facing the ride.
    HVZEnemyBase* createEnemy(int32_t kind, const _sVector3d& position,
                              const HVZEnemyOptionData* options);

    /// Answers the enemy's number within its kind.
    int32_t initEnemy(HVZEnemyBase* enemy);
    void dieEnemy(HVZEnemyBase* enemy);
    /// Frees the enemy's attack positions. One that has not died counts as a death too.
    void terminateEnemy(HVZEnemyBase* enemy);

    const std::vector<HVZEnemyBase*>& getEnemies() const { return enemies_; }
    int32_t getCreatedNum() const { return createdCount_; }
    int32_t getDeathNum() const { return deathCount_; }
    int32_t getTerminatedNum() const { return terminatedCount_; }

    /// Marks the screen at once; the damage of the next few frames reaches the players as one blow.
    void requestDamage(float damage, ATTACK_TYPE type, HVZEnemyBase* enemy,
                       const _sVector3d& screen, float roll);
    /// The blows asked for in this stage, however they were merged, and their sum.
    int32_t getDamageRequestNum() const { return damageRequests_; }
    float getDamageRequestSum() const { return damageRequested_; }

    /// The attack positions are there at once, so that enemies can be made at them.
    void setFormation(AttackFormation formation, int32_t distance) {
        attackPoints.setFormation(formation, distance);
        followRide();
    }

    void addImpactPosition(const _sVector3d& position, int32_t side);
    /// Where the last `kImpactCount` shots struck, oldest first.
    const std::vector<Impact>& getImpacts() const { return impacts_; }

    Admission approaches;
    Admission attacks;
    /// Told of every blow at the players as it is requested, with the enemy that struck (or null).
    std::function<void(float damage, const HVZEnemyBase* enemy)> damageWatch;
    AttackPoints attackPoints;
    _sVector3d scale = _sVector3d::one; ///< Of the enemies that are made from now on.

private:
    void followRide();
    void decPlayerLife();

    std::vector<HVZEnemyBase*> enemies_;
    std::vector<Impact> impacts_;
    std::array<int32_t, kEnemyKindCount> serials_{};
    std::array<float, kSideCount> owedDamage_{};
    ATTACK_TYPE owedType_ = HVZEnemyAttackModule::ATTACK_TYPE_BLOW;
    int32_t damageWait_ = 0;
    int32_t createdCount_ = 0;
    int32_t deathCount_ = 0;
    int32_t terminatedCount_ = 0;
    int32_t damageRequests_ = 0;
    float damageRequested_ = 0;
};

inline TEnemyManager* g_pEnemyManager = nullptr;

// Without a manager, these do nothing and answer as for an empty stage.

HVZEnemyBase* gEnemyManager_createEnemy(int32_t kind, const _sVector3d& position,
                                        const HVZEnemyOptionData* options);
/// Upright at `position`, with the z axis toward the ride.
_sMatrix34 gEnemyManager_getCreateMatrixFromPos(const _sVector3d& position);
_sVector3d gEnemyManager_getScale();

/// All enemies, the dying included, oldest first. Making or deleting one changes the list.
const std::vector<HVZEnemyBase*>& gEnemyManager_getEnemyBasePtr();
HVZEnemyBase* gEnemyManager_getEnemy(int32_t kind);
int32_t gEnemyManager_getEnemyNumAlive(int32_t kind = kAnyEnemyKind,
                                       int32_t group = kAnyEnemyGroup);
int32_t gEnemyManager_getEnemyNumAll(int32_t kind = kAnyEnemyKind, int32_t group = kAnyEnemyGroup);
bool gEnemyManager_isNoEnemy();
bool gEnemyManager_isNoEnemyAlive();

/// For each enemy whose centre is nearer to `position` than `radius`; with null, for all.
void gEnemyManager_damageEnemy(float damage, const _sVector3d* position, float radius);
void gEnemyManager_addImpactPosition(const _sVector3d& position, int32_t side);

bool gEnemyManager_canToAttack(const HVZEnemyBase* enemy);
bool gEnemyManager_canInAttack(const HVZEnemyBase* enemy);
/// Hurts the player on whose side the screen point lies; both near the middle, which the zero
/// vector stands for. `enemy` may be null.
void gEnemyManager_requestDamage(float damage, HVZEnemyAttackModule::ATTACK_TYPE type,
                                 HVZEnemyBase* enemy, const _sVector3d& screen, float roll);

// See `AttackPoints`.
/// The horizontal unit vector along which the ride is heading.
_sVector3d gEnemyManager_getBaseDirection();
_sVector3d gEnemyManager_getAttackPosition(int32_t index);
_sVector3d gEnemyManager_getAttackPositionSpeed(int32_t index);
bool gEnemyManager_isEnableAttackPosition(int32_t index);
/// The lowest free index, or `kNoAttackPosition`.
int32_t gEnemyManager_checkReserveAttackPosition();
int32_t gEnemyManager_reserveAttackPosition(const HVZEnemyBase* enemy);
int32_t gEnemyManager_reserveAttackPosition(const HVZEnemyBase* enemy, int32_t index);
void gEnemyManager_releaseAttackPosition(const HVZEnemyBase* enemy, int32_t index);
void gEnemyManager_setAttackPositionFormation(int32_t formation, int32_t distance);
void gEnemyManager_startAttackPositionOffset(const _sVector3d& offset, int32_t frames);
