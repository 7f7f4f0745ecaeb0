// The scripted scenes of the stages, as the stage events ask for them.

#include "game/object/event_scenes.h"

#include "engine/runtime/id_manager.h"
#include "game/object/anim_object.h"
#include "game/object/character.h"
#include "game/object/event_manager.h"
#include "game/object/sound_object.h"
#include "game/object/spore.h"
#include "game/object/weapon_object.h"
#include "game/player/vehicle.h"
#include "game/stage/event_module.h"
#include "game/stage/stage_manager.h"

#include <array>
#include <span>

namespace {

constexpr int32_t kStage1 = 1;
constexpr int32_t kStage3 = 3;
constexpr int32_t kStage5 = 5;
constexpr int32_t kStage6 = 6;

constexpr int32_t kCameraGroupStory = 5;
constexpr int32_t kNoCameraGroup = 0;

// Stage 1: the crew by the course.
constexpr int32_t kSceneCrewMember = 1;
constexpr int32_t kSceneGunnerPair = 2;
constexpr int32_t kSceneGunnerAndInsect = 3;
constexpr char kGunModel[] = "ny_fal.zfo";
constexpr float kGunRadius = 5;

/// The gun in the right hand: along the forearm, a little ahead of the wrist.
_sMatrix34 gunInHand() {
    // The offset on the right is in the gun's own axes, and the quarter turns carry it into the
    // wrist's: the 1.8 along z ends up along the wrist's x axis, and the 0.9 along y ends up along
    // its z axis.
    const float quarterTurn = 0.5f * _sMath::PI;
    return _sMatrix34::rotationZ(quarterTurn) * _sMatrix34::rotationX(quarterTurn) *
           _sMatrix34::fromTranslation({0.1f, 0.9f, 1.8f});
}

/// A model and the animation that it plays.
struct Play {
    const char* model;
    const char* animation;
};

/// The origin of the area at that ring offset; null without a stage.
const _sMatrix34* areaPlacement(int32_t ringOffset = 0) {
    // Callers that dereference the result rely on an earlier check of `g_pStageManager`:
    // `dispatchScene` makes it for stage 3, and `dispatchStage5` makes its own.
    return g_pStageManager ? &g_pStageManager->getStageAreaDataPtr(ringOffset)->offsetMatrix
                           : nullptr;
}

/// Follows a copy of the placement. With `standThere`, it stands there from its first frame.
TObjAnim* playAt(const Play& play, const _sMatrix34& placement, bool standThere) {
    TObjAnim* object = new_ObjAnim(play.model, play.animation);
    // The copy is kept inside the object, so the pointer to it stays valid as long as the object
    // does, and a later change of the area's matrix does not move the model.
    object->attachMatrix = placement;
    object->body.pAttachMatrix = &object->attachMatrix;
    if (standThere)
        object->body.mPosW = placement;
    return object;
}

/// All of them at the current area's origin; the last one made.
TObjAnim* playAllAt(std::span<const Play> plays, bool standThere) {
    // Stays null for an empty list, and some callers dereference the result at once, so their
    // lists must not be empty.
    TObjAnim* last = nullptr;
    for (const Play& play : plays)
        last = playAt(play, *areaPlacement(), standThere);
    return last;
}

TObjAnim* playOnRide(const Play& play) {
    TObjAnim* object = new_ObjAnim(play.model, play.animation);
    object->body.bAttachVehicle = true;
    object->body.bAttachVehicleHeli = true; // the other matrix of the ride
    // Time does not end it, so the pilot, whose animation does not end him either, has to be ended
    // through the cell.
    object->lifeTimer = TObjBase::kUnlimited;
    return object;
}

// Stage 3: the story scenes in the village.
constexpr Play kFeskOpens = {"si_fesk.zfo", "tt_fesk_st3_f.oxa"};
constexpr Play kDoor = {"parts01c_door.zfo", "tt_door.oxa"};
// The order counts: scene 10 ties the door's end to the last entry.
constexpr Play kScene10[] = {{"si_dorn.zfo", "tt_dorn_st3_a.oxa"},
                             {"si_lum.zfo", "tt_lum_st3_a.oxa"},
                             {"si_fesk.zfo", "tt_fesk_st3_a.oxa"}};
constexpr Play kScene20 = {"si_lum.zfo", "tt_lum_st3_b.oxa"};
constexpr Play kScene30Dorn = {"si_dorn.zfo", "tt_dorn_st3_c.oxa"};
constexpr Play kScene30Lum = {"si_lum.zfo", "tt_lum_st3_c.oxa"};
constexpr char kScene30Voice[] = "DOR_009.adx";
constexpr float kScene30VoiceLife = 10;
constexpr Play kScene40[] = {{"si_dorn.zfo", "tt_dorn_st3_d.oxa"},
                             {"si_lum.zfo", "tt_lum_st3_d.oxa"},
                             {"si_fesk.zfo", "tt_fesk_st3_d.oxa"}};
// The helicopter must stay last, as scene 50 keeps the id of the last object made.
constexpr Play kScene50[] = {{"si_dorn.zfo", "tt_dorn_st3_e.oxa"},
                             {"si_lum.zfo", "tt_lum_st3_e.oxa"},
                             {"si_fesk.zfo", "tt_fesk_st3_e.oxa"},
                             {"ny_fal_auth.zfo", "tt_gun_st3_e.oxa"},
                             {"su_helicopter.zfo", "tt_heli_st3_e.oxa"}};
/// The rescue's helicopter, the last of its models.
TaskHandle s_rescueHelicopter = kNoTask;

// Stage 5: on and beside the elephant, and the plant.
constexpr const char* kNeckModels[] = {"si_tarsel.zfo", "si_tarsel_pendant.zfo", "ny_stick.zfo"};
// Each entry plays on the model with the same index in `kNeckModels`, so the lists must keep the
// same order and length.
constexpr const char* kScene33[] = {"si_tarsel_5_4_1.oxa", "si_pendant_5_4_1.oxa",
                                    "si_stick_5_4_1.oxa"};
constexpr const char* kScene41[] = {"si_tarsel_5_5_1.oxa", "si_pendant_5_5_1.oxa",
                                    "si_stick_5_5_1.oxa"};
constexpr Play kScene52[] = {{"su_elephant02.zfo", "si_eleph_5_6_4.oxa"},
                             {"si_tarsel.zfo", "si_tarsel_5_6_4.oxa"},
                             {"si_tarsel_pendant.zfo", "si_pendant_5_6_4.oxa"},
                             {"ny_stick.zfo", "si_stick_5_6_4.oxa"}};
constexpr Play kScene57[] = {{"su_elephant02.zfo", "si_eleph_5_7_1.oxa"},
                             {"si_tarsel.zfo", "si_tarsel_5_7_1.oxa"},
                             {"si_tarsel_pendant.zfo", "si_pendant_5_7_1.oxa"},
                             {"ny_stick.zfo", "si_stick_5_7_1.oxa"}};
constexpr Play kScene58[] = {{"su_elephant02.zfo", "si_eleph_5_7_2.oxa"},
                             {"si_tarsel.zfo", "si_tarsel_5_7_2.oxa"},
                             {"si_tarsel_pendant.zfo", "si_pendant_5_7_2.oxa"},
                             {"ny_stick.zfo", "si_stick_5_7_2.oxa"}};
constexpr Play kBossTank = {"ny_bosstank.zfo", "si_bosstank_5_7_2.oxa"};
constexpr float kBossTankLife = 2;
constexpr int32_t kSporeCloud = 12;
constexpr Play kTentacle = {"su_plant_syokusyu_b.zfo", "si_plant_b_before.oxa"};

/// Where a tentacle of the plant stands in the next area: its scale, its turn in radians about
/// the vertical (the numbers are used as they are) and its place.
struct TentaclePlace {
    float scale;
    // Whole turns drop out: 48.964 is seven turns of 6.283 and 4.982 more, or about 285 degrees.
    float turn;
    _sVector3d place;
};

constexpr std::array<TentaclePlace, 9> kTentacles = {{
    {0.313f, 48.964f, {6.8f, 11.32f, -364.501f}},
    {0.357f, -63.139f, {-1.665f, 8.538f, -366.48f}},
    {0.366f, -68.688f, {16.151f, 11.32f, -355.996f}},
    {0.379f, -31.536f, {-13.355f, 11.32f, -346.472f}},
    {0.333f, 54.082f, {22.531f, 8.394f, -349.856f}},
    {0.361f, -68.688f, {10.297f, 4.044f, -344.49f}},
    {0.317f, 161.757f, {-14.233f, 7.752f, -361.012f}},
    {0.366f, 57.354f, {-20.469f, 4.9f, -358.328f}},
    {0.333f, -26.282f, {-28.12f, 4.478f, -349.563f}},
}};

/// Built on the first event that needs them, and kept for the rest of the run.
std::array<_sMatrix34, kTentacles.size()> matList;
// The matrices are relative to an area and hold no stage data, so they need not be built again for
// another stage.
bool matListFilled = false;

// Stage 6: the pilot on the ride.
constexpr char kPilotModel[] = "si_pilot.zfo";
constexpr Play kRatline = {"tt_ratline.zfo", "tt_ratline_st6_b.oxa"};

} // namespace

