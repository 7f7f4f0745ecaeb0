#include "engine/render/scene/scene_manager.h"
#include "game/core/views.h"
#include "game/player/arms/player_arms.h"
#include "game/player/camera/game_camera.h"
#include "game/player/player.h"
#include "game/player/vehicle.h"
#include "tests/support/small_stage.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace {

using test::SmallStage;

constexpr ArmPart kDrawnParts[] = {kLeftArm, kRightArm, kHeldItem};

/// Where a part's model stands in the picture that the frame draws, in pixels.
_sVector3d onScreen(const acpUdeAnimMod& part) {
    const _sVector3d origin;
    _sVector3d pixel;
    mainView()->getProject(&pixel, &origin, part.getWorldMatrix());
    return pixel;
}

class ArmsOnARide : public ::testing::Test {
protected:
    /// One player in play on the valley's stage, the arms up and the slingshot in hand.
    void SetUp() override {
        stage.start(1);
        ASSERT_TRUE(
            stage.runUntil([&] { return player().getUdeMotEnd() && player().canShoot(); }, 600));
        player().changeGmode(kGunModeSlingshot, false);
        player().setUdeModeReq(kArmGunSet, 0, 0, 0);
        ASSERT_TRUE(
            stage.runUntil([&] { return player().getUdeMotEnd() && player().canShoot(); }, 600));
        stage.cabinet.aim(0, 680, 300);
    }

    acpPlayer& player() { return *playerOf(0); }

    /// Runs the frames and gives each part's widest step on screen from one frame to the next.
    void measure(int frames) {
        _sVector3d last[kArmPartCount];
        for (int i = 0; i < frames; ++i) {
            ASSERT_TRUE(stage.runFrames(1));
            afterFrame();
            for (ArmPart part : kDrawnParts) {
                ASSERT_NE(player().arms().part(part).getWorldMatrix(), nullptr);
                const _sVector3d now = onScreen(player().arms().part(part));
                if (i > 0) {
                    const _sVector3d step = now - last[part];
                    widestJump[part] = std::max(widestJump[part], std::hypot(step.x, step.y));
                }
                last[part] = now;
            }
        }
    }

    virtual void afterFrame() {}

    SmallStage stage{kStage3};
    float widestJump[kArmPartCount] = {};
};

// The arms sway as the sight moves and the band is drawn, a few pixels a frame at most.
constexpr float kWidestSway = 12;

// A ride that lurches, as the walkers do on a climb, moves its eye by uneven steps from frame to
// frame; the view goes along with it, and so must the arms and the held item.
class ArmsOnALurchingRide : public ArmsOnARide {
protected:
    void SetUp() override {
        stage.everyFrame = [this] {
            // Forward and back, and up and down, by two to five units a frame.
            const float lurch = (frame_ % 6 < 3 ? 1.0f : -1.0f) * float(2 + frame_ % 4);
            ++frame_;
            g_pVehicle->setOffsetNowPos(_sVector3d{lurch, lurch * 0.5f, -lurch}, 1);
        };
        ArmsOnARide::SetUp();
        lastEye_ = g_pVehicle->getEyePos();
    }

    void afterFrame() override {
        shots += player().arms().getMode() == kArmSlingshotShot &&
                 player().arms().part(kHeldItem).getMotion() == arm_motion::kToolAction.item;
        widestEyeStep = std::max(widestEyeStep, (g_pVehicle->getEyePos() - lastEye_).length());
        lastEye_ = g_pVehicle->getEyePos();
    }

    float widestEyeStep = 0;
    int shots = 0;

private:
    int32_t frame_ = 0;
    _sVector3d lastEye_;
};

TEST_F(ArmsOnALurchingRide, TheArmsStayPutInThePictureWhileTheSlingshotFires) {
    stage.cabinet.setTrigger(0, true);
    measure(180);
    stage.cabinet.setTrigger(0, false);

    EXPECT_GT(widestEyeStep, 3) << "the ride did not lurch";
    EXPECT_GT(shots, 0) << "the slingshot did not fire";
    for (ArmPart part : kDrawnParts) {
        SCOPED_TRACE(part);
        EXPECT_LT(widestJump[part], kWidestSway);
    }
}

// A jolt moves the view and not the ride, so the arms, which ride with the players, shake in the
// picture as the world does.
TEST_F(ArmsOnARide, AJoltOfTheViewShakesTheArmsInThePicture) {
    measure(30);
    for (ArmPart part : kDrawnParts) {
        SCOPED_TRACE(part);
        EXPECT_LT(widestJump[part], kWidestSway) << "the arms sway without a jolt";
        widestJump[part] = 0;
    }
    set_CameraGameShake(30, {2, 2, 0});
    measure(30);
    for (ArmPart part : kDrawnParts) {
        SCOPED_TRACE(part);
        EXPECT_GT(widestJump[part], 2 * kWidestSway);
    }
}

} // namespace
