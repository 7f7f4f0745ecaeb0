#pragma once

#include "game/collision/body_module.h"
#include "game/collision/model_module.h"
#include "game/collision/no_model_module.h"

#include <span>

class HVZEnemyBase;

/// What an enemy asks the stage with. At first it finds land, walls and the enemies' own land.
class HVZEnemyCollisionCheckModule : public HVZCollisionCheckModule {
public:
    HVZEnemyCollisionCheckModule() {
        m_iColliMask = colli::kLand | colli::kWall | colli::kEnemyLand;
    }

    /// Further kinds that stop the enemy as walls, but that it cannot stand on.
    void setEnableSideMaterial(bool on) { sideMaterialOn_ = on; }
    void setSideMaterialType(int32_t mask) { sideMaterial_ = mask; }
    int32_t getSideMask() const { return m_iColliMask | (sideMaterialOn_ ? sideMaterial_ : 0); }

private:
    bool sideMaterialOn_ = false;
    int32_t sideMaterial_ = 0;
};

/// Keeps an enemy out of other bodies, once `initSphere` has given it a shape.
class HVZEnemyBodyCollisionModule : public HVZBodyCollisionModule {
public:
    explicit HVZEnemyBodyCollisionModule(HVZEnemyBase* enemy) : enemy_(*enemy) {}

    _sVector3d getPos() const override;
    _sVector3d getDirSeg() const override;
    /// The push that has built up; it becomes `m_vecLastPush`.
    _sVector3d takePush();

private:
    HVZEnemyBase& enemy_;
};

/// Gathers the shots that hit an enemy's shapes between two of its frames.
class HVZEnemyCollisionModule {
public:
    /// Hands them to the life module, links the shapes where they are now unless they are disabled,
    /// and calls `append_damage_func`.
    void calc();

    HVZCollisionGridModule& getGridModule() const { return shapes_; }
    /// The sum of the flights of the shots in the last frame with a hit.
    const _sVector3d& getHitVector() const { return hitVector_; }
    const _sVector3d& getHitPosition() const { return shapes_.m_HitResult.pos; }
    int32_t getHitPlayer() const { return shapes_.m_iHitPlayer; }

protected:
    HVZEnemyCollisionModule(HVZEnemyBase* enemy, HVZCollisionGridModule& shapes)
        : enemy_(*enemy), shapes_(shapes) {}
    ~HVZEnemyCollisionModule() = default;

    /// For `reportHit`, after the hit has been recorded.
    void takeShot(const HVZCollisionCheckModule* checker);

    HVZEnemyBase& enemy_;

private:
    HVZCollisionGridModule& shapes_;
    _sVector3d hitVector_;
    float damage_ = 0;
    bool hit_ = false;
};

/// Hit shapes that follow bones of the enemy's model.
class HVZEnemyCollisionModelModule : public HVZCollisionModelModule,
                                     public HVZEnemyCollisionModule {
public:
    struct SDataTable {
        const char* file;
        const char* bone;
    };

    explicit HVZEnemyCollisionModelModule(HVZEnemyBase* enemy)
        : HVZCollisionModelModule(0), HVZEnemyCollisionModule(enemy, *this) {}

    /// After the model is loaded. The shapes follow their bones' world matrices.
    void init(std::span<const SDataTable> table);
    using HVZEnemyCollisionModule::calc;
    void reportHit(const Checker* checker, const _sVector3d& vector, void* data) override;
};

/// One sphere: `init({radius, colli::kEnemy})`, then `initMatrixPtr(&matrix, 0)`.
class HVZEnemyCollisionNoModelModule : public HVZCollisionNoModelModule,
                                       public HVZEnemyCollisionModule {
public:
    explicit HVZEnemyCollisionNoModelModule(HVZEnemyBase* enemy)
        : HVZEnemyCollisionModule(enemy, *this) {}

    using HVZEnemyCollisionModule::calc;
    void reportHit(const Checker* checker, const _sVector3d& vector, void* data) override;
};
