// The functions through which the game reaches the enemy manager, whether or not there is one.

#include "game/core/console.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_modules.h"
#include "game/player/player.h"
#include "game/player/vehicle.h"

#include <algorithm>

namespace {

// Without a manager, callers read one shared default-constructed AttackPoints. The reference is
// const, so reserving and releasing go to the manager's own points instead.
const AttackPoints& attackPoints() {
    static const AttackPoints kUnplaced;
    return g_pEnemyManager ? g_pEnemyManager->attackPoints : kUnplaced;
}

// Walks the whole list on each call; `matches` decides which kind and group count. With
// `onlyAlive` false, an enemy that is no longer alive still counts while it is listed.
int32_t countEnemies(int32_t kind, int32_t group, bool onlyAlive) {
    const auto& enemies = gEnemyManager_getEnemyBasePtr();
    return int32_t(std::count_if(enemies.begin(), enemies.end(), [=](const HVZEnemyBase* enemy) {
        return enemy->matches(kind, group) && (!onlyAlive || enemy->isAlive());
    }));
}

// The lower of the two maxima rules, and the comparison is strict: with an own maximum of 3 and a
// manager's maximum of 2, a second enemy is let in at `busy` 1, but a third is refused at 2. The
// admission's wait must also have run down to 0, and at least one side must be in play.
bool admits(const TEnemyManager::Admission& admission, int32_t busy, int32_t ownMaximum) {
    return busy < std::min(ownMaximum, admission.maximum) && admission.wait == 0 &&
           (isPlayerInPlay(kSide1P) || isPlayerInPlay(kSide2P));
}

} // namespace

HVZEnemyBase* gEnemyManager_createEnemy(int32_t kind, const _sVector3d& position,
                                        const HVZEnemyOptionData* options) {
    return g_pEnemyManager ? g_pEnemyManager->createEnemy(kind, position, options) : nullptr;
}

_sMatrix34 gEnemyManager_getCreateMatrixFromPos(const _sVector3d& position) {
    // Only the horizontal part is used, so the enemy stands upright even when the ride is above or
    // below it.
    const _sVector3d toward = g_pVehicle ? (g_pVehicle->getPos() - position).horizontal()
                                         : gEnemyManager_getBaseDirection();
    // A position straight above or below the ride leaves no direction to face. The matrix is then
    // a plain translation without rotation, and the console reports it.
    if (toward.lengthSquared() > _sMath::EPSILON)
        return _sMatrix34::facing(toward).withTranslation(position);
    g_dbgConsole.errPrintf("illegal matrix(getCreateMatrixFromPos)\n");
    return _sMatrix34::fromTranslation(position);
}

_sVector3d gEnemyManager_getScale() {
    return g_pEnemyManager ? g_pEnemyManager->scale : _sVector3d::one;
}

const std::vector<HVZEnemyBase*>& gEnemyManager_getEnemyBasePtr() {
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<HVZEnemyBase*> kNobody;
    return g_pEnemyManager ? g_pEnemyManager->getEnemies() : kNobody;
}

HVZEnemyBase* gEnemyManager_getEnemy(int32_t kind) {
    // Kinds are compared by equality, not through `matches`. With several of the kind, the first
    // in list order is returned.
    for (HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
        if (enemy->getKind() == kind)
            return enemy;
    }
    return nullptr;
}

int32_t gEnemyManager_getEnemyNumAlive(int32_t kind, int32_t group) {
    return countEnemies(kind, group, true);
}

int32_t gEnemyManager_getEnemyNumAll(int32_t kind, int32_t group) {
    return countEnemies(kind, group, false);
}

bool gEnemyManager_isNoEnemy() {
    return gEnemyManager_getEnemyBasePtr().empty();
}

// Differs from `gEnemyManager_isNoEnemy` while dead enemies are still listed: this one is already
// true, the other not yet.
bool gEnemyManager_isNoEnemyAlive() {
    return gEnemyManager_getEnemyNumAlive() == 0;
}

// Sets only the life value. The list is not changed here, and the argument is ignored.
void gEnemyManager_killEnemyAll(void*) {
    for (HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr())
        enemy->getModules().life.life = 0;
}

