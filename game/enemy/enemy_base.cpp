/*
 * Carries an enemy from birth to removal: it takes on the group and limits then in force, reacts
 * to hits, damage and death, and leaves the manager when destroyed. The work itself is mostly
 * passed to the modules behind modules_, which is null until it is bound. The getters for kind and
 * life answer in that state too, while whatever reaches for position, model or sound needs it
 * bound. In beginDamage and beginDeath the enemy's own hook runs before the common steps; in
 * setHit and parseOptionData it runs after them.
 */
#include "game/enemy/enemy_base.h"

#include "engine/math/angle.h"
#include "game/core/console.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_modules.h"
#include "game/enemy/option_data.h"
#include "game/player/camera/camera_manager.h"
#include "game/score/effect_bridge.h"

#include <algorithm>

using Sound = HVZEnemySoundModule;

namespace {

constexpr float kWaterProbeHeight = 10000;

// The default case counts up from the light sound by damage level and stops at the heavy one, so
// the sounds between them must stay consecutive and in rising order in ITEM_SE. Level 0 gives
// SE_HIT_LIGHT itself.
Sound::ITEM_SE soundOfHit(HitEffectType type, int32_t damageLevel) {
    switch (type) {
    case kHitEffectNoDamage:
        return Sound::SE_HIT_NO_DAMAGE;
    case kHitEffectSightHit:
        return Sound::SE_HIT_SIGHT;
    case kHitEffectSightBreak:
        return Sound::SE_HIT_SIGHT_BREAK;
    default:
        return std::min(Sound::ITEM_SE(Sound::SE_HIT_LIGHT + damageLevel), Sound::SE_HIT_HEAVY);
    }
}

} // namespace

// Runs in the constructor, so a later change of the static values does not reach this enemy; its
// own setters do.
void HVZEnemyBase::init() {
    group_ = currentGroup_;
    maxInAttack_ = s_iMaxInAttackNumCurrent;
    maxToAttack_ = s_iMaxToAttackNumCurrent;
}

// Runs in the base destructor, possibly after the manager has gone, hence the check.
void HVZEnemyBase::terminate() {
    if (g_pEnemyManager)
        g_pEnemyManager->terminateEnemy(this);
}

HVZCollisionGridModule* HVZEnemyBase::getHitShapes() const {
    return modules_->collision ? &modules_->collision->getGridModule() : nullptr;
}

EnemyKind HVZEnemyBase::getKind() const {
    return modules_ ? modules_->param.kind : kAnyEnemyKind;
}

const char* HVZEnemyBase::getEnemyName(int32_t kind) {
    return isEnemyKind(kind) ? HVZEnemyNameTbl[kind] : "unknown";
}

const _sVector3d& HVZEnemyBase::getPosition() const {
    return modules_->move.position;
}

const _sVector3d* HVZEnemyBase::getCenterPos() const {
    return modules_->so.getTree() ? &modules_->so.getCenterPos() : &getPosition();
}

const _sVector3d& HVZEnemyBase::getDisplacement() const {
    return modules_->move.delta;
}

float HVZEnemyBase::getDistToCamera() const {
    return std::sqrt(getSqDistToCamera());
}

float HVZEnemyBase::getSqDistToCamera() const {
    // The players' own camera, even while a spline or a scene camera shows the stage.
    const acpCameraManager* cameras = cameraManager();
    const _sVector3d& eye = cameras ? cameras->get(kCameraGame).vEye : gEnemyManager_getCamPos();
    return distanceSquared(*getCenterPos(), eye);
}

void HVZEnemyBase::directToPlayerPos(int32_t step) {
    _sMatrix34& world = modules_->so.getWorldMatrix();
    // The turn is limited in both directions: with a step of 500, a difference of 3000 turns 500
    // and one of -200 turns -200, which ends exactly on the target. The step must not be negative,
    // or the bounds of the clamp would be reversed.
    const int32_t turn = std::clamp(getAngleDiff(world, gEnemyManager_getCamPos()), -step, step);
    world *= _sMatrix34::rotationY(_sMath::angleToRadians(turn));
}

float HVZEnemyBase::getLife() const {
    return modules_ ? modules_->life.life : 0;
}

float HVZEnemyBase::getLifeMax() const {
    return modules_ ? modules_->life.lifeMax : 0;
}

int32_t HVZEnemyBase::getInAttackNum() {
    return HVZEnemyAttackModule::getInAttackNum();
}

void HVZEnemyBase::setTerminate(bool on) {
    modules_->life.setTerminate(on);
}

