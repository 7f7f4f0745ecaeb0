#pragma once

#include "engine/math/vector3.h"

class HVZEnemyBase;

/// An enemy's approach ("to attack") and attack. Ask `gEnemyManager_canToAttack` and
/// `gEnemyManager_canInAttack` before beginning either. Beginning what has begun, or ending what
/// has not, does nothing; the destructor ends both.
class HVZEnemyAttackModule {
public:
    /// Chooses the mark on the screen and the camera's shake.
    enum ATTACK_TYPE : int32_t {
        ATTACK_TYPE_BLOW = 0,
        ATTACK_TYPE_BITE = 1,
        ATTACK_TYPE_SLASH = 2,
        ATTACK_TYPE_SPLAT = 3,
    };

    enum ATTACK_POSTYPE : int32_t {
        ATTACK_POSTYPE_SCREEN = 0, ///< Pixels; the zero vector is the middle.
        ATTACK_POSTYPE_WORLD = 1,
        ATTACK_POSTYPE_CENTER = 2, ///< The position is not used.
    };

    explicit HVZEnemyAttackModule(HVZEnemyBase* enemy) : enemy_(*enemy) {}
    ~HVZEnemyAttackModule() { init(); }
    HVZEnemyAttackModule(const HVZEnemyAttackModule&) = delete;
    HVZEnemyAttackModule& operator=(const HVZEnemyAttackModule&) = delete;

    /// Ends what has begun, and allows one hit.
    void init();
    void calc();

    void beginToAttack();
    void endToAttack();
    /// Allows one more hit.
    void beginAttack();
    /// Hurts the players, unless this attack has done so already; answers whether it did. `roll`
    /// turns the mark on the screen, in radians.
    bool hitAttack(ATTACK_TYPE type, ATTACK_POSTYPE positionType, const _sVector3d& position,
                   float roll);
    void endAttack();

    bool isToAttack() const { return approaching_; }
    bool isInAttack() const { return attacking_; }
    /// Frames since each began; 0 outside it.
    int32_t getToAttackFrames() const { return approachFrames_; }
    int32_t getAttackFrames() const { return attackFrames_; }

    // Over all enemies.
    static int32_t getToAttackNum() { return approachingCount_; }
    static int32_t getInAttackNum() { return attackingCount_; }

    float damage = 0;

private:
    static inline int32_t approachingCount_ = 0;
    static inline int32_t attackingCount_ = 0;

    HVZEnemyBase& enemy_;
    int32_t approachFrames_ = 0;
    int32_t attackFrames_ = 0;
    bool approaching_ = false;
    bool attacking_ = false;
    bool hasHit_ = false;
};