const TObjAnim* rescueHelicopter() {
    // Looked up by id on each call, so the answer is null before scene 50 has run and again once
    // the helicopter's task has gone. Callers should ask anew instead of keeping the pointer.
    return _sIdManager::getAs<TObjAnim>(s_rescueHelicopter);
}

// Stage 3 is skipped without a stage manager because its scenes read the area's placement
// unchecked, and stage 6 is skipped as well. Stage 5 is let through since some of its scenes need
// no area, and stage 1 puts its characters on the vehicle.
void HvzObjEventManager::dispatchScene(int32_t stage, int32_t scene) {
    switch (stage) {
    case kStage1:
        dispatchStage1(scene);
        break;
    case kStage3:
        if (g_pStageManager)
            dispatchStage3(scene);
        break;
    case kStage5:
        dispatchStage5(scene);
        break;
    case kStage6:
        if (g_pStageManager)
            dispatchStage6(scene);
        break;
    default:
        break;
    }
}

void HvzObjEventManager::dispatchStage1(int32_t scene) {
    if (scene == kSceneGunnerPair || scene == kSceneGunnerAndInsect) {
        makeGunners(scene);
        return;
    }
    if (scene != kSceneCrewMember)
        return;
    // One number limits both the crew member and its camera time: a parameter of 8 sets each to 8.
    const float life = module_->paramFloat(4);
    TObjAiAM* crew = new_ObjAiAM(AIAMTYPE_HUMAN01, AIAMTYPE_SUB_01);
    crew->body.bAttachVehicle = true;
    crew->lifeTimer = life;
    crew->cameraTimed = true;
    crew->cameraGroup = kCameraGroupStory;
    crew->cameraDuration = life;
    crew->aiMode = TObjAiAM::AIMODE_ACT01;
}

