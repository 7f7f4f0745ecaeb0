/*
 * Picks the points that the automatic player aims at, and measures how far off the nearest enemy
 * is. Enemies are compared in camera space, where the view runs towards negative z: of two in
 * front, the one with the greater z is nearer. scanEnemies() takes its points from weakSpot(),
 * which asks bossSight() first; a scan can thereby also add a hit to a boss.
 */
#include "game/player/auto_targets.h"

#include "engine/math/random.h"
#include "game/enemy/boss.h"
#include "game/enemy/enemy_manager.h"
#include "game/object/prop/set_piece_manager.h"
#include "game/player/player.h"

#include <limits>

namespace {

// In camera space.
constexpr float kFrontDepth = -2.5f;
constexpr float kMuchNearer = 10;
constexpr float kMiddleStrip = 0.5f;

constexpr float kEnemyRadius = 10;

/// One frame in so many, a kidnapper takes a hit that no shot has made.
constexpr uint32_t kFreeHitOdds = 10;

bool isAnyoneKidnapped() {
    return (g_pPlayer1 && g_pPlayer1->isKidnap()) || (g_pPlayer2 && g_pPlayer2->isKidnap());
}

std::optional<_sVector3d> bossSight(HVZEnemyBase& enemy) {
    auto* boss = dynamic_cast<HVZEnemyBossBase*>(&enemy);
    if (!boss) {
        return std::nullopt;
    }
    HVZEnemySightModule& sights = boss->getBossModules().sight;
    const HVZSightBase::SSight* sight = sights.isValid() ? sights.getEnableSight() : nullptr;
    if (!sight) {
        return std::nullopt;
    }
    if (isAnyoneKidnapped() && _sRandom::getRandMT_U32() % kFreeHitOdds == 0) {
        ++sights.hitFlag;
    }
    return sight->position;
}

std::optional<_sVector3d> weakSpot(HVZEnemyBase& enemy) {
    const std::optional<_sVector3d> sight = bossSight(enemy);
    const EnemyKind kind = enemy.getKind();
    _sVector3d marker;
    // The frog's marker comes before its sight; other enemies use a marker only when they have no
    // sight. Failing both, the plant kinds give no point at all and the rest their centre.
    if ((!sight || kind == kEnemyBossFrog) && enemy.debug_get_sight_pos(marker)) {
        return marker;
    }
    const bool isPlant = kind >= kEnemyBossPlant && kind <= kEnemyPlantFlowerS;
    return sight || isPlant ? sight : *enemy.getCenterPos();
}

bool isNearerInView(const _sVector3d& seen, float bestDepth) {
    // In view means within 45 degrees to either side: at z = -20, an x of 15 passes and 25 does
    // not.
    return seen.z > bestDepth && seen.z < kFrontDepth && std::fabs(seen.x) < -seen.z;
}

} // namespace

// The first enemy in view is taken from either side. A later one must be on the player's own side
// and more than 10 nearer, unless the scan is eager: with the best at -40, one at -32 replaces it
// only in an eager scan, one at -25 in both.
EnemyScan scanEnemies(int32_t side, bool isEager) {
    EnemyScan scan;
    float bestDepth = 0;
    for (HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
        const std::optional<_sVector3d> spot = enemy->isAlive() ? weakSpot(*enemy) : std::nullopt;
        if (!spot) {
            continue;
        }
        const _sVector3d seen = gEnemyManager_getViewMatrix().transformPoint(*spot);
        const bool isOnOwnSide = side == kSide1P ? seen.x < -kMiddleStrip : seen.x > kMiddleStrip;
        const bool isBetter = isNearerInView(seen, bestDepth) && isOnOwnSide &&
                              (isEager || seen.z - bestDepth > kMuchNearer);
        // The first one taken must be in view too: one beside or behind the camera would hold the
        // sight at the rim of the screen while others come on.
        if (scan.target ? isBetter : isNearerInView(seen, -std::numeric_limits<float>::max())) {
            scan = {spot, scan.target.has_value()};
            bestDepth = seen.z;
        }
    }
    return scan;
}

std::optional<_sVector3d> scanProps() {
    _sVector3d marker;
    if (g_pOsoManager && g_pOsoManager->getLastSightPos(marker)) {
        return marker;
    }
    return std::nullopt;
}

float acpPlayer::getDistMostNearEnemy() {
    std::optional<_sVector3d> nearest;
    for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
        const _sVector3d seen =
            gEnemyManager_getViewMatrix().transformPoint(*enemy->getCenterPos());
        // The first one need only be in front, however far to the side; later ones must be in view
        // and nearer in depth.
        if (enemy->isAlive() &&
            (nearest ? isNearerInView(seen, nearest->z) : seen.z < kFrontDepth)) {
            nearest = seen;
        }
    }
    // Depth chose the enemy, but the distance is measured straight to it: 30 away gives 20. With
    // none found, the answer is -1.
    return nearest ? nearest->length() - kEnemyRadius : -1;
}
