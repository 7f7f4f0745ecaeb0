/*
 * Runs a group of six pieces: three signs that can be shot, a last sign and two gates. The
 * constructor places them from the stage's arrangement points, and calc() then steps them in table
 * order, pointing pCurSight and pCurColli at the modules of the current piece. A shot reaches a
 * sign through its marker sphere or its polygons, goes through the shared hit point to the marker,
 * and brings the sign down once the marker's life is spent. A sign whose marker has gone when the
 * ride arrives crashes instead. The last sign and the gates follow from the states and distances
 * of the first three.
 */
#include "game/object/prop/signboards.h"

#include "engine/render/scene/scene_manager.h"
#include "game/core/views.h"
#include "game/enemy/enemy_manager.h"
#include "game/object/prop/set_piece_manager.h"
#include "game/player/player.h"
#include "game/render/shadow_flags.h"
#include "game/score/effect_bridge.h"
#include "game/score/score_manager.h"
#include "game/sound/cues.h"
#include "game/stage/bank_manager.h"
#include "game/stage/enemy_arrange.h"

#include <algorithm>

namespace {

// The shootable rows must come first: their index also selects the entry in aSight and aColli,
// which hold only kShootableNum modules.
constexpr KANBAN_PARTS_TBL kPieces[TOsoKanban::kPieceNum] = {
    {"ye_5st_kanban.zfo", "parts03b__esp__mon01a", "col_colli_kanban_a.pbo", -1, 2,
     "ny_kanban_a.fdr", true, 10},
    {"ye_5st_kanban.zfo", "parts03b__esp__mon01b", "col_colli_kanban_b.pbo", -1, 3,
     "ny_kanban_b.fdr", true, 10},
    {"ye_5st_kanban.zfo", "parts03b__esp__mon01c", "col_colli_kanban_c.pbo", -1, 4,
     "ny_kanban_c.fdr", true, 10},
    {"ye_5st_kanban.zfo", "parts03b__esp__mon01d", "", -1, 5, "ny_kanban_d.fdr", false, 0},
    {"ye_5st_kanban.zfo", "parts03b__esp__mon02a", "", -1, 0, "ny_gate_a.fdr", false, 0},
    {"ye_5st_kanban.zfo", "parts03b__esp__mon02b", "", -1, 1, "ny_gate_b.fdr", false, 0},
};

constexpr const char* KANBAN_SHADOW_TBL[] = {
    "ny_kanban_ap01", "ny_kanban_ap02", "ny_kanban_ap03", "ny_kanban_bp01",
    "ny_kanban_bp02", "ny_kanban_cp01", "ny_kanban_cp02", "ny_kanban_cp03",
    "ny_kanban_dp01", "ny_gate_a",      "ny_gate_b",
};

/// The modules that each piece works with: the last sign those of the one before it, and the
/// gates those of the first.
constexpr int32_t kModulesOf[TOsoKanban::kPieceNum] = {0, 1, 2, 2, 0, 0};
constexpr int32_t kLastSign = 3;
constexpr int32_t kFirstGate = 4;

constexpr float kArrangeReach = 10000;
constexpr _sVector3d kSightShift(0, 0, 1);
// At kHitDamage 10 a sign takes four hits, or seven with the life of 70 used for two players.
constexpr float kLife = 35;
constexpr int32_t kTimeLimit = 1200;
constexpr int32_t kGroupFrames = 5000;
constexpr int32_t kDownFrames = 600;
constexpr float kCrashDamage = 25;
constexpr CueId kCueDown = 0x1F734D00;
constexpr CueId kCueGate = 0x1F734D01;

void clearHit(HVZCollisionGridModule& module) {
    module.m_bHit = false;
    module.m_iHitFrame = 0;
}

} // namespace

TOsoKanban::TOsoKanban(int32_t no, int32_t type) : _acpTask(kLINK_END) {
    attachCalcAndDraw();
    for (int32_t i = 0; i < kPieceNum; ++i)
        aModel[i].entryWorldMatrix(&aModelMatrix[i]);
    for (const char* name : KANBAN_SHADOW_TBL) {
        if (_sSerial::_sSceneDatabase* database =
                g_pBankManager ? g_pBankManager->getSceneDatabase(name, kLookupProbe) : nullptr)
            setStateShadowCasterReceiver(database, true);
    }
    iNo = no;
    iType = type;
    iLivePieceNum = 0;
    for (int32_t i = 0; i < kPieceNum; ++i)
        setUpPiece(i);
    iTimer = kGroupFrames;
}

