#include "game/object/ally/vehicle_ally.h"
#include "game/object/physics/vector_util.h"
#include "game/player/vehicle.h"
#include "game/stage/area_slot.h"
#include "game/stage/stage_manager.h"

#include <cmath>

namespace {

/// Ends the jeep there is and makes the next one.
TVehicleAlly* startJeep() {
    if (TVehicleAlly::m_pVehicleAlly)
        TVehicleAlly::m_pVehicleAlly->terminate();
    auto* jeep = new TVehicleAlly;
    TVehicleAlly::m_pVehicleAlly = jeep;
    return jeep;
}

/// The route lies in the current area; the jeep stands at one frame and faces the next.
void placeOnRoute(TVehicleAlly& jeep, float standFrame) {
    if (g_pStageManager)
        jeep.mRouteBase = g_pStageManager->getStageAreaDataPtr(0)->offsetMatrix;
    const _sVector3d stand = jeep.getSplinePos(standFrame);
    const _sVector3d next = jeep.getSplinePos(standFrame + 1);
    jeep.mPosW = _sMatrix34::fromTranslation(stand) *
                 _sMatrix34::rotationY(_sMath::atan2(next.x - stand.x, next.z - stand.z));
}

} // namespace

void new_VehicleAlly_1stFightWithAlly(const _sVector3d&) {
    TVehicleAlly* jeep = startJeep();
    // The ride's velocity is per frame; the jeep's in half units a second.
    jeep->vV = {0, 0, g_pVehicle ? g_pVehicle->getVelocity().z * 60 : 0};
    jeep->iAIMode = TVehicleAlly::kModeChaseSpline;
    TVehicleAlly::setSplineFile(jeep, "st1_parts04a_companion.oxa");
    placeOnRoute(*jeep, 0);
    // Cargo thrown in the first frame takes the jeep's motion since then.
    jeep->mPosWOld = jeep->mPosW;
}

void new_VehicleAlly_1stSuggestedRoute(int32_t kind) {
    TVehicleAlly* jeep = startJeep();
    jeep->iAIMode = TVehicleAlly::kModeCourseOut;
    TVehicleAlly::setSplineFile(jeep, kind == 2 ? "st1_parts05b_companion_b.oxa"
                                                : "st1_parts05b_companion.oxa");
    placeOnRoute(*jeep, 2);
    const _sVector3d first = jeep->getSplinePos(0);
    const _sVector3d second = jeep->getSplinePos(1);
    jeep->vV = getVecNormalize(second - first) * 500000 * 0.00027777778f;
    jeep->mPosWOld = jeep->mPosW;
}

void new_VehicleAlly_1stBoss() {
    TVehicleAlly* jeep = startJeep();
    jeep->iAIMode = TVehicleAlly::kModeEscapeBoss;
    if (g_pVehicle) {
        jeep->mPosW = _sMatrix34::fromTranslation(g_pVehicle->getPos()) *
                      g_pVehicle->getRotation() * _sMatrix34::fromTranslation({-120, 40, -120});
        // Copied as it is, in the ride's units.
        jeep->vV = g_pVehicle->getVelocity();
    }
    jeep->mPosWOld = jeep->mPosW;
}

void delete_VehicleAlly() {
    if (TVehicleAlly::m_pVehicleAlly)
        TVehicleAlly::m_pVehicleAlly->terminate();
}