// Scene 2 makes a gunner and a mate, scene 3 a gunner and an insect. In both, the gunner's life
// comes from parameter 4 and he carries a gun that has him as its target. Scene 3's gunner also
// becomes the cell, so that his position can be asked for later, while the pair leaves the cell as
// it was.
void HvzObjEventManager::makeGunners(int32_t scene) {
    const float life = module_->paramFloat(4);
    const bool pair = scene == kSceneGunnerPair;

    TObjAiAM* gunner = new_ObjAiAM(AIAMTYPE_HUMAN01, AIAMTYPE_SUB_01);
    gunner->lifeTimer = life;
    gunner->body.bAttachVehicle = true;
    gunner->lowLifeDeath = false;
    if (pair) {
        gunner->aiMode = TObjAiAM::AIMODE_ACT02;
        gunner->attachMode = TObjBase::ATTACHMODE_END;
    } else {
        gunner->aiMode = TObjAiAM::AIMODE_ACT03;
        gunner->cameraGroup = kNoCameraGroup;
        gunner->cameraTimed = false;
        if (const _sMatrix34* chest = gunner->sequencer.getNodeWorldMatrix("j_chest"))
            gunner->cameraMatrix = chest;
        setCell(gunner->taskId, &gunner->body.mPosW);
    }

    // Without a wrist the gun follows the gunner's body.
    const _sMatrix34* wrist = gunner->sequencer.getNodeWorldMatrix("j_wrist_R");
    auto* gun = new TObjArms(kGunModel, kGunRadius);
    // The gunner's id is the target even when the matrix is his body's, so the gun is tied to his
    // task in either case.
    gun->setAttach(wrist ? wrist : &gunner->body.mPosW, gunner->taskId);
    gun->body.mAttachOffset = gunInHand();
    gun->lifeTimer = TObjBase::kUnlimited;
    if (pair) {
        gun->attachMode = TObjBase::ATTACHMODE_END;
    } else {
        gun->attachMode = TObjBase::ATTACHMODE_CAP;
        gun->cameraGroup = kNoCameraGroup;
    }
    gunner->weaponId = gun->taskId;

    if (pair) {
        TObjAiAM* mate = new_ObjAiAM(AIAMTYPE_HUMAN01, AIAMTYPE_SUB_00);
        mate->body.bAttachVehicle = true;
        mate->aiMode = TObjAiAM::AIMODE_ACT06;
        // Its own timer must not end it before the gunner, whose id it takes as its target below.
        mate->lifeTimer = TObjBase::kUnlimited;
        mate->lowLifeDeath = false;
        mate->attachMode = TObjBase::ATTACHMODE_END;
        mate->body.iAttachTargetID = gunner->taskId; // it ends with the gunner
    } else {
        TObjAiAM* insect = new_ObjAiAM(AIAMTYPE_INSECT01, AIAMTYPE_SUB_00);
        insect->body.bAttachVehicle = true;
        insect->aiMode = TObjAiAM::AIMODE_ACT01;
        // It gets the gunner's life but no tie to him, so nothing here makes the insect end if he
        // goes early.
        insect->lifeTimer = life;
        insect->lowLifeDeath = false;
        insect->cameraGroup = kNoCameraGroup;
    }
}

