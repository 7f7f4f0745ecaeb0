#include "game/enemy/aimode/enemy_dango.h"
#include "game/enemy/enemy_registry.h"
#include "game/enemy/enemy_view.h"
#include "game/object/decoration/chain_object.h"
#include "game/object/prop/sphere_prop.h"
#include "game/player/player.h"
#include "tests/game/enemy/enemy_stage.h"

#include <utility>

#include <gmock/gmock.h>

namespace {

using B = TEnemyDango;
using test::EnemyStage;

class BugStage : public EnemyStage {
protected:
    // The small stage's ground ends 200 in front of the ride. A grey bug comes out within 40 of
    // its place along the ground: one that came out up to 100 from 150 could stand off the end
    // and fall out of the stage before it struck.
    void SetUp() override {
        EnemyStage::SetUp();
        spread_ = std::exchange(B::s_fApperRandomMax, 40);
    }

    void TearDown() override {
        B::s_eVarietyCreate = 0;
        B::s_vCreateOffset = {};
        B::s_fApperRandomMax = spread_;
    }

    static B* make(int32_t variety, const _sVector3d& offset = {0, 0, 120}) {
        enemyKindEntry(kEnemyDango)
            .spawn({.kind = kEnemyDango, .offset = offset, .variety = variety});
        return B::last();
    }

    static float playersLife() { return g_pPlayer1->getLife() + g_pPlayer2->getLife(); }

    /// Whether the spine is sound: finite, and while it shapes the crawl that is drawn, every
    /// spring at most a few times its rest length. Curled or rolled, the bug is drawn in its pose
    /// and the spine trails the ball unseen, stretched far in the jump; it takes up its joints'
    /// places again as the bug opens.
    static bool spineHolds(const B* bug) {
        const HVZEnemySOModule& so = bug->getModules().so;
        const bool shapesTheBug =
            (so.hasSequenceRequest() && so.getRequestedSequence() == B::Sequence_MOVE) ||
            so.getCurrentSequence() == B::Sequence_MOVE;
        for (const auto& spring : bug->spine.pSpring) {
            const float length = (spring->pMass1->vPos - spring->pMass2->vPos).length();
            if (!std::isfinite(length) || (shapesTheBug && length > 4 * spring->fLength + 5))
                return false;
        }
        return std::isfinite(bug->body.position().x);
    }

    /// Where the bug's drawn model stands.
    static _sVector3d rootOf(const B* bug) {
        return bug->getModules().so.getWorldMatrix().translation();
    }

    /// How far in front of the eye the bug's drawn model stands.
    static float depthOf(const B* bug) {
        const _sMatrix34& eye = gEnemyManager_getViewMatrixInv();
        return -eye.inverseRotate(rootOf(bug) - eye.translation()).z;
    }

    /// Runs a bug of the variety until it has hurt the players and been flung back.
    void crawlRollAndStick(int32_t variety) {
        B* bug = make(variety);
        ASSERT_NE(bug, nullptr);
        EXPECT_EQ(bug->getKind(), variety == 0 ? kEnemyDango : kEnemyDangoWhite);
        EXPECT_EQ(bug->spine.getMassNum(), 7);
        const float rolled = variety == 0 ? 11 : 19.8f;
        EXPECT_FLOAT_EQ(bug->rolledRadius, rolled);
        const float lifeBefore = playersLife();
        std::vector<int32_t> modes;
        int framesRolling = 0;
        bool unhurtWhileRolling = true;
        bool holds = true;
        const TaskHandle task = bug->getTaskID();
        stage.runUntil(
            [&] {
                if (hasEnded(task))
                    return true;
                if (bug->currentMode != 0 && (modes.empty() || modes.back() != bug->currentMode))
                    modes.push_back(bug->currentMode);
                const HVZEnemySOModule& so = bug->getModules().so;
                if (so.getCurrentSequence() == B::Sequence_GURURU) {
                    ++framesRolling;
                    unhurtWhileRolling &= bug->isNoDamageMode();
                }
                holds &= spineHolds(bug);
                return playersLife() < lifeBefore && bug->currentMode == B::AIMODE_TOATTACK;
            },
            60 * 40);
        ASSERT_FALSE(hasEnded(task)) << "the bug was gone after " << modes.size() << " modes";
        EXPECT_THAT(modes, testing::IsSupersetOf({B::AIMODE_GATHER, B::AIMODE_PROVOKE,
                                                  B::AIMODE_TOATTACK, B::AIMODE_ATTACK}));
        EXPECT_EQ(lifeBefore - playersLife(), variety == 0 ? 32 : 37);
        EXPECT_GE(framesRolling, 29);
        EXPECT_TRUE(unhurtWhileRolling);
        EXPECT_TRUE(holds);
        EXPECT_FLOAT_EQ(bug->body.fCollisionR, rolled);
        bug->setTerminate(true);
        stage.runFrames(3);
        EXPECT_EQ(B::s_iAttackNum, 0);
    }

