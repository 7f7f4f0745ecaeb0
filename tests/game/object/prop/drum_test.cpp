/*
 * Runs the props of boss fights as tasks and checks their damage, their markers and what they tell
 * their boss. A test marks a prop's collision with `shoot`, and the next frame turns the mark into
 * damage. Whether the marker shows depends on static switches and on a static gather point, which
 * the tests place near the prop or far from it.
 */
#include "game/object/prop/boss_notice.h"
#include "game/object/prop/drum.h"
#include "game/object/prop/gas_cylinder.h"
#include "game/object/prop/mushroom.h"
#include "tests/game/object/prop/fixtures.h"

namespace {

using namespace test;

/// Counts what its drums tell it.
struct Boss : _acpTask<Boss>, DrumOwner {
    Boss() : _acpTask(kLINK_END) {}
    void noticeDrum(bool timeUp) override { ++(timeUp ? timeUps : blasts); }
    int timeUps = 0;
    int blasts = 0;
};

class BossProps : public testing::Test, protected PropWorld {
protected:
    BossProps() {
        // Statics outlive a test, so they are set again before each one.
        TObjOsoDrumcan::s_bSightOn = true;
        TObjOsoDrumcan::s_bGather = false;
        TObjOsoGasbombe::s_bSightOn = true;
    }

    template <class Tank>
    static void hold(Tank& tank) {
        // Without collision, gravity or speed the tank stays where the gather point and the shots
        // are placed.
        tank.body.setCollisionMode(kCollideNothing);
        tank.body.vGravity = {};
        tank.body.vV = {};
        tank.body.vW = {};
    }
};

TEST_F(BossProps, ADrumCountsShotsOnlyWhileItsMarkerShowsAndTellsItsBossOnce) {
    auto* boss = new Boss;
    TObjOsoDrumcan* drum = new_ObjOsoDrumcan_BossPlant(boss->getTaskId());
    hold(*drum);
    TObjOsoDrumcan::s_vGather = drum->body.position() + _sVector3d(500, 0, 0);
    // Twenty frames are more than a new life's protection lasts, so the missing marker alone
    // accounts for the untouched 300 points.
    frames(20);
    shoot(drum->collision, drum->body.position(), 100);
    frames(1);
    EXPECT_EQ(drum->life.fHP, 300) << "out of the gather radius the marker is off";

    TObjOsoDrumcan::s_vGather = drum->body.position();
    frames(13);
    // Copied while the drum lives: after its end the pointer must not be used, but the handle can
    // still be looked up.
    const TaskHandle id = drum->taskId;
    for (int shot = 0; shot < 3; ++shot) {
        shoot(drum->collision, drum->body.position(), 100);
        frames(1);
    }
    EXPECT_TRUE(drum->life.isDeath());
    frames(3);
    EXPECT_FALSE(_sIdManager::get(id));
    EXPECT_EQ(boss->blasts, 1);
    EXPECT_EQ(boss->timeUps, 0);
}

TEST_F(BossProps, ADrumWhoseTimeRunsOutTellsItsBossEveryFrame) {
    auto* boss = new Boss;
    TObjOsoDrumcan* drum = new_ObjOsoDrumcan_BossPlant(boss->getTaskId());
    hold(*drum);
    TObjOsoDrumcan::s_vGather = drum->body.position();
    drum->setSightTimer(5, 2);
    drum->setSightTimer(5, 2); // The first marker's effects go with it.
    frames(10);
    // Frames 5 to 10 make six notices, one for each frame, and the drum's points stay full.
    EXPECT_EQ(boss->timeUps, 6) << "from the fifth frame on";
    EXPECT_EQ(drum->life.fHP, drum->life.fHPMax);
    drum->finish(); // and then its end, which must not free the marker again
    EXPECT_EQ(drum->pSight, nullptr);
}

TEST_F(BossProps, AGasCylinderShowsItsDamageAndLeaksMoreJets) {
    TObjOsoGasbombe* cylinder = new_ObjOsoGasbombe_BossFrog(kNoTask);
    hold(*cylinder);
    TObjOsoGasbombe::s_vGather = cylinder->body.position();
    frames(13);
    // Counts the handles whose task still exists, so a jet that has ended drops out.
    const auto jets = [&] {
        return std::count_if(cylinder->aLeakID.begin(), cylinder->aLeakID.end(),
                             [](TaskHandle id) { return _sIdManager::get(id) != nullptr; });
    };
    struct Step {
        float damage;
        int32_t model;
        long jets;
    };
    // The damage adds up to 72, 78 and 153, so the model and the jets change once between 72 and
    // 78 and again by 153.
    for (const Step& step : {Step{72, 0, 0}, Step{6, 1, 2}, Step{75, 2, 4}}) {
        shoot(cylinder->collision, cylinder->body.position(), step.damage);
        frames(1);
        EXPECT_EQ(cylinder->iModel, step.model) << cylinder->life.fHP;
        EXPECT_EQ(jets(), step.jets) << cylinder->life.fHP;
    }
    cylinder->setSightTimer(290, 290);
    // The marker's time is given in frames and the life's in seconds: 290 / 60 + 5 = 9.83.
    EXPECT_NEAR(cylinder->lifeTimer, 290.0f / 60 + 5, 1e-5f);
}

TEST_F(BossProps, AMushroomGrowsThenDropsOffWhenShotAndEndsOnce) {
    auto* carrier = new Owner;
    const _sMatrix34 seat = _sMatrix34::fromTranslation({0, 40, 0});
    TObjOsoMushroom* mushroom = new_ObjOsoMushroom(&seat, carrier->getTaskId());
    frames(1);
    EXPECT_EQ(mushroom->fScale, 0);
    frames(10);
    // The first frame adds nothing; after that each adds 1 / 120, so ten give 0.083. With 120 more
    // the sum would pass 1, where the scale stops.
    EXPECT_NEAR(mushroom->fScale, 10.0f / 120, 1e-5f);
    frames(120);
    EXPECT_EQ(mushroom->fScale, 1);

    shoot(mushroom->collision, mushroom->body.position(), 30);
    frames(1);
    EXPECT_EQ(mushroom->attachMode, TObjBase::ATTACHMODE_KEEP);
    EXPECT_NEAR(mushroom->body.vV.length(), 60, 1e-3f);
    EXPECT_EQ(mushroom->lifeTimer, 5);
    carrier->terminate();
    // Three frames are far less than the 5 seconds it has left, so only the loss of its carrier
    // could end it here.
    frames(3);
    EXPECT_TRUE(_sIdManager::get(mushroom->taskId)) << "a fallen mushroom outlives its carrier";
}

} // namespace
