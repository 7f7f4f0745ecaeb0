#pragma once

// What the source of an enemy includes. "Enemies" in docs/architecture.md tells how to add one.

#include "game/core/task.h"
#include "game/enemy/enemy_data.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_modules.h"
#include "game/enemy/option_data.h"

/// An enemy `T` put together: a task, hit shapes and modules, bound to each other and registered.
/// `T` overrides hooks of `HVZEnemyBase`, and may hide `calc` and `draw` with public ones of its
/// own that call these. It ends through `setTerminate`.
template <class T, class Collision = HVZEnemyCollisionModelModule, class Base = HVZEnemyBase,
          class Modules = HVZEnemyModules>
class EnemyTask : public Base, public _acpTask<T> {
public:
    void calc() { modules.calc(); }
    void draw() { modules.draw(); }

    Collision collision{this};
    Modules modules{this};

protected:
    /// With `after`, the enemy runs directly behind that task.
    explicit EnemyTask(EnemyKind kind, _sTask* after = nullptr)
        : _acpTask<T>(after ? _sTask::kLINK_AFTER : _sTask::kLINK_END, after) {
        this->setTaskID(this->getTaskId());
        modules.init();
        modules.setColliModPtr(&collision);
        modules.initCharacter(kind);
        this->attachCalcAndDraw();
    }

    /// Loads the model and the hit shapes, starts the default sequence and puts the enemy at
    /// `matrix`. After `initSceneObjectPoco` it does the rest.
    void load(const EnemyData& data, const _sMatrix34& matrix) {
        modules.so.initSceneObject(data.model, data.animations);
        modules.so.initSequence(data.sequences);
        modules.so.setSeqNameTbl(data.sequenceNames);
        place(matrix);
        if constexpr (std::is_same_v<Collision, HVZEnemyCollisionModelModule>)
            collision.init(data.collisions);
    }

    void place(const _sMatrix34& matrix) {
        modules.move.setPosition(matrix.translation());
        modules.so.setWorldMatrix(&matrix);
        modules.so.updateTree();
    }
};

/// An enemy that is hit as one sphere.
template <class T>
using SphereEnemyTask = EnemyTask<T, HVZEnemyCollisionNoModelModule>;
