/*
 * Keeps the list and the counts of a stage's enemies, creates them through the registry's
 * factories, and turns their blows into damage to the players. An enemy is entered by initEnemy,
 * counted by dieEnemy while it stays in the list, and taken out by terminateEnemy. Blows only add
 * to what each side owes; calc, once a frame, pays that out at intervals and moves the attack
 * positions along with the ride. The free functions at the end create and remove the manager and
 * reset what outlives it.
 */
#include "game/enemy/enemy_manager.h"

#include "game/collision/check_module.h"
#include "game/core/console.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_registry.h"
#include "game/player/camera/game_camera.h"
#include "game/player/player.h"
#include "game/player/vehicle.h"
#include "game/score/effect_bridge.h"
#include "game/stage/enemy_arrange.h"
#include "game/stage/placed_objects.h"

#include <algorithm>
#include <numeric>

namespace {

// In frames. After a payment the wait counts 4, 3, 2, 1, 0, so the next can come in the fifth
// frame.
constexpr int32_t kDamageInterval = 5;
/// The share of the screen's width, round its middle, in which a hit hurts both players.
constexpr float kSharedWidth = 0.2f;

/// The second player's part of a hit at `x`, which runs from 0 to 1 across the screen.
float secondPlayersShare(float x) {
    // With just one player in play, that player takes the whole hit wherever it lands.
    if (isPlayerInPlay(kSide1P) != isPlayerInPlay(kSide2P))
        return isPlayerInPlay(kSide2P) ? 1 : 0;
    // The share rises from 0 at x = 0.4 to 1 at x = 0.6; at 0.45 it is 0.25, so a hit of 10 costs
    // the first player 7.5 and the second 2.5.
    return _sMath::clamp01(0.5f + (x - 0.5f) / kSharedWidth);
}

bool isPlacedInTheAir(int32_t kind) {
    return kind == kEnemyHorsefly || kind == kEnemyBossFrog;
}

} // namespace

// Makes itself the global manager, and places the attack positions at once so that they can be
// used before the first calc.
TEnemyManager::TEnemyManager() : _acpTask(kLINK_END) {
    g_pEnemyManager = this;
    impacts_.reserve(kImpactCount);
    attachProc(kProcCalc, &TEnemyManager::calc);
    followRide();
}

TEnemyManager::~TEnemyManager() {
    if (g_pEnemyManager == this)
        g_pEnemyManager = nullptr;
}

void TEnemyManager::calc() {
    for (int32_t* wait : {&approaches.wait, &attacks.wait, &damageWait_})
        *wait = std::max(*wait - 1, 0);
    decPlayerLife();
    followRide();
}

void TEnemyManager::followRide() {
    // A camera looks along its negative z axis.
    const _sMatrix34& camera = gEnemyManager_getViewMatrixInv();
    // Negating x and z is a half turn about the y axis: the camera's forward direction becomes
    // positive z, as the attack points expect of the ride.
    attackPoints.calc(g_pVehicle ? g_pVehicle->getWorldMatrix() : camera.scaled({-1, 1, -1}));
}

HVZEnemyBase* TEnemyManager::createEnemy(int32_t kind, const _sMatrix34& matrix,
                                         const HVZEnemyOptionData* options) {
    if (const auto create = enemyKindEntry(kind).create)
        return create(matrix, options);
    g_dbgConsole.errPrintf("cannot createEnemy [%s(%d)]\n", HVZEnemyBase::getEnemyName(kind), kind);
    return nullptr;
}

HVZEnemyBase* TEnemyManager::createEnemy(int32_t kind, const _sVector3d& position,
                                         const HVZEnemyOptionData* options) {
    // Without ground below, the enemy stays at the given position.
    const bool drops = !isPlacedInTheAir(kind) && hvzGetCollisionV(position, colli::kAll) != 0;
    return createEnemy(
        kind, gEnemyManager_getCreateMatrixFromPos(drops ? nlGetColliPos() : position), options);
}

int32_t TEnemyManager::initEnemy(HVZEnemyBase* enemy) {
    if (std::find(enemies_.begin(), enemies_.end(), enemy) == enemies_.end()) {
        enemies_.push_back(enemy);
        ++createdCount_;
    }
    // Numbers are not reused after an enemy has gone. The kind is the index, so the enemy's
    // modules must be bound before this call.
    return serials_[enemy->getKind()]++;
}