    float spread_ = 0;
};

TEST_F(BugStage, ItCrawlsRollsUpUnhurtSticksToTheScreenAndIsFlungBack) {
    crawlRollAndStick(0);
}

TEST_F(BugStage, TheWhiteOneRollsIntoABiggerBallAndHitsHarder) {
    crawlRollAndStick(B::kVarietyWhite);
}

// The bug has no pose of its own for a hit: a shot that left a rolled ball alive opened it into
// its crawl, and it curled up again for half a second in which no shot could hurt it.
TEST_F(BugStage, ShotAsItRollsAtTheScreenItStaysABallAndOpenToTheNextShot) {
    B* bug = make(0);
    ASSERT_NE(bug, nullptr);
    const TaskHandle task = bug->getTaskID();
    const auto rolled = [&] {
        return bug->getModules().so.getCurrentSequence() == B::Sequence_MANMARU;
    };
    ASSERT_TRUE(stage.runUntil(
        [&] {
            return hasEnded(task) ||
                   (bug->currentMode == B::AIMODE_TOATTACK && rolled() && !bug->isNoDamageMode());
        },
        60 * 40));
    ASSERT_FALSE(hasEnded(task)) << "the bug was gone before it rolled at the screen";
    for (int shot = 0; shot < 3; ++shot) {
        // Flung back from the screen, it is safe for a moment.
        stage.runUntil([&] { return !bug->isNoDamageMode(); }, 60);
        const float life = bug->getLife();
        gEnemyManager_damageEnemy(5, bug->getCenterPos(), 30);
        stage.runFrames(1);
        EXPECT_LT(bug->getLife(), life) << "shot " << shot;
        int frames = 0;
        stage.runUntil(
            [&] {
                ++frames;
                return !rolled();
            },
            10);
        EXPECT_TRUE(rolled()) << "opened " << frames << " frames after shot " << shot;
    }
}

// A hit that leaves a rolled ball alive knocks it away from where it was hit, harder than the
// ball rolls: struck on the side that faces the eye as it comes at the screen, it goes back at
// once, and again when it comes on after the next hit. A hit higher on the ball knocks it down
// into the ground, so the hit is set level with its middle rather than left to a gun's aim.
TEST_F(BugStage, ShotAsItRollsAtTheScreenItIsKnockedAwayFromTheHit) {
    // The most a ball in its jump moves in a frame: its top speed, in half units.
    const float topStep = B::s_fAttackWindMaxV_A * HvzObjModulePhysicsCore::kStep * 2;
    const auto flat = [](_sVector3d v) {
        v.y = 0;
        return v;
    };
    B* bug = make(0);
    ASSERT_NE(bug, nullptr);
    const TaskHandle task = bug->getTaskID();
    for (int hit = 0; hit < 2; ++hit) {
        SCOPED_TRACE(testing::Message() << "hit " << hit);
        float depth = depthOf(bug);
        _sVector3d root = rootOf(bug);
        _sVector3d step;
        int framesComing = 0;
        ASSERT_TRUE(stage.runUntil(
            [&] {
                step = flat(rootOf(bug) - root);
                root = rootOf(bug);
                const bool open =
                    bug->currentMode == B::AIMODE_TOATTACK &&
                    bug->getModules().so.getCurrentSequence() == B::Sequence_MANMARU &&
                    !bug->isNoDamageMode();
                framesComing = open && depthOf(bug) < depth ? framesComing + 1 : 0;
                depth = depthOf(bug);
                return hasEnded(task) || framesComing == 2;
            },
            60 * 40));
        ASSERT_FALSE(hasEnded(task)) << "the bug was gone before it rolled at the screen";
        // Struck on the side that faces the eye, level with the ball's middle.
        const _sVector3d middle = bug->body.position();
        const _sVector3d back =
            flat(middle - gEnemyManager_getViewMatrixInv().translation()).normalized({});
        const _sVector3d struck = middle - back * bug->rolledRadius;
        const float life = bug->getLife();
        bug->getHitShapes()->m_HitResult.pos = struck;
        gEnemyManager_damageEnemy(10, &struck, 2 * bug->rolledRadius);
        stage.runFrames(1);
        ASSERT_FALSE(hasEnded(task));
        ASSERT_LT(bug->getLife(), life) << "the hit did not land";
        ASSERT_GT(bug->getLife(), 0);
        const float before = dot(step, back);
        const float went = dot(flat(rootOf(bug) - root), back);
        // Knocked back by more than its top speed, it goes back at three quarters of it at the
        // least; the push away from the eye that comes with every hit is not half of it.
        EXPECT_GE(went, 0.75f * topStep)
            << "it went back by " << went << " in the frame of the hit, having come on by "
            << before;
    }
}

// Nothing pulls a knocked white ball back at the screen. Knocked wholly out of the picture, beside
// the players on land that runs on for 150 more, it rolled on where no one could see or shoot it
// until it dropped off the land, and a stand waited for it. It is gone within a second; one that
// comes back into the picture in time, or lies at its edge half in view, stays in the fight.
TEST_F(BugStage, TheWhiteOneKnockedOutOfThePictureIsGoneWithinASecond) {
    B* bug = make(B::kVarietyWhite);
    ASSERT_NE(bug, nullptr);
    const TaskHandle task = bug->getTaskID();
    ASSERT_TRUE(stage.runUntil(
        [&] {
            return hasEnded(task) ||
                   (bug->currentMode == B::AIMODE_TOATTACK && bug->isRolled() && bug->modeTime > 1);
        },
        60 * 40));
    ASSERT_FALSE(hasEnded(task)) << "the bug was gone before it rolled at the screen";
    // Any of the ball in the picture.
    const auto inPicture = [&] {
        return EnemyView::isInScreen(bug->body.position(), bug->body.fCollisionR);
    };
    // On the ground at that place in the camera's axes.
    const auto onGround = [&](const _sVector3d& seen) {
        _sVector3d at = gEnemyManager_getViewMatrixInv().transformPoint(seen);
        at.y = bug->rolledRadius;
        return at;
    };
    // Knocked as a shot knocks it, sideways away from the hit, from beside the players.
    const auto knock = [&] {
        bug->body.setPosition(onGround({-150, 0, -30}));
        bug->modeTime = 0;
        bug->previousMode = B::AIMODE_DAMAGE;
        bug->body.vA = {};
        bug->body.vV = gEnemyManager_getViewMatrixInv().transformDirection({-100, 0, -10}) +
                       _sVector3d(0, 50, 0);
    };
    // Lying at the left edge of the picture, its middle out of it and the rest in view.
    _sVector3d edge = {0, 0, -100};
    while (EnemyView::isInScreen(onGround(edge), 0) && edge.x > -150)
        edge.x -= 1;
    edge.x -= 0.5f * bug->rolledRadius;
    ASSERT_FALSE(EnemyView::isInScreen(onGround(edge), 0));
    ASSERT_TRUE(EnemyView::isInScreen(onGround(edge), bug->rolledRadius));
    struct Case {
        const char* name;
        int backInPictureAt; ///< frame after the knock; -1 for never
        bool atTheEdge;
        bool gone;
    };
    for (const Case& c :
         {Case{"comes back", 30, false, false}, Case{"at the edge", -1, true, false},
          Case{"stays out", -1, false, true}}) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(hasEnded(task));
        knock();
        int outFrames = 0;
        for (int frame = 0; frame < 60 && !hasEnded(task); ++frame) {
            if (frame == c.backInPictureAt) {
                // Shot back into the middle of the picture, far off, and out again.
                bug->body.setPosition(onGround({0, 0, -250}));
                stage.runFrames(1);
                ASSERT_FALSE(hasEnded(task));
                EXPECT_TRUE(inPicture());
                knock();
            }
            if (c.atTheEdge) {
                bug->body.setPosition(onGround(edge));
                bug->body.vV = {};
            }
            stage.runFrames(1);
            if (!hasEnded(task))
                outFrames += !inPicture();
        }
        EXPECT_EQ(hasEnded(task), c.gone) << "out of the picture for " << outFrames << " frames";
        if (c.backInPictureAt >= 0) {
            EXPECT_GE(outFrames, 58) << "it did not stay out of the picture";
        }
        if (c.atTheEdge) {
            EXPECT_EQ(outFrames, 0) << "it left the picture";
        }
    }
}

