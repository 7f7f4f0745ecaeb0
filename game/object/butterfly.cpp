/*
 * Keeps a butterfly where it was placed and plays its loop there until its life runs out or the
 * ride leaves it behind. new_ObjInsectButterfly draws the place from the ride's matrix, and calc
 * then checks the distance to that same ride each frame.
 */
#include "game/object/butterfly.h"

#include "engine/math/random.h"
#include "game/player/vehicle.h"

namespace {

constexpr SAnimationTable tblAnimation[] = {{"butterfly/butterfly.oxa"}};
constexpr SSequence Sequence_BUTTERFLY = {0, 0, {playLoop(0)}};
constexpr SSequence tblSequence_LABEL[] = {Sequence_BUTTERFLY};
constexpr const char* Action_NameTbl_LABEL[] = {"NOTHING", "END"};
constexpr const char* Sequence_NameTbl_LABEL[] = {"BUTTERFLY", "END"};

// Where it appears, in the ride's axes: to either side, above and ahead.
constexpr float kSideNear = 50;
constexpr float kSideRange = 40;
constexpr float kUpNear = 5;
constexpr float kUpRange = 15;
constexpr float kAheadNear = 100;
constexpr float kAheadRange = 100;

// Draws -90 to -50 for left or 50 to 90 for right, so nothing appears within 50 units to either
// side of the ride. A draw of 0.5 gives -70 or 70.
float drawSide() {
    const bool left = (_sRandom::getRandMT_U32() & 0xFFFF) % 2 == 0;
    return left ? -(kSideNear + kSideRange) + kSideRange * _sRandom::getRandMT_F32()
                : kSideNear + kSideRange * _sRandom::getRandMT_F32();
}

} // namespace

TObjInsectButterfly::TObjInsectButterfly() {
    init();
}

void TObjInsectButterfly::init() {
    sequencer.initSceneObject("ny_butterfly.zfo", tblAnimation);
    sequencer.initSequence(tblSequence_LABEL);
    sequencer.setActNameTbl(Action_NameTbl_LABEL);
    sequencer.setSeqNameTbl(Sequence_NameTbl_LABEL);
    sequencer.requestSequence(0);
    worldMatrix = _sMatrix34::unit;
    ride = nullptr;
    leaveDistance = -1;
    nameAfterTask();
}

// Once g_pVehicle is another ride or null, the stored pointer is not followed and the distance
// limit lapses, which leaves the life timer to end the butterfly.
void TObjInsectButterfly::calc() {
    if (!alivetimer())
        return;
    sequencer.setWorldMatrix(&worldMatrix);
    sequencer.processAll();
    // The ride may have gone since the butterfly was placed.
    if (ride && ride == g_pVehicle && leaveDistance > 0 &&
        distance(worldMatrix.translation(), ride->getPos()) > leaveDistance)
        lifeTimer = 0;
}

void TObjInsectButterfly::draw() {
    if (s_bDrawAll)
        sequencer.drawBody();
}

void new_ObjInsectButterfly(int32_t maxCount, float lifeScale, float leaveDistance) {
    if (TObjInsectButterfly::s_iCount >= maxCount)
        return;
    auto* butterfly = new TObjInsectButterfly;
    butterfly->lifeTimer = (_sRandom::getRandMT_F32() + 0.5f) * lifeScale;
    if (g_pVehicle) {
        butterfly->worldMatrix =
            g_pVehicle->getRotation().rotationPart().withTranslation(g_pVehicle->getPos());
    }
    const float side = drawSide();
    const float up = kUpNear + kUpRange * _sRandom::getRandMT_F32();
    const float ahead = kAheadNear + kAheadRange * _sRandom::getRandMT_F32();
    _sMatrix34& world = butterfly->worldMatrix;
    // The offset uses the ride's axes, so it is added before the random turn below changes them.
    // Without a ride the matrix is still unit, and the offset counts from the world's origin.
    world.setTranslation(world.translation() + world.transformDirection({side, up, ahead}));
    world *= _sMatrix34::rotationY(_sMath::PI2 * _sRandom::getRandMT_F32());
    butterfly->ride = g_pVehicle;
    butterfly->leaveDistance = leaveDistance;
}