void TOsoKanban::setUpPiece(int32_t i) {
    const KANBAN_PARTS_TBL& row = kPieces[i];
    aPieceState[i] = kStanding;
    aPiece[i] = row;
    aForm[i][kDown].iShape = row.iShapeDown;
    aForm[i][kStanding].iShape = row.iShapeStand;
    const bool placed =
        HVZEnemyArrange_getMatrix(&aPieceMatrix[i], row.szNode, 1, kArrangeReach) != 0;
    // An absent piece keeps its modules untouched, so the distance of its sight stays at the
    // initial 999999.
    if (!placed) {
        // Without its point the piece would stand nowhere: it is left out.
        aPieceState[i] = kAbsent;
        return;
    }
    _sSerial::_sSceneDatabase* database = bankScene(row.szModel);
    if (database)
        setStateShadowCasterReceiver(database, true);
    aModel[i].initialize(database, aForm[i][kStanding].iShape);
    // Copied before setUpShootable() shifts aPieceMatrix, so that the model stays on its point and
    // only the marker moves.
    aModelMatrix[i] = aPieceMatrix[i];
    if (row.bShoot)
        setUpShootable(i, placed);
}

void TOsoKanban::setUpShootable(int32_t i, bool placed) {
    ++iLivePieceNum;
    OsoCollisionModule& colli = aColli[i];
    HVZOsoSightModule& sight = aSight[i];
    aForm[i][kDown].pColli = nullptr;
    aForm[i][kStanding].pColli = loadOsoCollision(aPiece[i].szColli);
    colli.bind(aForm[i][kStanding].pColli, &aModelMatrix[i]);
    colli.bHit = false;
    sight.pOso = this;
    sight.initSight(1, kTimeLimit, true);
    aPieceMatrix[i].setTranslation(aPieceMatrix[i].translation() + kSightShift);
    if (placed)
        sight.setMatrix(&aPieceMatrix[i]);
    // initSight() has filled the entry with its defaults, so the sign's own values must come after
    // it. The sphere has already taken its radius there: gSyounyuRad changes the circle on the
    // screen, not the sphere.
    HVZSightBase::SSight& entry = *sight.entry(0);
    entry.type = HVZSightBase::kSightPlain;
    entry.offset = {};
    entry.radius = gSyounyuRad;
    entry.value = entry.valueMax = osoBothPlayersIn() ? gSyounyuLife : kLife;
    sight.iCollideDist = HVZOsoSightModule::s_iCollideDist;
    sight.iAfterCollidedDist = HVZOsoSightModule::s_iAfterCollidedDist;
    sight.iStartDist = HVZOsoSightModule::s_iStartDist;
    sight.setSightColliMatrixPointer(&aPieceMatrix[i], 0);
    addSight(&sight);
}

TOsoKanban::~TOsoKanban() {
    for (int32_t i = 0; i < kShootableNum; ++i) {
        if (aPiece[i].bShoot)
            aSight[i].terminateSight();
    }
}

void TOsoKanban::calc() {
    for (int32_t i = 0; i < kPieceNum; ++i) {
        // A sign that goes down ends the frame for the pieces after it, which continue in the next
        // one.
        if (calcPiece(i))
            return;
    }
}

bool TOsoKanban::calcPiece(int32_t i) {
    // Set before anything else, because the steps below work on these two pointers and not on the
    // index.
    pCurSight = &aSight[kModulesOf[i]];
    pCurColli = &aColli[kModulesOf[i]];
    if (aPieceState[i] == kAbsent)
        return false;
    if (i == kLastSign && aPieceState[i] == kStanding) {
        // Tests for standing, not for down, so an absent sign counts as gone too.
        const bool signsDown = std::none_of(aPieceState.begin(), aPieceState.begin() + kLastSign,
                                            [](int32_t state) { return state == kStanding; });
        if (signsDown || pCurSight->iDist <= pCurSight->iAfterCollidedDist) {
            aPieceState[i] = kDown;
            downEffect(i, kCueDown);
        }
    }
    // Both gates go by the first sign's distance, which its own step has normally updated earlier
    // in this frame.
    if (i >= kFirstGate && aPieceState[i] == kStanding &&
        aSight[0].iDist <= aSight[0].iAfterCollidedDist) {
        aPieceState[i] = kDown;
        downEffect(i, kCueGate);
    }
    if (!aPiece[i].bShoot)
        return false;
    if (aPieceState[i] != kStanding) {
        pCurColli->unlink();
        // The timer restarts with each sign that goes down, so the group ends only after the last
        // one has had its full wait.
        if (iTimer == 0) {
            HVZOsoManager::DeleteBulletMark();
            if (iLivePieceNum == 0)
                terminate();
        }
        // A sign that is down still steps its sight, which keeps the distance current for the last
        // sign and the gates.
        normalStep();
        return false;
    }
    return calcStanding(i);
}

