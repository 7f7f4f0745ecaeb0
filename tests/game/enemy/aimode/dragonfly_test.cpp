/*
 * Plays one to three dragonflies on a stage with a single hover point and checks their modes, the
 * list that links the class, the shared attack slots, damage, death and escape. A requested mode
 * becomes the current one only as frames run, so the exact frame counts are part of what is
 * tested. The variety to make is a static that make() writes before it spawns, and the fixture
 * puts it back to 0 around each test. Where a fly may end during a test, its task handle is kept
 * and asked first, because the pointer must not be read after the end.
 */
#include "engine/math/angle.h"
#include "engine/render/scene/model.h"
#include "engine/render/scene/tree.h"
#include "game/enemy/aimode/enemy_dragonfly.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/player.h"
#include "tests/game/enemy/enemy_stage.h"

#include <gmock/gmock.h>

namespace {

using test::EnemyStage;
using testing::ElementsAre;
using D = TEnemyDragonfly;

class DragonflyStage : public EnemyStage {
protected:
    static constexpr _sVector3d kHoverPoint{20, 30, -120};

    void SetUp() override {
        D::s_eVarietyCreate = 0;
        // The varieties that hover look for a point of this name. On a stage without one, no such
        // fly is made and the spawn gives null, as the test on the plain EnemyStage shows.
        test::SmallStage::Area glade = stage.addArea("glade");
        glade.set.point("nrm__tnb", _sMatrix34::fromTranslation(kHoverPoint));
        EnemyStage::SetUp();
    }

    void TearDown() override { D::s_eVarietyCreate = 0; }

    static D* make(int32_t variety = 0) {
        D::s_eVarietyCreate = variety;
        return static_cast<D*>(spawnEnemy({.kind = kEnemyDragonfly, .offset = {0, 0, -100}}, 0));
    }

    // Damage is dealt at a place and not to a member, so the centre is read at the moment of the
    // shot.
    static void shoot(const D* fly, float damage) {
        gEnemyManager_damageEnemy(damage, fly->getCenterPos(), 1);
    }