void HvzObjEventManager::dispatchStage3(int32_t scene) {
    constexpr bool kStandThere = true;
    switch (scene) {
    case 5: {
        playAt(kFeskOpens, *areaPlacement(), kStandThere);
        TObjAnim* door = playAt(kDoor, *areaPlacement(), kStandThere);
        // Neither the end of its animation nor time removes the door. It waits as the cell until
        // scene 10 ties it to another object.
        door->endMode = TObjAnim::kEndNever;
        door->lifeTimer = TObjBase::kUnlimited;
        setCell(door->taskId, &door->body.mPosW);
        break;
    }
    case 10: {
        // Only the door's target id is set below, not its matrix, so it stays where it stands.
        // Without a live animation object in the cell, that step is passed over.
        const TObjAnim* last = playAllAt(kScene10, kStandThere);
        // The door ends with the last of them.
        if (TObjAnim* door = cellAnimation())
            door->body.iAttachTargetID = last->taskId;
        break;
    }
    case 20: {
        TObjAnim* lum = playAt(kScene20, *areaPlacement(), kStandThere);
        lum->cameraGroup = kCameraGroupStory;
        if (const _sMatrix34* chest = lum->sequencer.getNodeWorldMatrix("j_chest"))
            lum->cameraMatrix = chest;
        break;
    }
    case 30: {
        const TObjAnim* dorn = playAt(kScene30Dorn, *areaPlacement(), kStandThere);
        g_NewObjSound(dorn->taskId, &dorn->body.mPosW, kScene30Voice, kScene30VoiceLife);
        playAt(kScene30Lum, *areaPlacement(), kStandThere);
        break;
    }
    case 40:
        playAllAt(kScene40, kStandThere);
        break;
    case 50:
        s_rescueHelicopter = playAllAt(kScene50, kStandThere)->taskId;
        break;
    default:
        break;
    }
}

