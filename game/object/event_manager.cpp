/*
 * Takes the stage's event from the event module at each step and turns its parameters into
 * objects, switching first on the type in parameter 0 and then on the command after it. A jeep
 * event also sets `ownerWord`, which makes later idle steps run `watch` until the jeep has
 * advanced and a reply is left in the module. The objects made here live on their own: the manager
 * keeps ids of the cell and the neck riders, looks them up again before use, and drops those whose
 * tasks have ended.
 */
#include "game/object/event_manager.h"

#include "engine/math/random.h"
#include "game/object/ally/vehicle_ally.h"
#include "game/object/anim_object.h"
#include "game/object/butterfly.h"
#include "game/object/character.h"
#include "game/object/chicken.h"
#include "game/object/float/platform.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/vehicle.h"
#include "game/stage/event_module.h"
#include "game/stage/stage_manager.h"

#include <algorithm>

namespace {

enum EventType : int32_t {
    kTypeSoundMode = -1,
    kTypeJeep = 0,
    kTypeScene = 1,
    kTypeCreature = 2,
    kTypeFloatingStage = 3,
};

constexpr int32_t kSoundModeSet = 1;
constexpr int32_t kJeep = 0;

// The jeep's commands.
constexpr int32_t kJeepSubMode = 1;
constexpr int32_t kJeepFightWithAlly = 100;
constexpr int32_t kJeepCountGroup = 101;
constexpr int32_t kJeepSuggestedRoute = 110;
constexpr int32_t kJeepBoss = 120;
constexpr int32_t kJeepRemove = -1;
constexpr int32_t kSuggestedRouteKind = 2;
constexpr int32_t kFloatingStageCreate = 1;
constexpr int32_t kFloatingStageRemove = -1;

// Creatures
constexpr int32_t kCreatureButterfly = 0;
constexpr int32_t kCreatureInsect = 1;
constexpr int32_t kCreatureChicken = 3;
constexpr _sVector3d kChickenLaunchUp{0, 10, 0};
constexpr float kTenthOfSecond = 0.1f;

} // namespace

HvzObjEventManager::HvzObjEventManager() {
    init();
}

HvzObjEventManager::~HvzObjEventManager() {
    finish();
}

// When called again, it builds the new module before the old one is deleted, so both exist for a
// moment.
void HvzObjEventManager::init() {
    cellId_ = kNoTask;
    cellMatrix_ = nullptr;
    // It joins the stage manager's list, and leaves it when it is deleted.
    module_ = std::make_unique<HVZEventModule>(event_module::kObj);
}

void HvzObjEventManager::finish() {
    module_.reset();
}

void HvzObjEventManager::calc() {
    procEventCheck();
    checkCell();
    checkNeckRiders();
}

void HvzObjEventManager::checkCell() {
    // The matrix lies inside the cell's own object, so it must be dropped together with the id.
    if (_sIdManager::get(cellId_) == nullptr) {
        cellId_ = kNoTask;
        cellMatrix_ = nullptr;
    }
}

void HvzObjEventManager::checkNeckRiders() {
    // Without a vehicle this is null, which differs from each stored neck, so all riders are let
    // go.
    const _sMatrix34* neck = g_pVehicle ? g_pVehicle->getElephantNeckMatrix() : nullptr;
    std::erase_if(neckRiders_, [&](const NeckRider& rider) {
        auto* object = _sIdManager::getAs<TObjAnim>(rider.id);
        // The old neck may be gone already, so its address is compared and never read. A rider
        // that has since been attached elsewhere keeps its new hold and only leaves the list.
        if (object && rider.neck != neck && object->body.pAttachMatrix == rider.neck)
            object->setForcedAttachOff();
        return !object || rider.neck != neck;
    });
}

TObjAnim* HvzObjEventManager::cellAnimation() const {
    return _sIdManager::getAs<TObjAnim>(cellId_);
}

bool HvzObjEventManager::s_hasCell() {
    return g_pObjEventManager && _sIdManager::get(g_pObjEventManager->cellId_) != nullptr;
}

_sVector3d HvzObjEventManager::s_getCellPos() {
    // The id is checked first, since the cell may have ended after the last `checkCell` and left
    // the matrix dangling.
    if (!s_hasCell() || !g_pObjEventManager->cellMatrix_)
        return {};
    return g_pObjEventManager->cellMatrix_->translation();
}

void HvzObjEventManager::procEventCheck() {
    if (!module_)
        return;
    const int32_t kind = module_->take();
    if (kind == kEventNormal)
        dispatch();
    // An event of kind 8 still leaves its parameters, which the watch reads.
    if (module_->ownerWord != 0 && kind == kEventIdle)
        watch();
}

