/*
 * Turns a spider into a missile that flies a curve to a random point on the screen, strikes there
 * and is gone. setAIModeMissile picks start, target and flight time, and sight_ then acts as the
 * clock that calcMissile reads to place the spider. Start and target are kept in screen space and
 * unprojected on each call, so the flight follows the camera. The spin is added apart from this,
 * in the local matrix hook.
 */
#include "game/enemy/spider/spider_base.h"

namespace {

constexpr int32_t kMissileFrames = 120;
constexpr int32_t kMissileFramesSpread = 60;
constexpr int32_t kSightWarning = 40;
constexpr float kSightRadius = 10;
constexpr float kStrongSightLife = 15;
constexpr float kMissileLife = 25;
constexpr float kMissileDepth = 30;
constexpr float kMissileRise = 100;
/// Practically still: the curled-up pose of the missile.
constexpr float kMissileFrameSpeed = 0.0001f;

/// Leaves fast and slows toward the middle of the flight.
float missileProgressOf(float r) {
    // At r = 0.05 this gives 0.5 * 0.1^0.25, about 0.28, so over a quarter of the way is covered
    // at once. Both branches give 0.5 at r = 0.5, so the flight does not jump there.
    const float t = r < 0.5f ? 0.5f * std::pow(2 * r, 0.25f) : r;
    return std::clamp(t, 0.0f, 1.0f);
}

} // namespace

void TEnemySpiderBase::setMissileWait(int32_t slot) {
    changeAIMode(AI_MISSILE_WAIT);
    missileWait_ = true;
    missileWaitSlot_ = slot;
}

void TEnemySpiderBase::setAIModeMissile() {
    // A spider that is still being set up may have no model to follow.
    if (!initialized_)
        return;
    HVZEnemySOModule& so = modules.so;
    so.requestAction(ACT_DEATH, HVZEnemySOModule::kOwnPriority);
    changeAIMode(AI_MISSILE);
    missile_ = true;
    // Has to be set before sight_.init, which takes it as the flight time. The random part keeps
    // spiders launched together from arriving together.
    missileTimer_ = kMissileFrames + randomBelow(kMissileFramesSpread);

    // Read before the cap below: a spider with life 40 starts its sight with 40 and type 2, and
    // then has its maximum lowered to 25.
    const float life = getLife();
    sight_.init(so.getNodeWorldMatrix("j_pelvis"), missileTimer_, kSightWarning, 1, false, 2);
    sight_.initLife(life);
    sight_.setRadius(kSightRadius);
    sight_.setSightType(life > kStrongSightLife ? 2 : 1);
    sight_.setON();

    setCameraPriority(3);
    if (life > kMissileLife)
        modules.life.setLifeMax(kMissileLife, true);

    // Screen x and y with a depth, in the same space as missileStart_, so both ends can be
    // unprojected with the camera of the moment.
    missileTarget_ = {_sRandom::range(s_fAttackPosSX, s_fAttackPosEX),
                      _sRandom::range(s_fAttackPosSY, s_fAttackPosEY), kMissileDepth};
    const _sVector3d position = getPosition();
    getProjectXYZ(&missileStart_, &position);
}

void TEnemySpiderBase::calcMissile() {
    sight_.calc();
    sight_.setLife(getLife());
    // Keeps the division below defined when the total time is 0.
    const int32_t total = std::max(sight_.getTotalTime(), 1);
    const float t = missileProgressOf(float(sight_.getCounter()) / float(total));

    _sVector3d from, to, point;
    getUnProjectXYZ(&from, &missileStart_);
    getUnProjectXYZ(&to, &missileTarget_);
    const _sVector3d cameraZ = gEnemyManager_getViewMatrixInv().axisZ();
    getBezierPos(&point, from, to, t, {0, kMissileRise, 0}, -cameraZ);

    HVZEnemySOModule& so = modules.so;
    HVZEnemyMoveModule& move = modules.move;
    move.velocity = {};
    // The curve is meant for the pelvis, about which the missile spins. Adding the way from the
    // pelvis to the "offset" node moves the model so that the pelvis lies on the point.
    const _sVector3d toPelvis = so.getNodeWorldMatrix("offset")->translation() -
                                so.getNodeWorldMatrix("j_pelvis")->translation();
    const _sVector3d at = point + toPelvis;
    so.getWorldMatrix().setTranslation(at);
    move.moveTo(at);
    so.setFrameSpeed(kMissileFrameSpeed);

    // In the second half t equals the counter over the total, so it reaches 1 just as the sight's
    // time runs out.
    if (t >= 1) {
        modules.attack.beginAttack();
        modules.attack.hitAttack(HVZEnemyAttackModule::ATTACK_TYPE_BLOW,
                                 HVZEnemyAttackModule::ATTACK_POSTYPE_SCREEN, missileTarget_, 0);
        modules.attack.endAttack();
        sight_.del();
        setTerminate(true);
    }
}

void TEnemySpiderBase::ebProcessMotion_postUpdateLocalMatrixFunc() {
    if (aiMode_ != AI_MISSILE)
        return;
    // The missile spins about its pelvis.
    tumbleAngles_ += tumbleAxis_ * tumbleSpeed_;
    // Multiplying onto the node's local matrix turns what hangs from the pelvis and leaves the
    // world position to calcMissile.
    if (_sMatrix34* pelvis = modules.so.getNodeLocalMatrix("j_pelvis"))
        *pelvis = *pelvis * _sMatrix34::rotationYXZ(tumbleAngles_);
}
