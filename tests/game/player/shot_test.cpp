/*
 * Fires the players' guns and swings the oar at a ball placed on the line of sight, and checks
 * when hits land, whom they credit and what a combo pays. The fixture starts a two-player stage,
 * then sets the ball with alongRay, which needs the game camera in place. From then on the stage's
 * frame hook steps the ball, so each runFrames or runUntil also gathers hits. The tests read those
 * hits or the player's combo count and points.
 */
#include "game/collision/collision_type.h"
#include "game/collision/no_model_module.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/player.h"
#include "game/player/shots/oar_shot.h"
#include "tests/support/small_stage.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

using test::SmallStage;

/// A ball that counts the shots that hit it into their shooter's combo, as a prop does.
struct Target {
    struct Hit {
        int frame;
        int32_t side;
    };

    // The module is given the address of this object's own matrix, so a Target has to stay where
    // it was built; the fixture constructs it in place with emplace.
    explicit Target(const _sVector3d& position) : matrix(_sMatrix34::fromTranslation(position)) {
        module.init({.m_fRadius = 6, .m_iColliType = colli::kItem});
        module.setMatrixPtr(&matrix, 0);
    }

    /// Once a frame, before the shots move.
    void step(int frame) {
        // Read before calc, so a hit made by the shots of one frame is logged under the number of
        // the next step. The lag is the same for both sides and drops out of the differences
        // between frames.
        if (module.m_bHit) {
            hits.push_back({frame, module.m_iHitPlayer});
            HitComboOso(&module);
        }
        module.calc();
    }

    _sMatrix34 matrix;
    HVZCollisionNoModelModule module;
    std::vector<Hit> hits;
};

/// The world point `distance` from the eye along the ray through a pixel of the window.
_sVector3d alongRay(float x, float y, float distance) {
    const acpCameraGame& camera = *gameCamera();
    // The window's centre is (680, 384) and its y grows downward, hence the flip: pixel (560, 300)
    // gives x = -120 and y = 84. The z is the depth in pixels at which half the height, 384, fills
    // half the field of view.
    const _sVector3d ray(x - 680, 384 - y, -384 / std::tan(camera.getFov() / 2));
    return camera.vEye + camera.getBaseRotation().transformDirection(ray.normalized()) * distance;
}

class Shots : public ::testing::Test {
protected:
    void SetUp() override {
        stage.start(2);
        stage.runFrames(30); // until the guns are up
        target.emplace(alongRay(kSight.x, kSight.y, 150));
        stage.everyFrame = [this] { target->step(frame++); };
    }

    static constexpr _sVector2d kSight{560, 300};
    SmallStage stage;
    std::optional<Target> target;
    int frame = 0;
};

TEST_F(Shots, HeldTriggersHitEveryFiveFramesTheRightPlayerAFrameLater) {
    for (const int32_t side : {0, 1}) {
        stage.cabinet.aim(side, kSight.x, kSight.y);
    }
    stage.runFrames(1);
    for (const acpPlayer* player : {g_pPlayer1, g_pPlayer2}) {
        EXPECT_NEAR(player->getSightPos().x, kSight.x, 1);
        EXPECT_NEAR(player->getSightPos().y, kSight.y, 1);
    }
    stage.cabinet.setTrigger(0, true);
    stage.cabinet.setTrigger(1, true);
    stage.runFrames(60);
    std::vector<int> frames[2];
    for (const Target::Hit& hit : target->hits) {
        frames[hit.side & 1].push_back(hit.frame);
    }
    ASSERT_GE(frames[0].size(), 10u);
    ASSERT_GE(frames[1].size(), 10u);
    // Ten hits a side are asserted first, so that these loops cannot pass on empty lists.
    for (size_t i = 1; i < frames[0].size(); ++i) {
        EXPECT_EQ(frames[0][i] - frames[0][i - 1], 5);
    }
    for (size_t i = 0; i < std::min(frames[0].size(), frames[1].size()); ++i) {
        EXPECT_EQ(frames[1][i] - frames[0][i], 1);
    }
}

TEST_F(Shots, TheNinetyNinthHitPaysFiveHundredAndTheNinthMissEndsACombo) {
    acpPlayer& player = *g_pPlayer1;
    stage.cabinet.aim(0, kSight.x, kSight.y);
    stage.cabinet.setTrigger(0, true);
    ASSERT_TRUE(stage.runUntil([&] { return player.getComboCount() == 98; }, 600));
    EXPECT_EQ(player.stagePoints, 0);
    // The 99th hit closes the combo itself: the count goes from 98 back to 0 with no miss.
    ASSERT_TRUE(stage.runUntil([&] { return player.getComboCount() != 98; }, 10));
    EXPECT_EQ(player.getComboCount(), 0);
    EXPECT_EQ(player.stagePoints, 500);

    ASSERT_TRUE(stage.runUntil([&] { return player.getComboCount() == 12; }, 100));
    stage.cabinet.setTrigger(0, false);
    stage.cabinet.aim(0, 1300, 50); // at the sky
    stage.runFrames(70);            // until no shot flies
    _sVector3d away;
    const auto isShotInFlight = [&] {
        return acpPlayer::getDistToNearestBullet({}, away) != acpPlayer::kNoBulletDistance;
    };
    ASSERT_FALSE(isShotInFlight());
    stage.cabinet.setTrigger(0, true);
    ASSERT_TRUE(stage.runUntil(isShotInFlight, 6));
    // The first miss has left; the ninth leaves 40 frames later.
    stage.runFrames(39);
    EXPECT_EQ(player.getComboCount(), 12);
    // Shots leave five frames apart, so the ninth follows the first by 8 * 5 = 40 frames.
    stage.runFrames(1);
    EXPECT_EQ(player.getComboCount(), 0);
    // The 500 from before, and 10 for the ended combo of 12.
    EXPECT_EQ(player.stagePoints, 510);
}

TEST_F(Shots, AgainstABossTheOarThrustsFurtherAlongTheSightThanItsBlowReaches) {
    struct Case {
        float distance;
        bool boss;
        bool hits;
    };
    // The player's two swings: the blow that sweeps down before it, and the boss form's thrust.
    const auto swing = [](bool boss) {
        if (boss) {
            new tskPlayerShotOar(4, 10, 0, 0, 0, 10, kSide1P, true);
        } else {
            new tskPlayerShotOar(4, 10, 10, 8, 13, 2.5f, kSide1P, false);
        }
    };
    stage.cabinet.aim(kSide1P, kSight.x, kSight.y);
    stage.runFrames(1);
    for (const Case& c : {Case{30, false, true}, Case{60, false, false}, Case{30, true, true},
                          Case{60, true, true}, Case{100, true, true}, Case{140, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.distance << (c.boss ? " against a boss" : ""));
        // A fresh ball for each case starts with no hits, so the count below belongs to this swing
        // alone.
        target.emplace(alongRay(kSight.x, kSight.y, c.distance));
        swing(c.boss);
        stage.runFrames(20);
        ASSERT_EQ(target->hits.size(), c.hits ? 1u : 0u);
        if (c.hits) {
            EXPECT_EQ(target->hits[0].side, kSide1P);
        }
    }
}

} // namespace
