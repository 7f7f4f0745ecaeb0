/*
 * Runs the markers of a set piece, from their appearance through hits to their removal. Each frame
 * in range, calc() measures the distance to the camera, places and projects the entries, advances
 * the counters and hands the entries to the effect bridge for drawing. setHitData() then compares
 * the owner's hit point with the screen circles that the last calc() left. The owner must
 * therefore read a sphere's hit before it calls calc(), which clears it, and must write its hit
 * point before it calls setHitData().
 */
#include "game/object/prop/set_piece_sight.h"

#include "game/object/prop/set_piece.h"
#include "game/player/camera/camera_manager.h"
#include "game/score/effect_bridge.h"
#include "game/sound/cues.h"

#include <cmath>

namespace {

constexpr CueId kCuePopUp = 0x31000;
constexpr CueId kCueStalactiteHit = 0xFF4E01;
constexpr CueId kCueSignboardHit = 0xFF4D02;
constexpr int32_t kSphereType = colli::kEnemy | colli::kThrough;
constexpr int32_t kHitTrunk = 18;
constexpr int32_t kPopUpFrames = 10;
constexpr int32_t kBlinkPeriod = 7;
constexpr int32_t kYellowFrames = 3; ///< Of each blink period; red the rest.

void clearHit(HVZCollisionGridModule& module) {
    module.m_bHit = false;
    module.m_iHitFrame = 0;
}

} // namespace

void HVZOsoSightModule::initSight(int32_t count, int32_t timeLimit, bool withCollision) {
    // Releases the entries of an earlier call first, while iSightNum still tells how many there
    // are.
    terminateSight();
    iSightNum = iLiveNum = count;
    pSight = std::make_unique<SSight[]>(size_t(count));
    bColli = withCollision;
    for (int32_t k = 0; k < count; ++k) {
        SSight& sight = pSight[k];
        sight.valueMax = s_fLifeMax;
        // fLifeAdd and bBigRadius are read here only, so they must be set before this call. The
        // extra life goes over the maximum: with fLifeAdd at 10, value is 40 and valueMax stays
        // 30.
        sight.value = fLifeAdd != 0 ? s_fLifeMax + fLifeAdd : s_fLifeMax;
        sight.offset = {};
        sight.radius = bBigRadius ? kBigRadius : kRadius;
        sight.type = kSightOneShot;
        sight.color = _sColor8::green;
        if (g_pFandrell)
            g_pFandrell->initSight(&sight);
        if (withCollision) {
            sight.collision.init({.m_fRadius = sight.radius, .m_iColliType = kSphereType});
            sight.collision.initMatrixPtr(nullptr, 0);
            // A hit stays until the owner or the next frame has seen it.
            sight.collision.m_bAutoClear = false;
        }
        // Entries stay off until calc() first finds the ride in range, so getValidNumber() is 0
        // before that as well as after the last one is shot.
        sight.on = false;
    }
    bValid = true;
    iCounter = 0;
    iAfterCount = 0;
    iTimeLimit = timeLimit;
}

void HVZOsoSightModule::terminateSight() {
    // The bridge was given the addresses of the entries, and the spheres may be linked, so both
    // are released before the array is freed. A second call finds no array and only resets the
    // counts.
    if (pSight) {
        for (int32_t k = 0; k < iSightNum; ++k) {
            if (g_pFandrell)
                g_pFandrell->delSight(&pSight[k]);
            pSight[k].collision.unlink();
        }
        pSight.reset();
    }
    iSightNum = 0;
    iNoSightCounter = 0;
    bValid = false;
}

void HVZOsoSightModule::calc() {
    // Without the game camera there is no distance to measure, and nothing to show.
    const acpCamera* camera = gameCamera();
    if (!camera)
        return;
    const _sVector3d origin = matrix_ ? matrix_->translation() : _sVector3d::zero;
    const _sVector3d eye = camera->vEye;
    // Height is left out and the fraction is cut off. The distance is updated before any early
    // return below, so it stays current even after the entries are gone.
    iDist = int32_t(std::sqrt(_sMath::square(origin.x - eye.x) + _sMath::square(origin.z - eye.z)));
    if (iDist > iStartDist)
        return;
    if (iSightNum == 0)
        ++iNoSightCounter;
    else
        placeEntries();
    if (iSightNum <= 0)
        return;

    // One sound per entry, in step with its pop-up: three entries at an interval of 5 sound at
    // counts 0, 5 and 10, while 15 / 5 = 3 is past the last.
    if (getCounter() % s_iSightAppInterval == 0 && getCounter() / s_iSightAppInterval < iSightNum)
        hvzAudio_request_add_base(kCuePopUp, 0, false);
    if (iLiveNum <= 0) {
        terminateSight();
        return;
    }
    // With iShrinkFrame at 10, the first close frame draws at 0.9 of the size, the tenth at 0, and
    // the eleventh removes the entries. drawEntries() then finds none.
    if (iDist <= iCollideDist) {
        if (iAfterCount >= iShrinkFrame)
            terminateSight();
        ++iAfterCount;
    }
    ++iCounter;
    drawEntries();
}