void HvzObjEventManager::dispatchStage5(int32_t scene) {
    constexpr bool kFollowFromFirstStep = false;
    // These ride the vehicle's elephant and need no area, so they come before the stage check.
    // Only scene 41 is capped.
    if (scene == 33 || scene == 41) {
        makeNeckRiders(scene == 33 ? kScene33 : kScene41, scene == 41);
        return;
    }
    if (scene == 91) {
        TObjSpore::s_bAllDeath = true;
        return;
    }
    if (!g_pStageManager)
        return;
    switch (scene) {
    case 52:
        playAllAt(kScene52, kFollowFromFirstStep);
        break;
    case 57:
        playAllAt(kScene57, kFollowFromFirstStep);
        break;
    case 58:
        playAllAt(kScene58, kFollowFromFirstStep);
        playAt(kBossTank, *areaPlacement(), kFollowFromFirstStep)->lifeTimer = kBossTankLife;
        break;
    case 90:
        for (int32_t i = 0; i < kSporeCloud; ++i)
            new_ObjSporeCamera();
        break;
    case 100:
        makeTentacles();
        break;
    default:
        break;
    }
}

// Hangs models on the elephant's neck through the vehicle's own matrix, not a copy as in `playAt`,
// so they move with it. That matrix may go with the ride, so each rider is noted in `neckRiders_`
// with the neck it was given, and `checkNeckRiders` lets it go when the neck changes. Without a
// vehicle or a neck nothing is made.
void HvzObjEventManager::makeNeckRiders(const char* const (&animations)[3], bool capped) {
    const _sMatrix34* neck = g_pVehicle ? g_pVehicle->getElephantNeckMatrix() : nullptr;
    if (!neck)
        return;
    for (size_t i = 0; i < std::size(animations); ++i) {
        TObjAnim* rider = new_ObjAnim(kNeckModels[i], animations[i]);
        rider->body.pAttachMatrix = neck;
        if (capped)
            rider->attachMode = TObjBase::ATTACHMODE_CAP;
        neckRiders_.push_back({rider->taskId, neck});
    }
}

void HvzObjEventManager::makeTentacles() {
    if (!matListFilled) {
        for (size_t i = 0; i < kTentacles.size(); ++i) {
            const TentaclePlace& tentacle = kTentacles[i];
            // Scale applies first, then the turn, then the place. With the scale applied last, the
            // place would shrink too: a z of -364.501 at a scale of 0.313 would become about -114.
            matList[i] = _sMatrix34::fromTranslation(tentacle.place) *
                         _sMatrix34::rotationY(tentacle.turn) *
                         _sMatrix34::fromScale(tentacle.scale);
        }
        matListFilled = true;
    }
    for (const _sMatrix34& place : matList) {
        // Ring offset 1 is the next area. The last argument is false because the offset is set
        // only afterwards: standing there at once would put the tentacle at the area's origin,
        // unscaled.
        TObjAnim* tentacle = playAt(kTentacle, *areaPlacement(1), false);
        tentacle->body.mAttachOffset = place;
        tentacle->endMode = TObjAnim::kEndNever;
        // The end of the animation and the timer are both ruled out here, so the tentacles count
        // on this to be removed.
        tentacle->endsWithCutScene = true;
        tentacle->lifeTimer = TObjBase::kUnlimited;
    }
}

void HvzObjEventManager::dispatchStage6(int32_t scene) {
    // Scenes 100 and 101 put a pilot in the cell, the later one replacing the earlier, and scene
    // 110 ends the one that is there. The ratline of scene 121 is not the cell, so 110 does not
    // touch it.
    switch (scene) {
    case 100:
        makePilot("tt_pilot_st6_a.oxa");
        break;
    case 101:
        makePilot("tt_pilot_st6_b.oxa");
        break;
    case 110:
        // The cell is forgotten once its task has gone.
        if (TObjAnim* pilot = cellAnimation())
            pilot->setTerminate(true);
        break;
    case 121:
        playOnRide(kRatline)->attachMode = TObjBase::ATTACHMODE_CAP;
        break;
    default:
        break;
    }
}

void HvzObjEventManager::makePilot(const char* animation) {
    // The old pilot must be ended before the cell is overwritten: neither his animation nor his
    // timer ends him, and the cell holds the only id of him that is kept here.
    if (TObjAnim* previous = cellAnimation())
        previous->setTerminate(true);
    TObjAnim* pilot = playOnRide({kPilotModel, animation});
    pilot->endMode = TObjAnim::kEndNever;
    setCell(pilot->taskId, &pilot->body.mPosW);
}