// Nor does anything steer a white ball that was never knocked once it has set off. Pushed aside by
// the other as it curled up, it rolled out of the picture beside the players, and either came to
// rest in the rock there or rolled on until it dropped off the land far off, while a stand waited
// for it. Out of the picture for three quarters of a second, it sets off at the players again and
// is back in the picture within two and a half seconds.
TEST_F(BugStage, TheWhiteOneRolledOutOfThePictureUnknockedComesBackIntoIt) {
    B* bug = make(B::kVarietyWhite);
    ASSERT_NE(bug, nullptr);
    const TaskHandle task = bug->getTaskID();
    // Where the drawn ball's middle is, in the picture.
    const auto inPicture = [&] { return EnemyView::isInScreen(rootOf(bug), 0); };
    struct Case {
        const char* name;
        float sideways; ///< Its speed away from the picture, in the camera's axes.
    };
    for (const Case& c : {Case{"at rest beside the players", 0}, Case{"rolling away", -60}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(stage.runUntil(
            [&] {
                return hasEnded(task) || (bug->currentMode == B::AIMODE_TOATTACK &&
                                          bug->isRolled() && bug->modeTime > 1);
            },
            60 * 40));
        ASSERT_FALSE(hasEnded(task)) << "the bug was gone before it rolled at the screen";
        // Set off from gathering, never knocked, on the ground beside the players with 150 of
        // land left to the side.
        const _sMatrix34& eye = gEnemyManager_getViewMatrixInv();
        _sVector3d at = eye.transformPoint({-150, 0, -30});
        at.y = bug->rolledRadius;
        bug->body.setPosition(at);
        bug->previousMode = B::AIMODE_PROVOKE;
        bug->body.vA = {};
        bug->body.vV = eye.transformDirection({c.sideways, 0, 0});
        stage.runFrames(1);
        ASSERT_FALSE(inPicture());
        int frames = 1;
        stage.runUntil(
            [&] {
                ++frames;
                return hasEnded(task) || inPicture();
            },
            4 * 60);
        ASSERT_FALSE(hasEnded(task)) << "it was gone " << frames << " frames later, unseen";
        EXPECT_TRUE(inPicture()) << "it was still out of the picture " << frames << " frames later";
        EXPECT_LE(frames, 150) << "it came back into the picture only " << frames
                               << " frames later";
    }
}

TEST_F(BugStage, KilledItFallsIntoEightPiecesAndItsAntennaeFollowItOut) {
    const int32_t antennaeBefore = TObjChain::s_iCount;
    B* bug = make(0);
    EXPECT_EQ(TObjChain::s_iCount, antennaeBefore + 2);
    stage.runFrames(20);
    const TaskHandle task = bug->getTaskID();
    const int32_t piecesBefore = TObjSphere::s_iCountTotal;
    gEnemyManager_damageEnemy(100, bug->getCenterPos(), 30);
    ASSERT_TRUE(stage.runUntil([&] { return hasEnded(task); }, 10));
    EXPECT_EQ(TObjSphere::s_iCountTotal - piecesBefore, 8);
    EXPECT_TRUE(stage.runUntil([&] { return TObjChain::s_iCount == antennaeBefore; }, 600));
}

TEST_F(BugStage, TheFirstOfALoneEnteringBatchLeapsInAndTheRestGather) {
    enemyKindEntry(kEnemyDango).spawn({.kind = kEnemyDango, .count = 3, .variety = 1});
    std::vector<B*> bugs;
    for (B* bug = B::last(); bug; bug = bug->older())
        bugs.insert(bugs.begin(), bug);
    ASSERT_EQ(bugs.size(), 3u);
    EXPECT_EQ(bugs[0]->requestedMode, B::AIMODE_ENTRY);
    EXPECT_EQ(bugs[1]->requestedMode, B::AIMODE_GATHER);
    EXPECT_EQ(bugs[2]->requestedMode, B::AIMODE_GATHER);
}

} // namespace
