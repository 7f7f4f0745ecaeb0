/*
 * Connects an enemy's shapes with its modules. Shots reported between frames are summed up, scored
 * and shown at once, but reach the life module together in the next calc. Shapes follow bones of
 * the model, or the whole model where a bone is not found.
 */
#include "game/enemy/collision_module.h"

#include "engine/render/scene/tree.h"
#include "game/core/console.h"
#include "game/enemy/enemy_modules.h"
#include "game/player/player.h"

namespace {

const _sSceneNode* findBone(const HVZEnemySOModule& so, const char* name) {
    // The search takes the trees in order until getTree answers null; the first node with the name
    // wins.
    for (uint32_t i = 0; const _sTree* tree = so.getTree(i); ++i) {
        if (const _sSceneNode* node = tree->getNodeByName(name))
            return node;
    }
    return nullptr;
}

} // namespace

_sVector3d HVZEnemyBodyCollisionModule::getPos() const {
    // The centre is added in world axes and does not turn with the enemy, whereas the segment's
    // direction below does.
    return enemy_.getPosition() + m_vecCenter;
}

_sVector3d HVZEnemyBodyCollisionModule::getDirSeg() const {
    const _sMatrix34& world = enemy_.getModules().so.getWorldMatrix();
    return world.transformDirection(HVZBodyCollisionModule::getDirSeg());
}

_sVector3d HVZEnemyBodyCollisionModule::takePush() {
    // Taking empties the push, so a second call before the next push answers zero and sets
    // m_vecLastPush to zero too.
    return m_vecLastPush = std::exchange(m_vecPush, {});
}

void HVZEnemyCollisionModule::takeShot(const HVZCollisionCheckModule* checker) {
    if (!checker || !(checker->m_uReportFlag & HVZCollisionCheckModule::kRecordsHit))
        return;
    // The old flight sum is dropped only at the first shot of a new batch, so it stays readable
    // through frames without hits. Shots of power 10 and 5 make one damage of 15.
    if (!std::exchange(hit_, true))
        hitVector_ = {};
    hitVector_ += shapes_.m_vecHit;
    damage_ += shapes_.m_fHitPower;

    enemy_.getModules().score.addShot(getHitPlayer(), shapes_.m_fHitPower);
    enemy_.setHit(enemy_.isNoDamageMode() ? kHitEffectNoDamage : kHitEffectNormal,
                  shapes_.m_vecHit);
    if (acpPlayer* player = playerOf(getHitPlayer()))
        player->hitCombo(&enemy_);
}

void HVZEnemyCollisionModule::calc() {
    // The batch is closed before it is handed on, so its damage counts once.
    if (std::exchange(hit_, false)) {
        HVZEnemyLifeModule& life = enemy_.getModules().life;
        life.addDamage(std::exchange(damage_, 0), hitVector_);
        life.hitPosition = getHitPosition();
    }
    shapes_.calc();
    enemy_.append_damage_func();
}

void HVZEnemyCollisionModelModule::init(std::span<const SDataTable> table) {
    HVZEnemyModules& modules = enemy_.getModules();
    HVZCollisionModelModule::init(int32_t(table.size()));
    // An enemy with an empty table counts as hittable from the start. With a table, at least one
    // file must load, or its life is abandoned.
    bool canBeHit = table.empty();
    for (int32_t i = 0; i < getDataNum(); ++i) {
        const _sSceneNode* bone = findBone(modules.so, table[i].bone);
        // A missing bone is reported only if there is a model to search.
        if (!bone && modules.so.getTree())
            g_dbgConsole.errPrintf("cannot find node[%s] in %s\n", table[i].bone, enemy_.getName());
        initMatrixPtr(bone ? &bone->mtxW : &modules.so.getWorldMatrix(), i);
        canBeHit |= loadObject(table[i].file, i);
    }
    if (!canBeHit)
        modules.life.abandon();
}

void HVZEnemyCollisionModelModule::reportHit(const Checker* checker, const _sVector3d& vector,
                                             void* data) {
    // The base call comes first because takeShot reads the flight and power from the shapes.
    HVZCollisionModelModule::reportHit(checker, vector, data);
    takeShot(checker);
}

void HVZEnemyCollisionNoModelModule::reportHit(const Checker* checker, const _sVector3d& vector,
                                               void* data) {
    HVZCollisionNoModelModule::reportHit(checker, vector, data);
    takeShot(checker);
}
