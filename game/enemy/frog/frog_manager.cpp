/*
 * Paces a swarm with a countdown. Once startAttack() has attached calc(), each call checks the cap
 * on living frogs, then the total, then the wait, and only then has release() place one frog and
 * set the next wait. No frog is kept by pointer; the enemy manager's count tells how many live.
 * init() sets the total back to 30, so setAttackNum() has to follow it.
 */
#include "game/enemy/frog/frog_manager.h"

#include "engine/math/angle.h"
#include "engine/math/random.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/frog/frog.h"

#include <algorithm>
#include <cmath>

FrogManager::FrogManager() : _acpTask(kLINK_END) {}

FrogManager::~FrogManager() {
    // deleteInstance() clears the pointer itself, so by now it may already hold a newer manager,
    // which must stay.
    if (my == this)
        my = nullptr;
}

FrogManager* FrogManager::getInstance() {
    if (!my)
        my = new FrogManager;
    return my;
}

void FrogManager::deleteInstance() {
    if (my)
        my->terminate();
    my = nullptr;
}

void FrogManager::resetStatics() {
    random_p_num = 0;
    random_m_num = 0;
}

void FrogManager::init() {
    attackStarted_ = finished_ = false;
    maxAlive_ = kMaxAlive;
    spawnWait_ = spawned_ = 0;
    position_ = {};
    attackNum_ = 30;
}

void FrogManager::startAttack() {
    attackStarted_ = true;
    attachProc(kProcCalc, &FrogManager::calc);
}

// With a count of 20, release 0 gives 68 frames, release 10 gives 27 (27.5 cut off) and release 18
// gives 3.
int32_t FrogManager::spawnWaitAfter(int32_t released, int32_t count) {
    // In double: the truncation of a few of these depends on it.
    const double left = count != 0 ? 1.0 - double(released) / double(count) : 0.0;
    double wait = 0;
    if (released <= 3)
        wait = left * 60 + 8;
    else if (released + 2 == count)
        wait = 3;
    else
        wait = left * 45 + 5;
    return std::max(int32_t(wait), 2);
}

void FrogManager::calc() {
    if (!attackStarted_ || finished_)
        return;
    const int32_t alive = gEnemyManager_getEnemyNumAlive(kEnemyFrog, TEnemyFrog::kGroupFrog);
    // At the cap the wait stands still too; it runs on once a frog is gone.
    if (alive >= maxAlive_)
        return;
    if (spawned_ >= attackNum_) {
        finished_ = alive == 0;
        return;
    }
    if (spawnWait_ > 0) {
        --spawnWait_;
        return;
    }
    release();
}

void FrogManager::release() {
    const _sVector3d toCamera = (gEnemyManager_getCamPos() - position_).horizontal();
    // Straight above the centre there is no way to the camera; the frogs take the ride's.
    const _sVector3d way = toCamera.normalized(-gEnemyManager_getBaseDirection());
    float angle = 20 + 70 * _sRandom::getRandMT_F32();
    // Wider angles may land farther out: two draws of 0.5 give 55 degrees and a reach of 25 + 0.5
    // * 2.6 = 26.3.
    const float reach = 25 + _sRandom::getRandMT_F32() * (0.5f + (angle - 20) * 0.06f);

    if ((_sRandom::getRandMT_U32() % 100) % 2) {
        ++random_p_num;
        random_m_num = 0;
    } else {
        angle = -angle;
        ++random_m_num;
        random_p_num = 0;
    }
    // No side more than three times in a row.
    if (random_p_num >= 3) {
        angle = -std::fabs(angle);
        ++random_m_num;
        random_p_num = 0;
    } else if (random_m_num >= 3) {
        angle = std::fabs(angle);
        random_m_num = 0;
        ++random_p_num;
    }

    const float radians = _sMath::degreesToRadians(angle);
    const _sVector3d offset = way * reach;
    const _sVector3d turned(std::cos(radians) * offset.x + std::sin(radians) * offset.z, 0,
                            -std::sin(radians) * offset.x + std::cos(radians) * offset.z);
    const _sMatrix34 placement =
        _sMatrix34::fromTranslation(position_ + turned + _sVector3d(0, 100, 0));
    auto* frog = new TEnemyFrog(placement, nullptr, TEnemyFrog::kGroupFrog);
    frog->setAttackWait(0);

    // Releases are numbered from 0, so the wait is taken before the count goes up.
    spawnWait_ = spawnWaitAfter(spawned_, attackNum_);
    ++spawned_;
}