    // Both lives are summed, so a bite counts whichever player it lands on.
    static float playersLife() { return g_pPlayer1->getLife() + g_pPlayer2->getLife(); }
};

TEST_F(DragonflyStage, ItFliesInHoversDartsBitesOnceAndFliesOff) {
    D* fly = make();
    ASSERT_NE(fly, nullptr);
    const TaskHandle task = fly->getTaskID();
    const float lifeBefore = playersLife();
    std::vector<int32_t> modes;
    bool keptItsScreenPlace = true;
    std::optional<_sVector3d> screenAtBite;
    stage.runUntil(
        [&] {
            // Asked before anything is read through `fly`, which is no longer valid once the task
            // has ended.
            if (hasEnded(task))
                return true;
            // Mode 0 is skipped and repeats are dropped, so a hundred frames of waiting leave one
            // AIMODE_WAIT and the list shows the order of the changes.
            if (fly->currentMode != 0 && (modes.empty() || modes.back() != fly->currentMode))
                modes.push_back(fly->currentMode);
            // The first frame of the attack sets the reference, and later ones must project to
            // within 1 of it. The fly moves through the world with the view, so its world position
            // would be no use here.
            if (fly->currentMode == D::AIMODE_ATTACK) {
                const _sVector3d screen = EnemyView::project(fly->body.position());
                if (screenAtBite)
                    keptItsScreenPlace &= distance(screen, *screenAtBite) < 1;
                else
                    screenAtBite = screen;
            }
            return false;
        },
        60 * 40);
    EXPECT_TRUE(hasEnded(task));
    EXPECT_THAT(modes, ElementsAre(D::AIMODE_FRAMEIN, D::AIMODE_WAIT, D::AIMODE_TOATTACK,
                                   D::AIMODE_ATTACK, D::AIMODE_ESCAPE));
    // The exact figure is what proves a single bite: a second one would take more.
    EXPECT_EQ(lifeBefore - playersLife(), 22);
    EXPECT_TRUE(keptItsScreenPlace);
    EXPECT_EQ(D::s_iAttackNum, 0);
}

TEST_F(DragonflyStage, TheClassGroupLinksMembersAndTheGroupCallsSpareTheDying) {
    D* a = make();
    D* b = make();
    D* c = make();
    stage.runFrames(1);
    EXPECT_EQ(D::last(), c);
    EXPECT_EQ(b->older(), a);
    EXPECT_EQ(b->newer(), c);
    // Positions count from 1 at the oldest member, and they close up when one leaves: c moves from
    // 3 to 2 once b is gone.
    EXPECT_EQ(c->listPosition, 3);

    shoot(b, 100);
    stage.runFrames(2);
    ASSERT_EQ(b->requestedMode, D::AIMODE_DEATH);
    // The group call writes the mode to a and c and marks it as set from outside. Without the
    // exception for b, a dying fly would be called back from its death.
    D::sSetAllAIMODE(D::AIMODE_ESCAPE);
    for (D* member : {a, c}) {
        EXPECT_EQ(member->requestedMode, D::AIMODE_ESCAPE);
        EXPECT_TRUE(member->externalSet);
    }
    EXPECT_EQ(b->requestedMode, D::AIMODE_DEATH);
    // The dying b does not count against the answer, but one living member in another mode is
    // enough to turn it false, as c shows next.
    EXPECT_TRUE(a->getAIModeGroup(kAnyEnemyGroup, D::AIMODE_ESCAPE));
    c->requestMode(D::AIMODE_WAIT);
    EXPECT_FALSE(a->getAIModeGroup(kAnyEnemyGroup, D::AIMODE_ESCAPE));

    // The member in the middle leaves its neighbours joined.
    b->setTerminate(true);
    stage.runFrames(2);
    EXPECT_EQ(a->newer(), c);
    EXPECT_EQ(c->older(), a);
    EXPECT_EQ(c->listPosition, 2);
    c->setTerminate(true);
    stage.runFrames(2);
    EXPECT_EQ(D::last(), a);
    EXPECT_EQ(a->newer(), nullptr);
}

TEST_F(DragonflyStage, SlotHoldersShareTheWaitAndTheLastToGoFreesTheSlots) {
    D* a = make();
    D* b = make();
    stage.runFrames(1);
    for (D* member : {a, b}) {
        member->requestMode(D::AIMODE_TOATTACK);
    }
    stage.runFrames(1);
    ASSERT_EQ(D::s_iAttackNum, 2);
    const float wait = D::s_fAttackWaitTimer;
    stage.runFrames(1);
    // Two members hold slots, yet the timer drops by one frame's time and not two: the wait
    // belongs to the class and is counted down once a frame.
    EXPECT_FLOAT_EQ(wait - D::s_fAttackWaitTimer, 1.0f / 60);

    // Out of the attack modes, a holder gives its slot back; the wait then stands still.
    a->requestMode(D::AIMODE_ESCAPE);
    stage.runFrames(1);
    EXPECT_EQ(D::s_iAttackNum, 1);
    EXPECT_FALSE(a->holdsAttackSlot);
    b->requestMode(D::AIMODE_ESCAPE);
    stage.runFrames(1);
    EXPECT_EQ(D::s_iAttackNum, 0);
    const float stuck = D::s_fAttackWaitTimer;
    stage.runFrames(3);
    EXPECT_EQ(D::s_fAttackWaitTimer, stuck);

    b->requestMode(D::AIMODE_TOATTACK);
    stage.runFrames(1);
    ASSERT_TRUE(b->holdsAttackSlot);
    // Ending differs from leaving the attack modes. There the timer kept its value with no holder
    // left; here the last member to go also sets it to 0, so the next wave starts without an old
    // wait.
    b->setTerminate(true);
    a->setTerminate(true);
    stage.runFrames(2);
    EXPECT_EQ(D::s_iAttackNum, 0);
    EXPECT_EQ(D::s_fAttackWaitTimer, 0);
    EXPECT_EQ(D::last(), nullptr);
}

TEST_F(DragonflyStage, AHitKnocksItBackForTwoFramesAndTheInterruptedModeStartsAgain) {
    D* fly = make();
    ASSERT_TRUE(stage.runUntil([&] { return fly->currentMode == D::AIMODE_TOATTACK; }, 600));
    ASSERT_TRUE(fly->holdsAttackSlot);
    shoot(fly, 5);
    ASSERT_TRUE(stage.runUntil([&] { return fly->currentMode == D::AIMODE_DAMAGE; }, 2));
    EXPECT_EQ(D::s_iAttackNum, 0); // Damage is not an attack mode
    stage.runFrames(1);
    EXPECT_EQ(fly->currentMode, D::AIMODE_DAMAGE);
    stage.runFrames(1);
    EXPECT_EQ(fly->currentMode, D::AIMODE_TOATTACK);
    // The mode is entered anew rather than resumed. The slot lost to the knock is taken again,
    // which also sets the wait back to its full time.
    EXPECT_TRUE(fly->justChanged);
    EXPECT_EQ(D::s_iAttackNum, 1);
    EXPECT_EQ(D::s_fAttackWaitTimer, D::s_fAttackWaitTime);
}

TEST_F(DragonflyStage, ShotDeadItFadesAndEndsSixtyFramesLater) {
    D* fly = make();
    stage.runFrames(30);
    const TaskHandle task = fly->getTaskID();
    shoot(fly, 100);
    int frames = 0;
    int32_t framesDead = 0;
    while (!hasEnded(task) && frames < 200) {
        stage.runFrames(1);
        ++frames;
        if (hasEnded(task))
            break;
        framesDead = fly->getModules().life.getFramesDead();
        EXPECT_EQ(fly->requestedMode, D::AIMODE_DEATH);
        // Transparency falls in a straight line with the frames since death, for example to 0.5 at
        // frame 30, and must match to within 1/255.
        fly->getModules().so.getTree(0)->forEachModel([&](const _sModel& model) {
            EXPECT_NEAR(model.getTransparency(), 1 - float(framesDead) / 60, 1.0f / 255);
        });
    }
    // The frame of the shot, then the sixty of the delay, the last of which fades it out.
    EXPECT_EQ(frames, 61);
    // The last reading is taken after frame 60 and gives 59. Frame 61 ends the task and leaves the
    // loop before the fly is read again.
    EXPECT_EQ(framesDead, 59);
}

TEST_F(DragonflyStage, AHoverPointVarietyStartsThereAndWaitsInTheWorld) {
    D* fly = make(1);
    ASSERT_NE(fly, nullptr);
    EXPECT_EQ(fly->variety, 1);
    // Checked before a frame has run: this variety is made at its point and goes straight to
    // waiting, with no flight in.
    EXPECT_LT(distance(fly->body.position(), kHoverPoint), 1);
    stage.runFrames(1);
    EXPECT_EQ(fly->currentMode, D::AIMODE_WAIT);
    EXPECT_LT(distance(fly->placement.translation(), kHoverPoint), 2);
}

// A fly that hovers at its point is watched by the automatic camera, and still is as it flies off
// over the players' heads. Its exit goes along with the players, but not round with the view: one
// that lay where the camera looked from moment to moment moved off as the view turned after the
// fly, which circled the players until the escape gave up, and the view went round and round.
TEST_F(DragonflyStage, TheViewFollowsAFlyOffToItsExitAndNoFurther) {
    D* fly = make(1);
    ASSERT_NE(fly, nullptr);
    stage.runFrames(1);
    const TaskHandle task = fly->getTaskID();
    fly->requestMode(D::AIMODE_ESCAPE);
    // The camera's z axis points backwards, so it is negated to get the way it looks. Without a
    // camera the result is a zero vector.
    const auto look = [] {
        const acpCamera* camera = currentCamera();
        return camera ? -camera->getWorldMatrix().axisZ().horizontal() : _sVector3d{};
    };
    _sVector3d lookBefore = look();
    float turned = 0;
    int frames = 0;
    stage.runUntil(
        [&] {
            const _sVector3d now = look();
            // A zero or nearly upright view has no horizontal direction to measure an angle from,
            // so such frames add nothing.
            if (now.length() > 0.1f && lookBefore.length() > 0.1f) {
                // Summed frame by frame, so a view that goes once round counts as 360 degrees.
                // Comparing only the first and last directions would give 0.
                turned += _sMath::radiansToDegrees(angleBetween(now, lookBefore));
            }
            lookBefore = now;
            ++frames;
            return hasEnded(task);
        },
        11 * 60);
    EXPECT_TRUE(hasEnded(task));
    // Its exit lies 30 to 75 off, well under a second's flight.
    EXPECT_LT(frames, 50) << "frames that the fly took to fly off";
    EXPECT_LT(turned, 45) << "degrees that the view turned after the fly as it flew off";
}

TEST_F(EnemyStage, WithoutAHoverPointNoDragonflyIsMadeAndTheBatchFliesIn) {
    D::s_eVarietyCreate = 1;
    EXPECT_EQ(spawnEnemy({.kind = kEnemyDragonfly, .offset = {0, 0, -100}}, 0), nullptr);
    // A spawn that finds no point also puts the static back to 0, so the flies ordered after it
    // fly in instead of failing one after another.
    EXPECT_EQ(D::s_eVarietyCreate, 0);
    D::s_eVarietyCreate = 5;
    EXPECT_EQ(spawnEnemy({.kind = kEnemyDragonfly, .offset = {0, 0, -100}}, 0), nullptr);
    D::s_eVarietyCreate = 0;
    auto* fly = static_cast<D*>(spawnEnemy({.kind = kEnemyDragonfly, .offset = {0, 0, -100}}, 0));
    ASSERT_NE(fly, nullptr);
    EXPECT_EQ(fly->variety, 0);
}

TEST_F(DragonflyStage, AStageOrderMakesABatchOnlyWhileNoEnemyLivesAndSendsThemAway) {
    const auto order = enemyKindEntry(kEnemyDragonfly).spawn;
    order({.kind = kEnemyDragonfly, .count = 3, .offset = {60, 40, 8}});
    EXPECT_EQ(gEnemyManager_getEnemyNumAlive(kEnemyDragonfly), 3);
    EXPECT_EQ(D::s_vCreateCameraOffsetPos, _sVector3d(60, 40, 8));
    // Three flies are alive, so the order for two more adds none and the count stays at 3, not 5.
    order({.kind = kEnemyDragonfly, .count = 2});
    EXPECT_EQ(gEnemyManager_getEnemyNumAlive(kEnemyDragonfly), 3);

    // A variety of -1 makes nothing; it tells the living members to escape.
    order({.kind = kEnemyDragonfly, .variety = -1});
    for (D* member = D::last(); member; member = member->older()) {
        EXPECT_EQ(member->requestedMode, D::AIMODE_ESCAPE);
    }
    EXPECT_TRUE(stage.runUntil([] { return gEnemyManager_isNoEnemy(); }, 11 * 60));
}

} // namespace