void HvzObjEventManager::dispatch() {
    const HVZEventModule& event = *module_;
    switch (event.param(0)) {
    case kTypeSoundMode:
        if (event.param(1) == kSoundModeSet)
            g_iHvzObjSoundMode = event.param(2);
        break;
    case kTypeJeep:
        if (event.param(1) == kJeep)
            dispatchJeep();
        break;
    case kTypeScene:
        dispatchScene(event.param(1), event.param(2));
        break;
    case kTypeCreature:
        dispatchCreature();
        break;
    case kTypeFloatingStage:
        if (event.param(1) == kFloatingStageCreate)
            new_ObjStage();
        else if (event.param(1) == kFloatingStageRemove)
            del_ObjStage();
        break;
    default:
        break;
    }
}

void HvzObjEventManager::dispatchJeep() {
    const HVZEventModule& event = *module_;
    switch (event.param(2)) {
    case kJeepSubMode:
        TVehicleAlly::setAIModeSub(event.param(3));
        break;
    case kJeepFightWithAlly:
        new_VehicleAlly_1stFightWithAlly(
            {event.paramFloat(4), event.paramFloat(5), event.paramFloat(6)});
        break;
    case kJeepCountGroup:
        TVehicleAlly::addEnemyGroupCounter();
        break;
    case kJeepSuggestedRoute:
        new_VehicleAlly_1stSuggestedRoute(kSuggestedRouteKind);
        break;
    case kJeepBoss:
        new_VehicleAlly_1stBoss();
        break;
    case kJeepRemove:
        delete_VehicleAlly();
        break;
    default:
        break;
    }
    // Whatever the command, even none, the stage may now wait for the jeep.
    module_->ownerWord = kWatchJeep;
}

// Runs on idle steps while `ownerWord` is set. While a jeep command other than 0 is still in
// parameter 2, it does nothing and stays armed.
void HvzObjEventManager::watch() {
    HVZEventModule& event = *module_;
    // Parameters of zeros, from an event of kind 8, wait for the jeep to advance.
    if (event.param(0) == kTypeJeep && event.param(1) == kJeep && event.param(2) == 0) {
        if (TVehicleAlly::getAdvance()) {
            // Clearing `ownerWord` along with the reply stops the watch, so the stage is answered
            // once each time a jeep event arms it.
            event.reply = kReplyAdvanced;
            event.ownerWord = 0;
        }
        return;
    }
    // Nobody sends a butterfly event: the watch is armed only by a jeep event.
    if (event.param(0) == kTypeCreature && event.param(1) == kCreatureButterfly)
        new_ObjInsectButterfly(event.param(3), event.paramFloat(4), event.paramFloat(6));
}

void HvzObjEventManager::dispatchCreature() {
    const HVZEventModule& event = *module_;
    if (event.param(1) == kCreatureInsect) {
        TObjAiAM* insect = new_ObjAiAM(AIAMTYPE_INSECT01, AIAMTYPE_SUB_00);
        insect->body.bAttachVehicle = true;
        insect->aiMode = TObjAiAM::AIMODE_ACT01;
        insect->lifeTimer = event.paramFloat(4);
        insect->lowLifeDeath = false;
        return;
    }
    if (event.param(1) != kCreatureChicken)
        return;
    auto* chicken = new TObjAnimalChicken;
    _sMatrix34& place = chicken->body.mPosW;
    if (g_pStageManager) {
        const _sVector3d offset(event.paramFloat(4), event.paramFloat(5), event.paramFloat(6));
        // Read from the right: the chicken is turned in place, moved by the offset, then taken
        // into the current area. Parameter 7 counts half turns, so 0.5 gives a quarter turn.
        place = g_pStageManager->getStageAreaDataPtr(0)->offsetMatrix *
                _sMatrix34::fromTranslation(offset) *
                _sMatrix34::rotationY(_sMath::PI * event.paramFloat(7));
    } else if (const acpCamera* camera = TObjBase::getCamera(kCameraGame)) {
        // Without a stage the chicken starts at the game camera, and without that too it keeps its
        // default place. Parameters 4 to 7 are then unused.
        place = camera->getWorldMatrix();
    }
    const _sVector3d launch = kChickenLaunchUp + _sVector3d(0, 0, float(event.param(3)));
    // The launch is given in the chicken's own frame: a parameter 3 of 5 gives (0, 10, 5), which
    // is turned with `place` but not shifted by its position.
    chicken->body.vV = place.transformDirection(launch);
    // Parameter 2 is in tenths, so 25 gives a life of 2.5.
    chicken->lifeTimer = float(event.param(2)) * kTenthOfSecond;
}
