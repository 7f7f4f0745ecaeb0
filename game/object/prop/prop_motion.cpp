#include "game/object/prop/prop_motion.h"

#include "engine/render/scene/tree.h"
#include "game/collision/grid_module.h"
#include "game/object/event_manager.h"
#include "game/object/object_base.h"
#include "game/object/physics/physics_core.h"
#include "game/score/effect_bridge.h"
#include "game/sound/cues.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kWaterLife = 15;   ///< Seconds.
constexpr float kSinkingLife = 10; ///< Seconds.
constexpr float kSinkingBuoyancy = 50;
constexpr float kDrownDepth = 30;
constexpr float kSplashSpeed = -5;
constexpr CueId kCueSplash = 0xFF230C;

} // namespace

namespace prop_motion {

void knockAway(HvzObjModulePhysicsCore& body, const HVZCollisionGridModule& collision) {
    body.vA = {};
    body.vV = getVecNormalize(collision.m_HitResult.pos - body.position()) * -kKnockSpeed;
}

void applyWaterRule(TObjBase& object, HvzObjModulePhysicsCore& body) {
    if (body.bWater) {
        object.lifeTimer = std::min(object.lifeTimer, kWaterLife);
        // The unlimited timer, -1, counts as nearly over: such props sink at once.
        if (object.lifeTimer < kSinkingLife)
            body.fBuoyancy = kSinkingBuoyancy;
    }
    if (body.fWaterDepth > kDrownDepth)
        object.setTerminate(true);
}

void splashOnEntry(const HvzObjModulePhysicsCore& body, bool always) {
    if (body.bWaterOld == body.bWater || body.vV.y >= kSplashSpeed)
        return;
    const _sVector3d at = body.position();
    if (g_pFandrell)
        g_pFandrell->beginSpecialEffectP(kSpecialSplashSmall,
                                         at + _sVector3d(0, body.fWaterDepth, 0));
    if (always || g_iHvzObjSoundMode != -1)
        hvzAudio_request3d_add_base(kCueSplash, 0, at, false, false);
}

_sMatrix34 modelMatrix(const HvzObjModulePhysicsCore& body) {
    _sMatrix34 matrix = body.mPosW;
    matrix.setTranslation(body.position() + body.mPosW.transformDirection(body.vModelOffset));
    return matrix;
}

float radiusOf(const _sTree& tree, float scale) {
    const _sSceneNode* node = tree.getNodeByName("R");
    return node ? std::fabs(node->mtxW.translation().y) : scale;
}

float leanRadius(float radius, float low, float high, float angle) {
    return radius * 0.5f + (low + std::fabs((high - low) * std::sin(2 * angle))) * 0.5f;
}

} // namespace prop_motion