void TEnemyManager::dieEnemy(HVZEnemyBase*) {
    ++deathCount_;
}

void TEnemyManager::terminateEnemy(HVZEnemyBase* enemy) {
    // An enemy that was never entered, or has already left, changes no count.
    if (std::erase(enemies_, enemy) == 0)
        return;
    attackPoints.releaseAll(enemy);
    // An enemy that ran beginDeath was counted there, or left out on purpose by kDeathNotCounted;
    // either way it is not counted again.
    if (!enemy->isDead())
        dieEnemy(enemy);
    ++terminatedCount_;
}

void TEnemyManager::requestDamage(float damage, ATTACK_TYPE type, HVZEnemyBase* enemy,
                                  const _sVector3d& screen, float roll) {
    if (damageWatch)
        damageWatch(damage, enemy);
    const _sVector2d size = windowSize();
    const _sVector3d middle(size.x / 2, size.y / 2, 0);
    const _sVector3d point = screen == _sVector3d::zero ? middle : screen;
    const float share = secondPlayersShare(point.x / size.x);
    ++damageRequests_;
    damageRequested_ += damage;
    owedDamage_[kSide1P] += damage * (1 - share);
    owedDamage_[kSide2P] += damage * share;

    // The type is cast to the enums of the effects and the camera shake below, so an unknown one
    // becomes a plain blow. When several blows are merged, the last one's type decides the shake.
    const bool isKnown = type >= 0 && type <= HVZEnemyAttackModule::ATTACK_TYPE_SPLAT;
    owedType_ = isKnown ? type : HVZEnemyAttackModule::ATTACK_TYPE_BLOW;
    if (g_pFandrell) {
        // The effect takes its point from the middle with y upward: on a 1280 by 720 screen, (960,
        // 180) becomes (320, 180).
        g_pFandrell->setPlayerDamageEffect(hvzFandrell::ATTACK_TYPE(owedType_), enemy,
                                           {point.x - middle.x, middle.y - point.y, 0}, roll);
    }
}

void TEnemyManager::decPlayerLife() {
    const float total = std::accumulate(owedDamage_.begin(), owedDamage_.end(), 0.0f);
    // What is owed during the wait is kept and goes into the next payment.
    if (damageWait_ > 0 || total <= 0)
        return;
    damageWait_ = kDamageInterval;
    for (const Side side : kSides) {
        // Cleared even if that side has no player, so the debt cannot fall on one who joins later.
        const float damage = std::exchange(owedDamage_[side], 0);
        if (damage > 0 && playerOf(side))
            playerOf(side)->decLife(damage, false);
    }
    set_CameraGameShakeDamage(acpCameraGame::SHAKE_TYPE(owedType_), total);
}

void TEnemyManager::addImpactPosition(const _sVector3d& position, int32_t side) {
    if (impacts_.size() == kImpactCount)
        impacts_.erase(impacts_.begin());
    impacts_.push_back({position, side});
}

void new_EnemyManager() {
    if (g_pEnemyManager)
        return;
    // The constructor sets g_pEnemyManager, so the pointer need not be kept here.
    new TEnemyManager;
    new_HVZEnemyArrange();
    new_HVZArrangeObjectManager();
}

void delete_EnemyManager() {
    // Takes things down in the reverse order of new_EnemyManager, the manager last.
    delete_HVZArrangeObjectManager();
    delete_HVZEnemyArrange();
    if (g_pEnemyManager)
        g_pEnemyManager->terminate();
}

void HVZEnemyStaticValueInit() {
    notifyEnemyKinds(&EnemyKindEntry::initStatics);
}

// The limits and the group are static and would otherwise carry over into the next stage.
void HVZEnemyInit() {
    HVZEnemyBase::s_iMaxInAttackNumCurrent = HVZEnemyBase::kDefaultAttackLimit;
    HVZEnemyBase::s_iMaxToAttackNumCurrent = HVZEnemyBase::kDefaultAttackLimit;
    HVZEnemyBase::endGroupID();
    notifyEnemyKinds(&EnemyKindEntry::resetStatics);
}
