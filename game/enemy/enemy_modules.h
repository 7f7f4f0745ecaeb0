#pragma once

#include "game/enemy/attack_module.h"
#include "game/enemy/camera_module.h"
#include "game/enemy/collision_module.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/life_module.h"
#include "game/enemy/move_module.h"
#include "game/enemy/score_module.h"
#include "game/enemy/so_module.h"

struct HVZEnemyParamModule {
    EnemyKind kind = kAnyEnemyKind;
    const HVZEnemyParam* row = nullptr;
};

/// The parts that every enemy has, and the frame that runs them and the enemy's hooks.
class HVZEnemyModules {
public:
    explicit HVZEnemyModules(HVZEnemyBase* enemy);
    virtual ~HVZEnemyModules();
    HVZEnemyModules(const HVZEnemyModules&) = delete;
    HVZEnemyModules& operator=(const HVZEnemyModules&) = delete;

    // `EnemyTask`'s constructor calls these three.
    void init();
    void setColliModPtr(HVZEnemyCollisionModule* module) { collision = module; }
    /// Takes the kind's values and enters the enemy in the manager's list.
    void initCharacter(EnemyKind kind);

    /// One frame. Only from a procedure of the enemy's own task, which it may end.
    void calc();
    void draw();

    HVZEnemyParamModule param;
    HVZEnemyLifeModule life;
    HVZEnemyAttackModule attack;
    HVZEnemyMoveModule move;
    HVZEnemySoundModule sound;
    HVZEnemyCameraModule camera;
    HVZEnemySOModule so;
    HVZEnemyBodyCollisionModule body;
    HVZEnemyScoreModule score;
    HVZEnemyCollisionCheckModule checker;
    HVZEnemyCollisionModule* collision = nullptr;

protected:
    virtual void calcModules();
    virtual void drawModules();

private:
    void processTransform();

    HVZEnemyBase& enemy_;
    bool hasAppeared_ = false;
};
