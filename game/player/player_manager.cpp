/*
 * Creates and destroys the two players and keeps the list of shots in flight. The manager owns the
 * players, while `g_pPlayer1` and `g_pPlayer2` only borrow them and are null outside its lifetime.
 * Shots are listed by bare address, so each must leave through delList before it dies.
 */
#include "game/player/player_manager.h"

#include "engine/math/math2.h"
#include "game/player/player.h"
#include "game/player/shots/shot.h"

#include <utility>

acpPlayerManager::acpPlayerManager() {
    init();
}

acpPlayerManager::~acpPlayerManager() {
    terminate();
}

void acpPlayerManager::init() {
    terminate();
    g_DefaultGunMode = kGunModeGun;
    g_PlayerBossMode = false;
    g_PlayerShotCounter = 0;
    for (Side side : kSides) {
        players_[side] = std::make_unique<acpPlayer>(side);
        *PlayerAddr[side] = players_[side].get();
    }
}

void acpPlayerManager::terminate() {
    for (Side side : kSides) {
        *PlayerAddr[side] = nullptr;
        players_[side].reset();
    }
}

void new_Player() {
    delete_Player();
    g_pPlayerManager = new acpPlayerManager;
}

void delete_Player() {
    // The global is null before the destructor runs, so delList calls made meanwhile do nothing.
    delete std::exchange(g_pPlayerManager, nullptr);
}

acpPlayer* getPlayerInPlay() {
    for (acpPlayer* player : {g_pPlayer1, g_pPlayer2}) {
        if (player && player->getStatus() == kPlayerInPlay) {
            return player;
        }
    }
    return nullptr;
}

void acpPlayer::addList(const acpCollisionData* shot) {
    if (g_pPlayerManager) {
        g_pPlayerManager->shots.insert(g_pPlayerManager->shots.begin(), shot);
    }
}

void acpPlayer::delList(const acpCollisionData* shot) {
    if (g_pPlayerManager) {
        std::erase(g_pPlayerManager->shots, shot);
    }
}

float acpPlayer::getDistToNearestBullet(const _sVector3d& point, _sVector3d& away) {
    float nearest = kNoBulletDistance;
    if (!g_pPlayerManager) {
        return nearest;
    }
    for (const acpCollisionData* shot : g_pPlayerManager->shots) {
        const _sVector3d way = shot->end - shot->start;
        // A shot without length has no direction, and the division below would be by zero.
        if (way.lengthSquared() <= _sMath::EPSILON) {
            continue;
        }
        _sVector3d passing;
        _sMath2::getPointToSegment(point, shot->start, way, &passing);
        const _sVector3d offset = passing - point;
        if (offset.length() < nearest) {
            nearest = offset.length();
            // Takes out the part along the flight, leaving the sideways offset. With offset (3, 4,
            // 0) and way (10, 0, 0), `away` is (0, 4, 0), although the distance returned is 5.
            away = offset - way * (dot(offset, way) / way.lengthSquared());
        }
    }
    return nearest;
}
