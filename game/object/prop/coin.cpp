/*
 * Runs a coin through four modes: bouncing in the world, flying to the shooter's side of the
 * screen, pausing there and sliding off the edge. A mode changes by writing iAIMode, and the next
 * calc notices this, restarts the mode's clock and raises bAIModeChanged for the entry work. The
 * three screen modes place the body themselves and clear its gravity and velocity, so that the
 * physics adds no motion. The points are paid in finish, which the destructor calls.
 */
#include "game/object/prop/coin.h"

#include "engine/math/random.h"
#include "engine/runtime/system.h"
#include "game/enemy/enemy_view.h"
#include "game/object/prop/prop_motion.h"
#include "game/player/camera/camera_manager.h"
#include "game/render/shadow_flags.h"
#include "game/score/score_manager.h"
#include "game/sound/cues.h"
#include "game/stage/bank_manager.h"

#include <algorithm>
#include <cmath>

namespace {

struct CoinKind {
    const char* model;
    float hp;
    int32_t points;
};

constexpr CoinKind kGold{"oso_ny_coin_g.zfo", 2, 150};
constexpr CoinKind kSilver{"oso_ny_coin_s.zfo", 1, 50};
constexpr CoinKind kBronze{"oso_ny_coin_b.zfo", 1, 5};

const CoinKind& kindOf(_eCoinType type) {
    return type == COIN_GOLD ? kGold : type == COIN_SILVER ? kSilver : kBronze;
}

constexpr CueId kCueCoinTaken = 0x6C3C03;
constexpr float kLifeSeconds = 5;
constexpr float kShrinkSeconds = 0.1f; ///< At the end of its life.
constexpr float kSpinStep = 0.3f;      ///< Radians a frame.
constexpr float kTumble = 0.2f;        ///< Half turns, around 0.
constexpr float kHitRadius = 10;
constexpr int32_t kHitType = colli::kItem | colli::kThrough;
constexpr float kCaughtRadius = 1;

_sMatrix34 turnY(float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // A positive angle swings Z towards X. There is no translation, so multiplying on the right
    // turns a matrix in place.
    return _sMatrix34::fromAxes({c, 0, -s}, {0, 1, 0}, {s, 0, c}, {});
}

float randomTumble() {
    // A random value of 0 gives -0.1 * PI, or -18 degrees, 0.5 gives none and 1 gives +18.
    return (_sRandom::getRandMT_F32() * kTumble - kTumble / 2) * _sMath::PI;
}

} // namespace

TObjOsoCoin::TObjOsoCoin(int32_t type) {
    init(type);
}

TObjOsoCoin::~TObjOsoCoin() {
    finish();
}

void TObjOsoCoin::init(int32_t type) {
    body.init();
    initLife(1, "ny_explode_L.fdr");
    body.setCollisionType(colli::kLand | colli::kEnemy);
    body.setCollisionMode(kCollideWaterAndPath);
    setParamAll(0.1f, 0.005f, 0.1f, 0.9f);
    body.fReserveC = 0.8f;
    body.fFriction = 0.8f;
    body.fBuoyancy = 200;
    lifeTimer = kLifeSeconds;
    eCoinType = _eCoinType(type);
    fSpin = _sRandom::getRandMT_F32() * 6;

    const CoinKind& kind = kindOf(eCoinType);
    // Replaces the crash effect and hit points that initLife set above, so it has to come second.
    setLife("", kCueCoinTaken, kind.hp);
    setStateShadowCaster(kind.model, false);
    tree_.initialize(getSceneManager(), bankScene(kind.model));

    // The radius for touching the world, 4 at the default scale; shots test the larger kHitRadius.
    body.fCollisionR = 2 * s_fScale;
    initCollision(kHitRadius, kHitType);
    nameAfterTask();
}

void TObjOsoCoin::finish() {
    // A coin whose time ran out is not dead in this sense and pays nothing, while one destroyed in
    // mid-flight still pays. The flag keeps the destructor from paying again after an earlier
    // call.
    if (life.isDeath() && !paid_) {
        paid_ = true;
        if (g_pScoreManager)
            g_pScoreManager->setScoreOther(&collision, kindOf(eCoinType).points);
    }
    collision.unlink();
}

