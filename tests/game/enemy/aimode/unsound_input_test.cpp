/*
 * Feeds a bug, a dragonfly and a steering helper input at the edge of what they can use: spines
 * too long, too short or absent, a slot count cleared while a slot is held, and a camera without a
 * depth range. The bug fixture builds its own models, and the other two tests run on the plain
 * enemy stage. The checks ask for bounded sizes, finite positions and values left as they were.
 */
#include "content/kit/scene_builder.h"
#include "game/enemy/aimode/enemy_dango.h"
#include "game/enemy/aimode/enemy_dragonfly.h"
#include "game/enemy/enemy_view.h"
#include "game/player/camera/camera.h"
#include "tests/game/enemy/enemy_stage.h"

namespace {

using B = TEnemyDango;
using D = TEnemyDragonfly;

class ModeEnemyStage : public test::EnemyStage {};

/// Bugs of made-up models: a spine longer than the soft body holds, and a spine of one joint.
class OddBugStage : public test::EnemyStage {
protected:
    static constexpr int kLongSpine = 40;

    void SetUp() override {
        // The model files are added before the base class starts the stage.
        addSpine("long_spine_bug", kLongSpine);
        addSpine("stub_spine_bug", 1);
        EnemyStage::SetUp();
    }

    /// A skeleton whose spine hangs as a line of `joints` joints from the root.
    void addSpine(const std::string& name, int joints) {
        kit::SceneBuilder scene(name);
        std::vector<kit::Bone> bones{{"root"}};
        const _sMatrix34 back = _sMatrix34::fromTranslation({0, 0, -1});
        // Joint `i` is bone `i + 1` and has bone `i` as its parent, so three joints have the
        // parents 0, 1 and 2 and form one chain. Only the first bears the name by which the spine
        // is looked up.
        for (int i = 0; i < joints; ++i)
            bones.push_back(
                {i == 0 ? B::kSpineJoint : "i_spine_link" + std::to_string(i), i, back});
        scene.addSkeleton(name, bones);
        stage.files.add(content::Bank::Common, "enemy/odd/" + name + ".zfo", scene.bytes());
    }

    /// Lets a bug made from `model` crawl for a while; answers it, or null once it has ended.
    B* crawlFor(const char* model, const char* spineJoint, int frames) {
        auto* bug = new B(model, placeAt({0, 0, -60}), nullptr, spineJoint);
        bug->placeBody(placeAt({0, 0, -60}));
        bug->requestMode(B::AIMODE_GATHER);
        const TaskHandle task = bug->getTaskID();
        for (int frame = 0; frame < frames && !hasEnded(task); ++frame) {
            stage.runFrames(1);
            // The task is checked again after the frame, so a bug that ended in it is not read.
            // `finite` can only turn false here; the test sets it back for each row.
            finite &= hasEnded(task) || std::isfinite(bug->body.position().length());
        }
        return hasEnded(task) ? nullptr : bug;
    }

    bool finite = true;
};

TEST_F(OddBugStage, ASpineLongerThanTheSoftBodyStopsAtItsLimitAndAMissingOneLeavesNone) {
    struct Row {
        const char* model;
        const char* joint;
        int32_t masses;
    };
    // 40 joints are cut to 32 masses, one joint gives one mass, and a missing joint or model file
    // gives none.
    for (const Row& row : {Row{"long_spine_bug.zfo", B::kSpineJoint, 32},
                           Row{"stub_spine_bug.zfo", B::kSpineJoint, 1},
                           Row{"long_spine_bug.zfo", "no_such_joint", 0},
                           Row{"no_such_bug.zfo", B::kSpineJoint, 0}}) {
        finite = true;
        B* bug = crawlFor(row.model, row.joint, 30);
        ASSERT_NE(bug, nullptr) << row.model << " " << row.joint;
        EXPECT_EQ(bug->spine.getMassNum(), row.masses) << row.model << " " << row.joint;
        // Springs join neighbouring masses, so there is one fewer: 31 for 32 and 0 for 1. The
        // `max` keeps a spine without masses at 0 instead of -1.
        EXPECT_EQ(int32_t(bug->spine.pSpring.size()), std::max(0, row.masses - 1)) << row.model;
        EXPECT_TRUE(finite) << row.model << " " << row.joint;
        bug->setTerminate(true);
        stage.runFrames(2);
    }
}

TEST_F(ModeEnemyStage, AHolderCountsTheWaitDownOnlyWhileTheSlotCountIsAboveZero) {
    D::s_eVarietyCreate = 0;
    auto* fly = static_cast<D*>(spawnEnemy({.kind = kEnemyDragonfly, .offset = {0, 0, -100}}, 0));
    ASSERT_NE(fly, nullptr);
    stage.runFrames(1);
    fly->requestMode(D::AIMODE_TOATTACK);
    stage.runFrames(1);
    ASSERT_TRUE(fly->holdsAttackSlot);
    // A count cleared under a holder, as a new wave's reset does, leaves the wait alone.
    D::s_iAttackNum = 0;
    D::s_fAttackWaitTimer = 0.3f;
    stage.runFrames(1);
    EXPECT_EQ(D::s_fAttackWaitTimer, 0.3f);
    // Besides letting the wait run again, by 1/60 for the frame, this restores the count that the
    // holder gives back as it ends, which brings it to 0.
    D::s_iAttackNum = 1;
    stage.runFrames(1);
    EXPECT_FLOAT_EQ(D::s_fAttackWaitTimer, 0.3f - 1.0f / 60);
    fly->setTerminate(true);
    stage.runFrames(2);
    EXPECT_EQ(D::s_iAttackNum, 0);
}

TEST_F(ModeEnemyStage, ACameraWithoutADepthRangeLeavesTheSteeringToTheMiddleOut) {
    acpCamera* camera = gEnemyManager_getCam();
    ASSERT_NE(camera, nullptr);
    HvzObjModulePhysicsCore body;
    body.init();
    *body.getmPosW() = placeAt({30, 10, -80});
    goScreenCenter(body, 15);
    EXPECT_GT(body.vV.length(), 14.9f) << "a camera with depth steers";

    const float far = camera->fFar;
    camera->fFar = camera->fNear;
    // Cleared so that a speed of exactly zero proves the call added nothing.
    body.vV = {};
    goScreenCenter(body, 15);
    camera->fFar = far;
    EXPECT_EQ(body.vV, _sVector3d::zero);
}

} // namespace
