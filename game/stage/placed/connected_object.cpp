/*
 * Spawns one prop or the powerboat for an arrangement point and keeps it in step with that point.
 * The constructor keeps only the spawn's task handle, so each later use looks the handle up again
 * and copes with a spawn that has ended. calcFunc() and drawFunc() pass the frame's decisions on
 * as flags of the spawn. When the point moves, moved() works out the way it went and applies it to
 * whatever does not follow the matrix by itself.
 */
#include "game/stage/placed/connected_object.h"

#include "effect/kernel/fdk_trunk.h"
#include "game/core/console.h"
#include "game/object/decoration/rope.h"
#include "game/object/effect_object.h"
#include "game/object/float/boat.h"
#include "game/object/prop/sphere_prop.h"
#include "game/score/cut_scene_player.h"
#include "game/score/effect_bridge.h"
#include "game/stage/placed/arrange_code.h"
#include "game/stage/placed/prop_table.h"

namespace {

/// The effect follows its body by itself, but what it has let go of in the world would stay where
/// it was let go.
void carryEffect(const TObjEffect& effect, const _sMatrix34& move) {
    if (const SEffectSlot* slot = effectSlot(effect.slot); slot && slot->holdsEffect()) {
        slot->trunk->carry(WdMatrix(move));
    }
}

} // namespace

TAOConnectObj::TAOConnectObj(int32_t number, HVZArrangeArrayElem& element,
                             const _sMatrix34& placement, eALIVEMODE mode)
    : HVZArrangeObjectBase(element, number, placement), aliveMode_(mode), placement_(placement) {
    // Without a spawn, spawnId_ stays kNoTask, and the object remains on its point but does no
    // work.
    if (const TObjBase* spawn = number == kPlacePowerboat ? spawnBoat() : spawnProp()) {
        spawnId_ = spawn->getTaskId();
    }
}

TAOConnectObj::~TAOConnectObj() {
    if (TObjBase* spawn = getSpawn()) {
        spawn->setTerminate(true);
    }
}

void TAOConnectObj::moved() {
    // The step from the old place to the new one: from x = 10 to x = 15, unrotated, it shifts by
    // 5. It has to be taken before placement_ is overwritten.
    const _sMatrix34 move = matrix * placement_.inverseUnmirrored();
    const bool jumped = matrix != placement_;
    placement_ = matrix;
    if (auto* boat = dynamic_cast<TObjVehicleBoat*>(getSpawn())) {
        boat->preTranslate(move);
    } else if (auto* rope = dynamic_cast<RopeObject*>(getSpawn()); rope && jumped) {
        // Not by the rounding of a move that is none, which would stir a string at rest.
        rope->carry(move);
    } else if (auto* effect = dynamic_cast<TObjEffect*>(getSpawn()); effect && jumped) {
        carryEffect(*effect, move);
    } else if (auto* can = dynamic_cast<TObjSphere*>(getSpawn()); can && jumped) {
        // The flame is a task of its own, reached through the can's handle, so it may be gone
        // while the can is still there.
        if (const auto* flame = _sIdManager::getAs<TObjEffect>(can->flameId)) {
            carryEffect(*flame, move);
        }
    }
}

TObjBase* TAOConnectObj::spawnBoat() {
    auto* boat = new TObjVehicleBoat("ny_powerboat_game.zfo", -1.0f);
    boat->body.setAttach(&matrix, getTaskId());
    boat->attachMode = TObjBase::ATTACHMODE_END;
    boat->lifeTimer = TObjBase::kUnlimited;
    // Brings the boat to the point once; from then on moved() hands it only the differences,
    // counted from placement_.
    boat->preTranslate(matrix);
    boat->mode = TObjVehicleBoat::kModeAi;
    boat->hull.setPramCollisionMode(kCollideWater);
    boat->endsWithCutScene = true;
    return boat;
}

TObjBase* TAOConnectObj::spawnProp() {
    const PropConnection connection = propOfNumber(kind);
    if (connection.type == OBJOSOTYPE_NONE) {
        g_dbgConsole.errPrintf("EM:NO OSO %d \n", kind);
        return nullptr;
    }
    TObjBase* prop =
        newObjOso(connection.type, connection.variant, _sMatrix34::unit, &matrix, getTaskId());
    if (prop) {
        prop->stopMode = TObjBase::kStopAfterStepToo;
    }
    return prop;
}

TObjBase* TAOConnectObj::getSpawn() const {
    return static_cast<TObjBase*>(_sIdManager::get(spawnId_));
}

bool TAOConnectObj::calcFunc() {
    TObjBase* spawn = getSpawn();
    if (!spawn) {
        return false;
    }
    if (calcEnabled && s_bCalc) {
        spawn->calcEnabled = true;
    }
    if (aliveMode_ == kEndedByCutScenes && isCutScenePlaying()) {
        spawn->setTerminate(true);
    }
    // Counts against the budget even in the step that ends the spawn.
    return true;
}

bool TAOConnectObj::drawFunc() {
    TObjBase* spawn = getSpawn();
    if (!spawn) {
        return false;
    }
    // A spawn hidden by a cut scene answers false, so it leaves its share of the draw budget to
    // others.
    if (aliveMode_ == kHiddenInCutScenes) {
        spawn->drawEnabled = !isCutScenePlaying();
        return spawn->drawEnabled;
    }
    spawn->drawEnabled = drawEnabled && s_bDraw;
    return true;
}