void TObjOsoCoin::calc() {
    if (!alivetimer())
        return;
    targetLost = body.bAttachEnd;
    // iAIModeOld starts at 0, which is no mode, so the first frame counts as a change as well.
    bAIModeChanged = iAIMode != iAIModeOld;
    if (bAIModeChanged) {
        iAIModeOld = iAIMode;
        fAIModeTime = 0;
    } else {
        fAIModeTime += kFrameSeconds;
    }
    switch (iAIMode) {
    case kNormal:
        procAiModeNormal();
        break;
    case kGet:
        procAiModeGet();
        break;
    case kStop:
        procAiModeStop();
        break;
    case kIn:
        procAiModeIn();
        break;
    default:
        break;
    }
}

void TObjOsoCoin::procAiModeNormal() {
    // The coins are heard whatever the objects' sound mode.
    prop_motion::splashOnEntry(body, true);
    body.calc();
    life.calc();
    if (life.isDamage() && life.isDeath())
        iAIMode = kGet;
    collision.calc();
    fSpin += kSpinStep;
    // One subtraction is enough, as a step is far shorter than a full turn.
    if (fSpin > _sMath::PI2)
        fSpin -= _sMath::PI2;
    float scale = s_fScale;
    if (lifeTimer < kShrinkSeconds)
        scale *= 10 * lifeTimer;
    placeModel(_sMatrix34::fromTranslation(body.position()) * turnY(fSpin), scale);
}

void TObjOsoCoin::procAiModeGet() {
    const float t = fAIModeTime;
    if (bAIModeChanged) {
        // Each screen mode sets the life timer a second longer than it lasts, so the coin cannot
        // expire halfway through.
        lifeTimer = s_fGetCoinTime1 + 1;
        const float a = randomTumble();
        const float b = randomTumble();
        const float c = randomTumble();
        body.mRotSpin = body.mRotSpin * _sMatrix34::rotationX(a) * _sMatrix34::rotationZ(b) *
                        _sMatrix34::rotationY(c);
        bToPlayer1 = hitByPlayer1();
        collision.setRadius(kCaughtRadius);
        collision.setColliType(colli::kItem);
        // Read before placeModel overwrites mDraw. The length of an axis is the scale last drawn.
        fScaleLimit = mDraw.axisY().length();
        hvzAudio_request3d_add_base(kCueCoinTaken, 0, body.position(), false, false);
    }
    body.setCollisionMode(kCollideNothing);
    // Screen distances from the player's edge run on from mode to mode: with the default values
    // 425 to 375 pixels in the flight, 375 to 325 in the pause and 325 to 0 in the slide.
    const _sVector3d goal = target(-0.5f * s_fGetInWide * t / s_fGetCoinTime1);
    const _sVector3d remaining = goal - body.position();
    if (t >= s_fGetCoinTime1)
        iAIMode = kStop;
    // The share of the remaining way grows from 0 to 1: half of it at 0.25 seconds, all of it at
    // 0.5. The coin starts gently and still meets a goal that moves with the camera.
    body.move(remaining * (t / s_fGetCoinTime1));
    body.vGravity = {};
    body.vV = {};
    // For the last quarter the coin faces the screen and stops tumbling, ready for the pause.
    if (t > 0.75f * s_fGetCoinTime1) {
        body.mPosW = facingScreen(body.position());
        body.mRotSpin = _sMatrix34::unit;
    }
    body.calc();

    const float half = 0.5f * s_fGetCoinTime1;
    // Only in the second half can another shot redirect the coin; before that its collision module
    // is not stepped.
    if (t > half) {
        checkReHit();
        collision.calc();
        placeModel(body.mPosW, s_fGetScale);
        return;
    }
    // Shrinks from the size it had to that of a coin before the eye.
    const float shrink = 1 - (1 - s_fGetScale) * t / half;
    // Falls from s_fScale to 1 while `shrink` falls from 1 to s_fGetScale, so the product goes
    // from 2 to 0.14, by way of 0.57 * 1.5 = 0.855 halfway. The limit keeps a coin that was
    // already small from growing.
    const float nearness = (s_fScale - 1) * (half - t) / half + 1;
    placeModel(body.mPosW, std::min(fScaleLimit, shrink * nearness));
}