void HVZEnemyBase::setHit(HitEffectType type, const _sVector3d& hitVector) {
    // Set anew by every hit, so a body hit clears it; beginDamage reads it for its report.
    hitOnSight_ = type == kHitEffectSightHit || type == kHitEffectSightBreak;
    modules_->sound.requestSE(soundOfHit(type, modules_->life.getDamageLevel()),
                              Sound::kPriorityLow);
    if (g_pFandrell)
        g_pFandrell->beginHitEffect(type, this, hitVector);
    setHitFunc();
}

void HVZEnemyBase::beginDamage() {
    beginDamageFunc();
    if (!(damageCtrl_ & kDamageNoReaction) && modules_->so.hasSceneObject()) {
        modules_->so.startFlash();
        modules_->so.beginDamage();
    }
    if (reportsToConsole) {
        // The damage has already been taken off the life, so adding it back gives the life before
        // the hit.
        const float damage = modules_->life.getLastDamage();
        const HVZCollisionGridModule* shapes = getHitShapes();
        g_dbgConsole.printf("damage[%.2f]:%s%d life[%.1f -> %.1f] hitID[%d] %s\n", damage,
                            getName(), serial_, getLife() + damage, getLife(),
                            shapes ? shapes->m_iHitID : 0, hitOnSight_ ? "sight" : "body");
    }
}

// The hook comes first, so it can still choose through setBeginDeathCtrlBit which steps are left
// out. Each step runs unless its bit is set: with 0x11, the sound and the score are skipped and
// the rest happens. isDead stays false until all steps are done, so neither the hook nor the
// effect may rely on it.
void HVZEnemyBase::beginDeath() {
    beginDeathFunc();
    if (doesAtDeath(kDeathNoSound)) {
        modules_->sound.requestSE(Sound::SE_DEATH, Sound::kPriorityHigh);
        modules_->sound.requestSE(Sound::SE_HIT_LIGHT, Sound::kPriorityLow);
    }
    if (doesAtDeath(kDeathKeepsHitShapes) && getHitShapes()) {
        getHitShapes()->m_bEnable = false;
        getHitShapes()->unlink();
    }
    if (doesAtDeath(kDeathKeepsBody))
        modules_->body.setEnable(false);
    if (doesAtDeath(kDeathNoSequence) && modules_->so.hasSceneObject()) {
        modules_->so.beginDeath();
        modules_->so.stopFlash();
    }
    if (doesAtDeath(kDeathNoScore))
        modules_->score.report();
    if (doesAtDeath(kDeathNotCounted) && g_pEnemyManager)
        g_pEnemyManager->dieEnemy(this);
    if (doesAtDeath(kDeathNoEffect) && g_pFandrell)
        g_pFandrell->beginDeathEffect(this);
    dead_ = true;
    if (reportsToConsole)
        g_dbgConsole.printf("death:%s%d\n", getName(), serial_);
}

void HVZEnemyBase::parseOptionData(const HVZEnemyOptionData* options) {
    HVZEnemySOModule& so = modules_->so;
    if (options && options->getSequenceSetType() == HVZEnemyOptionData::SEQSETTYPE_GIVEN &&
        so.hasSceneObject()) {
        const int32_t sequence = options->getSequenceParam();
        // kNone passes as a valid request; anything below it, or at or past the count, is reported
        // and the current sequence stays.
        if (sequence >= HVZEnemySOModule::kNone && sequence < so.getSequenceCount()) {
            so.enqueueSequence(sequence);
            so.setNextSequence();
        } else {
            g_dbgConsole.errPrintf("%s has no sequence %d\n", getName(), sequence);
        }
    }
    parseOptionDataFunc(options);
}

void HVZEnemyBase::ebProcessCheckWaterSurface() {
    const _sVector3d from = publishedPosition.value_or(getPosition());
    const _sVector3d above = from + _sVector3d::unitPY * kWaterProbeHeight;
    // The probe starts high above and finds the surface even from under it. With the enemy at
    // height 3, a surface at 5 means below, one at 2 does not, and no water at all counts as not
    // below. nlGetColliPos belongs to the query just made, so no other may come between.
    const bool below = hvzGetCollisionV(above, colli::kWater) != 0 && nlGetColliPos().y > from.y;
    // The first check only records the state, so an enemy made under water gets no dive hook.
    const std::optional<bool> before = std::exchange(underWater_, below);
    if (before && *before != below)
        shiftDiveFunc(below);
}