void gEnemyManager_damageEnemy(float damage, const _sVector3d* position, float radius) {
    for (HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
        // Without a position every listed enemy is hit, whatever the radius, and the blow has no
        // direction. Otherwise the direction runs from the position to the enemy's centre.
        const _sVector3d away = position ? *enemy->getCenterPos() - *position : _sVector3d::zero;
        // Squared lengths spare a root. The edge is outside: at radius 10, an enemy exactly 10
        // away gives 100 < 100 and is not hit.
        if (!position || away.lengthSquared() < radius * radius)
            enemy->getModules().life.addDamage(damage, away.normalized({}));
    }
}

void gEnemyManager_addImpactPosition(const _sVector3d& position, int32_t side) {
    if (g_pEnemyManager)
        g_pEnemyManager->addImpactPosition(position, side);
}

// Only asks, and takes no place: the count comes from the attack module and is not changed here.
// Without a manager the answer is no.
bool gEnemyManager_canToAttack(const HVZEnemyBase* enemy) {
    return g_pEnemyManager &&
           admits(g_pEnemyManager->approaches, HVZEnemyAttackModule::getToAttackNum(),
                  enemy->getMaxToAttackNum());
}

bool gEnemyManager_canInAttack(const HVZEnemyBase* enemy) {
    return g_pEnemyManager &&
           admits(g_pEnemyManager->attacks, HVZEnemyAttackModule::getInAttackNum(),
                  enemy->getMaxInAttackNum());
}

void gEnemyManager_requestDamage(float damage, HVZEnemyAttackModule::ATTACK_TYPE type,
                                 HVZEnemyBase* enemy, const _sVector3d& screen, float roll) {
    if (g_pEnemyManager)
        g_pEnemyManager->requestDamage(damage, type, enemy, screen, roll);
}

_sVector3d gEnemyManager_getBaseDirection() {
    return attackPoints().getBaseDirection();
}

_sVector3d gEnemyManager_getAttackPosition(int32_t index) {
    return attackPoints().getPosition(index);
}

_sVector3d gEnemyManager_getAttackPositionSpeed(int32_t index) {
    return attackPoints().getSpeed(index);
}

// The manager is tested first, so the stand-by points of `attackPoints` are not asked whether they
// are enabled.
bool gEnemyManager_isEnableAttackPosition(int32_t index) {
    return g_pEnemyManager && attackPoints().isEnabled(index);
}

// Looks for a free position without taking it; the result holds only until someone else reserves
// it.
int32_t gEnemyManager_checkReserveAttackPosition() {
    return g_pEnemyManager ? attackPoints().findFree() : kNoAttackPosition;
}

// Finds and reserves in one call. The found index is passed on unchecked, so
// `AttackPoints::reserve` also gets whatever `findFree` returns when nothing is free.
int32_t gEnemyManager_reserveAttackPosition(const HVZEnemyBase* enemy) {
    return gEnemyManager_reserveAttackPosition(enemy, gEnemyManager_checkReserveAttackPosition());
}

int32_t gEnemyManager_reserveAttackPosition(const HVZEnemyBase* enemy, int32_t index) {
    return g_pEnemyManager ? g_pEnemyManager->attackPoints.reserve(enemy, index)
                           : kNoAttackPosition;
}

void gEnemyManager_releaseAttackPosition(const HVZEnemyBase* enemy, int32_t index) {
    if (g_pEnemyManager)
        g_pEnemyManager->attackPoints.release(enemy, index);
}

void gEnemyManager_setAttackPositionFormation(int32_t formation, int32_t distance) {
    // The range is checked before the cast to AttackFormation, which relies on kFormationFront and
    // kFormationRight being the ends of the enum. A bad number is reported even when there is no
    // manager.
    if (formation < kFormationFront || formation > kFormationRight)
        g_dbgConsole.errPrintf("no attack formation %d\n", formation);
    else if (g_pEnemyManager)
        g_pEnemyManager->setFormation(AttackFormation(formation), distance);
}

void gEnemyManager_startAttackPositionOffset(const _sVector3d& offset, int32_t frames) {
    if (g_pEnemyManager)
        g_pEnemyManager->attackPoints.startOffset(offset, frames);
}