void TObjOsoCoin::procAiModeStop() {
    const float t = fAIModeTime;
    if (bAIModeChanged) {
        lifeTimer = 1 + s_fGetCoinTimeStop;
        body.mRotSpin = _sMatrix34::unit;
    }
    if (t >= s_fGetCoinTimeStop)
        iAIMode = kIn;
    const float slide = -0.5f * s_fGetInWide;
    body.mPosW = facingScreen(target(slide + t * slide / s_fGetCoinTimeStop));
    body.vGravity = {};
    body.vV = {};
    body.calc();
    // The sine makes a single pulse, from 0.14 up to 0.28 in the middle of the pause and back.
    placeModel(body.mPosW, s_fGetScale * (1 + std::sin(_sMath::PI * t / s_fGetCoinTimeStop)));
    // Comes after the change to kIn above, so a new hit on the last frame wins and the coin flies
    // again.
    checkReHit();
    collision.calc();
}

void TObjOsoCoin::procAiModeIn() {
    const float t = fAIModeTime;
    if (bAIModeChanged) {
        lifeTimer = 1 + s_fGetCoinTime2;
        body.mRotSpin = _sMatrix34::unit;
        // From here on the coin can no longer change sides.
        collision.unlink();
    }
    if (t >= s_fGetCoinTime2)
        setTerminate(true);
    body.mPosW =
        facingScreen(target((s_fGetCoinR + s_fGetPosX) * -t / s_fGetCoinTime2 - s_fGetInWide));
    // Ends at 1.6 radians, about 92 degrees, so the coin leaves almost edge-on, turning the
    // opposite way on the other side.
    const float turn = t * s_fGetInRotY / s_fGetCoinTime2;
    body.mPosW *= turnY(bToPlayer1 ? turn : -turn);
    body.vGravity = {};
    body.vV = {};
    body.calc();
    placeModel(body.mPosW, s_fGetScale);
}

void TObjOsoCoin::checkReHit() {
    if (!collision.m_bHit || hitByPlayer1() == bToPlayer1)
        return;
    bToPlayer1 = hitByPlayer1();
    iAIMode = kGet;
    // The mode may already be kGet, so the old mode is cleared to make the next calc see a change
    // and restart the flight.
    iAIModeOld = 0;
}

_sVector3d TObjOsoCoin::getPosCoinGet(int32_t player, float xOffset) {
    float x = s_fGetCoinR + s_fGetPosX + s_fGetInWide + xOffset;
    // Player 1 measures from x = 0 and player 2 from the far edge: in a window 1920 wide, 425
    // becomes 1495.
    if (player != 1)
        x = float(_sSystem::ulWindowSizeX) - x;
    const acpCamera* camera = gameCamera();
    const float nearClip = camera ? camera->fNear : 0;
    const float farClip = camera ? camera->fFar : 1;
    // The third component is a share of the range between the clip planes, not a distance.
    const _sVector3d screen(x, s_fGetPosY, (s_fGetPosZ - nearClip) / (farClip - nearClip));
    _sVector3d world;
    EnemyView::getUnProject(&world, &screen, &_sMatrix34::unit);
    return world;
}

_sMatrix34 TObjOsoCoin::facingScreen(const _sVector3d& point) {
    const acpCamera* camera = gameCamera();
    const _sMatrix34 matrix = camera ? camera->getWorldMatrix() : _sMatrix34::unit;
    return matrix.withTranslation(point);
}

void TObjOsoCoin::placeModel(const _sMatrix34& matrix, float scale) {
    mDraw = matrix;
    // The model offset is turned with the matrix but added before scaling, so it keeps its length
    // at every draw scale.
    mDraw.setTranslation(matrix.translation() + matrix.transformDirection(body.vModelOffset));
    mDraw = mDraw.scaled({scale, scale, scale});
    tree_.mtxRoot = mDraw;
    tree_.update();
}

void TObjOsoCoin::draw() {
    if (s_bDrawAll)
        tree_.addScene();
}
