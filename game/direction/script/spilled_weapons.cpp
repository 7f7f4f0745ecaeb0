/*
 * Throws five guns about, then lays two more guns and two slingshots on the raft at fixed places,
 * each turned at random. Without a raft only the thrown guns appear.
 */
#include "game/direction/script/spilled_weapons.h"

#include "engine/math/random.h"
#include "game/object/float/platform.h"
#include "game/object/prop/sphere_prop.h"
#include "game/object/weapon_object.h"

namespace direction_script {
namespace {

constexpr int kThrownGuns = 5;
constexpr float kRadius = 5;
constexpr int32_t kShadeType = 1;

// On the raft's deck.
constexpr _sVector3d kGunPlaces[] = {{-9, 1, 14}, {10, 1, 16}};
constexpr _sVector3d kSlingshotPlaces[] = {{-4, 1, 10}, {5, 1, 11}};

// Ties the body to the raft, so that place is in the raft's own axes. The offset's rightmost
// factor applies first: a quarter turn about z tips the weapon over, the random turn about y then
// gives its heading, and the translation comes last.
void layOnRaft(HvzObjModulePhysicsCore& body, TObjStage& raft, const _sVector3d& place) {
    const float turn = _sRandom::range(0, _sMath::PI2);
    body.setAttach(raft.body.getmPosW(), raft.taskId);
    body.mAttachOffset = _sMatrix34::fromTranslation(place) * _sMatrix34::rotationY(turn) *
                         _sMatrix34::rotationZ(_sMath::kHalfPi);
}

} // namespace

void spillWeapons() {
    for (int i = 0; i < kThrownGuns; ++i) {
        new_ObjOsoSphere_BossFrogGun(kNoTask);
    }
    TObjStage* raft = TObjStage::s_pTObjStage;
    if (!raft) {
        return;
    }
    for (const _sVector3d& place : kGunPlaces) {
        auto* gun = new TObjArms("ny_fal.zfo", kRadius);
        gun->firing = false;
        layOnRaft(gun->body, *raft, place);
    }
    for (const _sVector3d& place : kSlingshotPlaces) {
        layOnRaft((new TObjSphere("ny_slingshot.zfo", kRadius, kShadeType))->body, *raft, place);
    }
}

} // namespace direction_script
