#include "tools/playtest/targets.h"

#include "engine/runtime/id_manager.h"
#include "game/core/side.h"
#include "game/enemy/boss.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_modules.h"
#include "game/enemy/enemy_view.h"
#include "game/enemy/plant/plant_child.h"
#include "game/enemy/plant/plant_seed.h"
#include "game/object/prop/set_piece.h"
#include "game/object/prop/set_piece_manager.h"
#include "game/object/prop/set_piece_sight.h"
#include "game/player/camera/camera.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>

namespace playtest {
namespace {

/// Nearer than this, a point is behind the lens.
constexpr float kNearest = 2.5f;
/// Pixels in from the edge of the screen, where the sight goes for what is at the edge or beyond.
constexpr float kMargin = 8;
/// Pixels beyond the edge at which a point still counts as in view.
constexpr float kBeyondEdge = 40;
/// A plant's marker with less time than this left is about to let its arm strike.
constexpr int32_t kStrikeSoonFrames = 50;

std::optional<_sVector3d> weakSpot(HVZEnemyBase& enemy) {
    const EnemyKind kind = enemy.getKind();
    _sVector3d marker;
    if (enemy.debug_get_sight_pos(marker)) {
        return marker;
    }
    if (auto* boss = dynamic_cast<HVZEnemyBossBase*>(&enemy)) {
        const HVZEnemySightModule& sights = boss->getBossModules().sight;
        const HVZSightBase::SSight* sight = sights.isValid() ? sights.getEnableSight() : nullptr;
        return sight ? std::optional(sight->position) : std::nullopt;
    }
    const bool isPlant = kind >= kEnemyBossPlant && kind <= kEnemyPlantFlowerS;
    return isPlant ? std::nullopt : std::optional(*enemy.getCenterPos());
}

std::optional<Target> inView(const void* what, const _sVector3d& spot, bool isPressing,
                             bool isNearBy = false) {
    const _sVector3d seen = EnemyView::project(spot);
    const _sVector2d size = windowSize();
    const _sVector2d onScreen{std::clamp(seen.x, kMargin, size.x - kMargin),
                              std::clamp(seen.y, kMargin, size.y - kMargin)};
    // A point just beyond the edge belongs to something that shows at the edge: a shot there
    // still strikes it.
    const bool isOnScreen = std::hypot(onScreen.x - seen.x, onScreen.y - seen.y) < kBeyondEdge;
    if (seen.z <= kNearest || !(isOnScreen || (isNearBy && seen.z < kOarReach))) {
        return std::nullopt;
    }
    return Target{what, onScreen, seen.z, isPressing};
}

/// A plant part's marker, the one that its sight point names: what is left of it and its time.
/// A seed that flies at the players is as pressing.
void readMarker(const HVZEnemyBase& enemy, Target& target) {
    if (const auto* seed = dynamic_cast<const TEnemySeed*>(&enemy)) {
        target.isPressing = target.isPressing || seed->getState() == TEnemySeed::kFlight;
        return;
    }
    const auto* part = dynamic_cast<const PlantChild*>(&enemy);
    const HVZSightTimeModule* sights = part ? part->getSight() : nullptr;
    if (!sights) {
        return;
    }
    for (int32_t i = 0; i < sights->getSightNum(); ++i) {
        const HVZSightBase::SSight* sight = sights->getSight(i);
        if (sight && sight->on) {
            target.life = sight->value;
            target.reach = sight->screenRadius;
            target.framesLeft = sights->getTotalTime() - sights->getCounter();
            target.isPressing = target.isPressing || target.framesLeft < kStrikeSoonFrames;
            return;
        }
    }
}

// Every marker that the set pieces show: a row of stalactites shows several at once, and the
// nearest falls first.
void addSetPieceMarkers(std::vector<Target>& targets) {
    for (int32_t i = 0; g_pOsoManager && i < g_pOsoManager->getOsoNum(); ++i) {
        const auto* piece =
            dynamic_cast<const HVZOso*>(_sIdManager::get(g_pOsoManager->getOsoTaskID(i)));
        for (int32_t s = 0; piece && s < piece->getSightNum(); ++s) {
            const HVZOsoSightModule& sight = *piece->getSight(s);
            for (int32_t k = 0; k < sight.iSightNum; ++k) {
                const HVZSightBase::SSight* entry = sight.entry(k);
                if (!entry || !entry->on) {
                    continue;
                }
                if (const std::optional<Target> target = inView(entry, entry->position, true)) {
                    targets.push_back(*target);
                }
            }
        }
    }
}

} // namespace

std::vector<Target> targetsInView(bool withOar) {
    std::vector<Target> targets;
    addSetPieceMarkers(targets);
    for (HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
        if (!enemy->isAlive() || enemy->isDead()) {
            continue;
        }
        const HVZEnemyAttackModule& attack = enemy->getModules().attack;
        const bool isPressing = attack.isInAttack() || attack.isToAttack();
        const std::optional<_sVector3d> spot = weakSpot(*enemy);
        if (!spot) {
            continue;
        }
        // A body close to the lens may have its centre beyond the edge of the screen while the
        // rest of it fills the view: then a point between the centre and the feet will do.
        const bool isBody = spot == *enemy->getCenterPos();
        const _sVector3d& feet = enemy->getPosition();
        std::optional<Target> target = inView(enemy, *spot, isPressing, withOar && isPressing);
        for (const float toFeet : {0.5f, 1.0f}) {
            if (!target && isBody) {
                target = inView(enemy, *spot + (feet - *spot) * toFeet, isPressing);
            }
        }
        if (target) {
            readMarker(*enemy, *target);
            targets.push_back(*target);
        }
    }
    return targets;
}

bool comesBefore(const Target& a, const Target& b, int32_t side, int32_t players) {
    const auto isOwn = [&](const Target& target) {
        const bool isLeft = target.onScreen.x < windowSize().x / 2;
        return players < 2 || isLeft == (side == kSide1P);
    };
    const auto timeLeft = [](const Target& target) {
        return target.life >= 0 ? target.framesLeft : std::numeric_limits<int32_t>::max();
    };
    return std::tuple(!a.isPressing, !isOwn(a), timeLeft(a), a.depth) <
           std::tuple(!b.isPressing, !isOwn(b), timeLeft(b), b.depth);
}

} // namespace playtest
