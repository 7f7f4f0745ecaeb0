#include "engine/render/scene/scene_manager.h"
#include "game/core/views.h"
#include "game/player/arms/player_arms.h"
#include "game/player/player.h"
#include "game/player/vehicle.h"
#include "tests/support/small_stage.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace {

using test::SmallStage;

/// Where a part's model stands in the picture that the frame draws, in pixels.
_sVector3d onScreen(const acpUdeAnimMod& part) {
    const _sVector3d origin;
    _sVector3d pixel;
    mainView()->getProject(&pixel, &origin, part.getWorldMatrix());
    return pixel;
}

// A ride that lurches, as the walkers do on a climb, moves its eye by uneven steps from frame to
// frame; the view goes along with it, and so must the arms and the held item.
TEST(ArmsOnARide, TheArmsStayPutInThePictureWhileTheRideLurchesAndTheSlingshotFires) {
    SmallStage stage(kStage3);
    int32_t frame = 0;
    stage.everyFrame = [&frame] {
        // Forward and back, and up and down, by two to five units a frame.
        const float lurch = (frame % 6 < 3 ? 1.0f : -1.0f) * float(2 + frame % 4);
        ++frame;
        g_pVehicle->setOffsetNowPos(_sVector3d{lurch, lurch * 0.5f, -lurch}, 1);
    };
    stage.start(1);
    acpPlayer& player = *playerOf(0);
    ASSERT_TRUE(stage.runUntil([&] { return player.getUdeMotEnd() && player.canShoot(); }, 600));
    player.changeGmode(kGunModeSlingshot, false);
    player.setUdeModeReq(kArmGunSet, 0, 0, 0);
    ASSERT_TRUE(stage.runUntil([&] { return player.getUdeMotEnd() && player.canShoot(); }, 600));
    stage.cabinet.aim(0, 680, 300);
    stage.cabinet.setTrigger(0, true);

    float widestEyeStep = 0;
    float widestJump[kArmPartCount] = {};
    int shots = 0;
    _sVector3d lastEye = g_pVehicle->getEyePos();
    _sVector3d last[kArmPartCount];
    for (int i = 0; i < 180; ++i) {
        ASSERT_TRUE(stage.runFrames(1));
        shots += player.arms().getMode() == kArmSlingshotShot &&
                 player.arms().part(kHeldItem).getMotion() == arm_motion::kToolAction.item;
        widestEyeStep = std::max(widestEyeStep, (g_pVehicle->getEyePos() - lastEye).length());
        lastEye = g_pVehicle->getEyePos();
        for (ArmPart part : {kLeftArm, kRightArm, kHeldItem}) {
            ASSERT_NE(player.arms().part(part).getWorldMatrix(), nullptr);
            const _sVector3d now = onScreen(player.arms().part(part));
            if (i > 0) {
                const _sVector3d step = now - last[part];
                widestJump[part] = std::max(widestJump[part], std::hypot(step.x, step.y));
            }
            last[part] = now;
        }
    }
    stage.cabinet.setTrigger(0, false);

    EXPECT_GT(widestEyeStep, 3) << "the ride did not lurch";
    EXPECT_GT(shots, 0) << "the slingshot did not fire";
    for (ArmPart part : {kLeftArm, kRightArm, kHeldItem}) {
        SCOPED_TRACE(part);
        // The arms sway as the sight moves and the band is drawn, a few pixels a frame at most.
        EXPECT_LT(widestJump[part], 12);
    }
}

} // namespace
