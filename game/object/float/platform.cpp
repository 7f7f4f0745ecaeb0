/*
 * Lets a stage area ride on a hull of seven masses: the pyramid's five and two held by the anchor
 * pose. A step simulates the hull, derives the body's matrix from the corners and places area 0
 * from it. The static force functions find the platform through `s_pTObjStage` and rotate the
 * masses, not the body, so a tilt reaches the area only with the next procPost().
 */
#include "game/object/float/platform.h"

#include "engine/math/angle.h"
#include "game/object/camera_point.h"
#include "game/object/float/hull.h"
#include "game/stage/stage_manager.h"

namespace {

constexpr Hull kHull{.size = {100, 100, 150},
                     .topWeight = 6,
                     .cornerWeight = 6,
                     .damping = 0.15f,
                     .radius = 24,
                     .buoyancy = 200,
                     .stiffness = 4,
                     .springDamping = 16};
constexpr float kAnchorReach = 50;
constexpr float kRaiseHeight = 10; ///< Of the platform's origin above the corners.
constexpr float kUnitForce = 98;

/// The platform's rest pose in its area.
_sMatrix34 restOffset() {
    return _sMatrix34::rotationY(_sMath::degreesToRadians(-7.2f)).withTranslation({17, -24, -359});
}

} // namespace

TObjStage::TObjStage(float radius, const _sMatrix34& area) : anchor_(area * restOffset()) {
    s_pTObjStage = this;
    nameAfterTask();
    body.fCollisionR = radius;
    // Gives the force functions a pose to work with before the first step; procPost() replaces it
    // later.
    body.mPosW = anchor_;
    initMSD();
    preTranslate(anchor_);
}

TObjStage::~TObjStage() {
    s_pTObjStage = nullptr;
}

void TObjStage::initMSD() {
    kHull.build(hull);
    for (const auto& [z, leftCorner] :
         {std::pair(kAnchorReach, Hull::kFrontLeft), {-kAnchorReach, Hull::kRearLeft}}) {
        // The count before adding is the new mass's index: 5 for the front anchor, 6 for the rear
        // one.
        const int32_t slot = hull.getMassNum();
        HvzObjModuleMass* mass = kHull.addMass(hull, {0, 0, z}, kHull.cornerWeight);
        mass->setAttach(&anchor_, kNoTask);
        // The hull still lies around the origin here, so `vPos` is the offset within the anchor's
        // frame. After preTranslate() it would be a world position, and the anchor would be
        // applied twice.
        mass->mAttachOffset.setTranslation(mass->vPos);
        kHull.join(hull, leftCorner, slot);
        // Relies on each right corner following its left one in Hull::Mass.
        kHull.join(hull, leftCorner + 1, slot);
    }
    hull.setPramCollisionMode(kCollideWater);
}

void TObjStage::calc() {
    if (!g_pStageManager)
        return terminate();
    if (alivetimer()) {
        hull.calc();
        offerCameraPoint(*this, body.position());
    }
    // Also runs in the step that ends the life, so the area gets a last placement that includes
    // tilts made since the step before.
    procPost();
    // Undoes the rest offset: a body at area * restOffset() gives back exactly `area`.
    g_pStageManager->getStageAreaDataPtr(0)->place(body.mPosW * restOffset().inverseUnmirrored());
}

void TObjStage::procPost() {
    Hull::placeDeck(hull, body);
    // Moves along the platform's own up axis, so the lift leans with the tilt.
    body.move(body.mPosW.axisY() * kRaiseHeight);
}

void TObjStage::setParamAll(float weight, float dampV, float dampW, float rebound,
                            float waterResist, float buoyancy) {
    // Covers the two anchored masses too, and replaces the hull's radius of 24 by the body's,
    // which is 10 for a platform from new_ObjStage().
    for (const auto& mass : hull.pMass) {
        mass->fWeight = weight;
        mass->fDampV = dampV;
        mass->fDampW = dampW;
        mass->fRebound = rebound;
        mass->fWaterResist = waterResist;
        mass->fBuoyancy = buoyancy;
        mass->fCollisionR = body.fCollisionR;
    }
}

// Divides by the axis length, so callers must first reject an axis near zero.
void TObjStage::tilt(const _sVector3d& axis, float radians) {
    postRotate(_sMatrix34::rotationAxis(axis / axis.length(), radians), body.position());
}

void TObjStage::s_addForceLocal(const _sVector3d& point, const _sVector3d& force) {
    constexpr float kRoundingError = 1e-6f;
    if (!s_pTObjStage)
        return;
    const _sVector3d lever = s_pTObjStage->body.mPosW.transformDirection(point);
    // Scaling the push by the lever's length cancels that length out of the angle. A lever of 50
    // and a force of 49 across it move the tip by 25, which gives atan(0.5), about 26.6 degrees.
    const Turn turn(lever,
                    lever + force.normalized() * (point.length() / kUnitForce * force.length()));
    if (turn.axis.length() > kRoundingError)
        s_pTObjStage->tilt(turn.axis, turn.angle);
}

void TObjStage::s_addForceWorld(const _sVector3d& point, const _sVector3d& force) {
    // Only the point changes frame. The local function turns it back, which leaves the world
    // offset from the body to the point.
    s_addForceLocal(s_getMatDiff().transformPoint(point), force);
}

void TObjStage::s_addForceRotLocal(const _sVector3d& direction, float rate) {
    constexpr float kLeastSine = 0.01f;
    constexpr float kLeastAngle = 0.001f;
    if (!s_pTObjStage)
        return;
    // The edge carries the present tilt, so repeated calls with a rate between 0 and 1 close in on
    // the height instead of adding up. On a level platform, (100, 10, 0) at rate 0.5 asks for
    // atan(0.1), about 5.7 degrees, and turns by half of that.
    const _sVector3d edge = s_pTObjStage->body.mPosW.transformDirection(direction.horizontal());
    const Turn turn(edge, {edge.x, direction.y, edge.z});
    if (turn.axis.length() >= kLeastSine && turn.angle >= kLeastAngle)
        s_pTObjStage->tilt(turn.axis, turn.angle * rate);
}

void TObjStage::s_addForceRotWorld(const _sVector3d& point, float height, float rate) {
    const _sVector3d local = s_getMatDiff().transformPoint(point);
    s_addForceRotLocal({local.x, height, local.z}, rate);
}

_sMatrix34 TObjStage::s_getMatDiff() {
    return s_pTObjStage ? s_pTObjStage->body.mPosW.inverseUnmirrored() : _sMatrix34::unit;
}

void new_ObjStage() {
    constexpr float kRadius = 10;
    if (!g_pStageManager)
        return;
    if (TObjStage::s_pTObjStage)
        del_ObjStage();
    else
        new TObjStage(kRadius, g_pStageManager->getStageAreaDataPtr(0)->offsetMatrix);
}

void del_ObjStage() {
    // Only a request: the platform ends in its next calc(), and the pointer stays set until the
    // destructor runs.
    if (TObjStage::s_pTObjStage)
        TObjStage::s_pTObjStage->setTerminate(true);
}