bool TOsoKanban::calcStanding(int32_t i) {
    // Read before normalStep(), whose calc() clears the sphere's hit.
    HVZCollisionNoModelModule* const marker = pCurSight->checkCollisionNoModel(0);
    pCurColli->relink();
    // No marker is on either before the ride comes into range or after the markers have shrunk
    // away; the distance tells the two apart, and only the second is a crash.
    if (pCurSight->getValidNumber() == 0) {
        if (pCurSight->iDist <= pCurSight->iAfterCollidedDist) {
            crash(i);
            return true;
        }
    } else if (marker) {
        HitComboOso(marker);
        // The marker lies at this translation, so the hit falls on the centre of its circle. A
        // polygon hit below passes its real point and may miss the circle, which costs the sign
        // nothing.
        if (takeHit(i, aPieceMatrix[i].translation())) {
            shotDown(i, *marker);
            return true;
        }
        // calc() returns early without a camera or out of range, and the same hit would then count
        // again.
        clearHit(*marker);
    } else if (pCurColli->bHit) {
        HitComboOso(pCurColli);
        if (takeHit(i, pCurColli->vHitPos)) {
            shotDown(i, *pCurColli);
            return true;
        }
    }
    normalStep();
    return false;
}

bool TOsoKanban::takeHit(int32_t i, const _sVector3d& point) {
    // The sight reads the point from the group's own collision, not from the sign's, so it is
    // copied there first.
    collision.vHitPos = point;
    pCurSight->setHitData();
    // Cleared for marker hits as well, so that a shot that touched both marker and polygons counts
    // once.
    pCurColli->bHit = false;
    if (pCurSight->getValidNumber() != 0)
        return false;
    // Steps the state from kStanding, 2, to kDown, 1; the sign had only the one marker.
    return --aPieceState[i] == kDown;
}

void TOsoKanban::normalStep() {
    pCurSight->calc();
    // The signs share this timer and each present one takes a step from it: with three signs,
    // kDownFrames at 600 runs out in about 200 frames.
    if (iTimer > 0)
        --iTimer;
}

void TOsoKanban::shotDown(int32_t i, HVZCollisionGridModule& scorer) {
    --iLivePieceNum;
    if (g_pScoreManager)
        g_pScoreManager->setScoreOther(&scorer, aPiece[i].iScore);
    pCurColli->unlink();
    HVZOsoManager::DeleteBulletMark();
    iTimer = kDownFrames;
    downEffect(i, kCueDown);
    // The marker's hit is cleared only now, after the score has been given from it; that of the
    // polygons went in takeHit().
    if (&scorer != pCurColli)
        clearHit(scorer);
}

void TOsoKanban::crash(int32_t i) {
    --iLivePieceNum;
    // Set here because no takeHit() came before; unlike a shot, a crash gives no score and damages
    // instead.
    aPieceState[i] = kDown;
    pCurColli->unlink();
    HVZOsoManager::DeleteBulletMark();
    iTimer = kDownFrames;
    downEffect(i, kCueDown);
    gEnemyManager_requestDamage(kCrashDamage, HVZEnemyAttackModule::ATTACK_TYPE_BLOW, nullptr,
                                _sVector3d::zero, 0);
}

void TOsoKanban::downEffect(int32_t i, CueId cue) const {
    const _sVector3d at = aModelMatrix[i].translation();
    osoStartEffect(bankEffect(aPiece[i].szEffect), at, aModelMatrix[i].axisZ());
    hvzAudio_request3d_add_base(cue, 0, at, false, false);
}

void TOsoKanban::draw() {
    _sSceneManager* view = mainView();
    for (int32_t i = 0; view && i < kPieceNum; ++i) {
        // A piece that is down disappears at once, leaving only the effect started at its place.
        if (aPieceState[i] == kStanding && aModel[i].isAvailable())
            view->addModel(&aModel[i]);
    }
}