void HVZOsoSightModule::placeEntries() {
    for (int32_t k = 0; k < iSightNum; ++k) {
        SSight& sight = pSight[k];
        // An entry that has been shot down stays off.
        sight.on = sight.value > 0;
        const _sVector3d origin = matrix_ ? matrix_->translation() : _sVector3d::zero;
        // The offset turns with the matrix; without a matrix the entry sits at the world origin.
        const bool offset = sight.offset != _sVector3d::zero;
        sight.position =
            origin + (offset && matrix_ ? matrix_->transformDirection(sight.offset) : _sVector3d{});
        // The position is already in world space, hence the unit matrix.
        HVZOso::getProject(&sight.screenPos, &sight.position, &_sMatrix34::unit);
        sight.screenRadius =
            HVZOso::getProjectLength(&sight.position, sight.radius, &_sMatrix34::unit);
        if (bColli) {
            // Drops last frame's hit before the sphere is linked at its new place; auto-clear is
            // off, so it would otherwise stay.
            clearHit(sight.collision);
            sight.collision.calc();
        }
    }
}

void HVZOsoSightModule::drawEntries() {
    // Runs from 0 at the start distance to 100 at the collide distance: with 160 and 40, a
    // distance of 100 gives 100 - 100 * 60 / 120 = 50. Closer than that it exceeds 100. The two
    // distances must differ.
    const float fill = 100 - 100 * float(iDist - iCollideDist) / float(iStartDist - iCollideDist);
    for (int32_t k = 0; k < iSightNum && pSight; ++k) {
        SSight& sight = pSight[k];
        const bool yellow = getCounter() % kBlinkPeriod < kYellowFrames;
        sight.color = yellow ? _sColor8::yellow : _sColor8::red;
        const int32_t t = getCounter() - k * s_iSightAppInterval;
        if (t < 0)
            continue;
        float size = sight.screenRadius;
        // Shrinking takes precedence over popping up. A pop-up starts at 10 times the size at t =
        // 0, is at 9.1 at t = 1 and reaches normal size at t = 10.
        if (iAfterCount > 0)
            size *= 1 - float(iAfterCount) / float(iShrinkFrame);
        else if (t <= kPopUpFrames)
            size *= float(kPopUpFrames - t) * 9 / 10 + 1;
        if (g_pFandrell)
            g_pFandrell->calcSight(&sight, size, fill);
    }
}

void HVZOsoSightModule::setHitData() {
    if (iDist <= iCollideDist || !pOso)
        return;
    _sVector3d hit;
    HVZOso::getProject(&hit, &pOso->collision.vHitPos, &_sMatrix34::unit);
    SSight* target = nullptr;
    for (int32_t k = 0; k < iSightNum && !target; ++k) {
        SSight& sight = pSight[k];
        const float dx = sight.screenPos.x - hit.x;
        const float dy = sight.screenPos.y - hit.y;
        // The test is made on the screen, so depth plays no part, and the first matching entry
        // takes the whole hit.
        if (sight.on && _sMath::square(sight.screenRadius) > dx * dx + dy * dy)
            target = &sight;
    }
    if (!target)
        return;
    // Tested before the damage is taken: a life of 35 shows the effect at 35 and 15, but not at 25
    // and 5.
    if (int32_t(target->value) / 10 % 2 == 1)
        showHit(*target);
    target->value -= kHitDamage;
    if (target->value <= 0) {
        // Switched off at once, not at the next calc(), so that the owner sees the new
        // getValidNumber() right after this call.
        target->on = false;
        --iLiveNum;
    }
    const bool stalactite =
        pOso->iType == HVZOso::kSmallStalactite || pOso->iType == HVZOso::kLargeStalactite;
    if (stalactite)
        hvzAudio_request_add_base(kCueStalactiteHit, 0, false);
    else if (pOso->iType == HVZOso::kSignboards)
        hvzAudio_request_add_base(kCueSignboardHit, 0, false);
}

void HVZOsoSightModule::showHit(const SSight& sight) {
    if (!g_pFandrell)
        return;
    const int32_t data = hvzFandrell::getDataNo(kGameEffectFile);
    const int32_t slot = g_pFandrell->set(data, sight.effectPos, _sVector3d::zero,
                                          EffectPlacement::MOVE_POS_ROT, kHitTrunk);
    if (SEffectSlot* started = g_pFandrell->slotAt(slot)) {
        started->persistent = 0;
        started->color = sight.color;
        started->scale = sight.effectScale;
    }
}

HVZCollisionNoModelModule* HVZOsoSightModule::checkCollisionNoModel(int32_t index) {
    if (!bColli || index < 0 || index >= iSightNum)
        return nullptr;
    HVZCollisionNoModelModule& sphere = pSight[index].collision;
    return sphere.m_bHit ? &sphere : nullptr;
}

void HVZOsoSightModule::setSightColliMatrixPointer(const _sMatrix34* matrix, int32_t index) {
    // Has to follow initSight(), which creates the spheres with a null matrix.
    if (bColli && index >= 0 && index < iSightNum)
        pSight[index].collision.setMatrixPtr(matrix, 0);
}

int32_t HVZOsoSightModule::getValidNumber() const {
    int32_t on = 0;
    for (int32_t k = 0; k < iSightNum; ++k)
        on += pSight[k].on ? 1 : 0;
    return on;
}
