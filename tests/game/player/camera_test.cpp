#include "content/kit/modelling.h"
#include "engine/render/scene/scene_manager.h"
#include "game/core/views.h"
#include "game/object/anim_object.h"
#include "game/player/camera/auto_camera.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/camera/looping_camera.h"
#include "game/player/camera/spline_camera.h"
#include "game/player/vehicle.h"
#include "tests/support/small_stage.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

namespace {

using test::SmallStage;

constexpr float kWidth = 1360;
constexpr float kHeight = 768;

/// Where a point appears, by the textbook's look-at and perspective matrices, worked in double.
_sVector3d textbookProjection(const acpCamera& camera, const _sVector3d& point, double fovY) {
    const auto sub = [](const _sVector3d& a, const _sVector3d& b) {
        return std::array<double, 3>{double(a.x) - b.x, double(a.y) - b.y, double(a.z) - b.z};
    };
    const auto normalise = [](std::array<double, 3> v) {
        const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        return std::array<double, 3>{v[0] / length, v[1] / length, v[2] / length};
    };
    const auto cross = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
        return std::array<double, 3>{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                                     a[0] * b[1] - a[1] * b[0]};
    };
    const auto dot = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
        return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    };
    const auto f = normalise(sub(camera.vTarget, camera.vEye));
    const auto s = normalise(cross(f, {camera.vUp.x, camera.vUp.y, camera.vUp.z}));
    const auto u = cross(s, f);
    const auto d = sub(point, camera.vEye);
    const double x = dot(s, d), y = dot(u, d), z = -dot(f, d);
    const double focal = 1 / std::tan(fovY / 2);
    const double aspect = double(kWidth) / kHeight;
    const double w = -z;
    // Into the 2D layer, which rounds its width to 1359.
    const _sViewport& viewport = viewOfSlot(kView2D)->getViewport();
    const double halfWidth = viewport.width / 2.0, halfHeight = viewport.height / 2.0;
    return {float(halfWidth * (focal / aspect * x / w) + halfWidth),
            float(halfHeight * (-focal * y / w) + halfHeight), float(w / 16777215.0)};
}

TEST(Cameras, TheGameCameraProjectsAsTheTextbookMatricesDo) {
    SmallStage stage;
    stage.start();
    stage.runFrames(5);
    const acpCamera& camera = *gameCamera();
    EXPECT_NEAR(camera.getFov(), float(M_PI / 4), 1e-6f);
    EXPECT_NEAR(camera.getHalfFovX() * 2 * 180 / M_PI, 72.5f, 0.1f);
    for (const _sVector3d offset :
         {_sVector3d(0, 0, -100), _sVector3d(30, 12, -80), _sVector3d(-45, -20, -60)}) {
        const _sVector3d point = camera.vEye + g_pVehicle->getRotation().transformDirection(
                                                   _sVector3d(-offset.x, offset.y, -offset.z));
        _sVector3d seen;
        camera.getProject(seen, point);
        const _sVector3d expected = textbookProjection(camera, point, M_PI / 4);
        EXPECT_NEAR(seen.x, expected.x, 0.05f);
        EXPECT_NEAR(seen.y, expected.y, 0.05f);
        EXPECT_NEAR(seen.z, expected.z, 1e-9f);
    }
}

/// Where a point `degrees` to the left of the view lies, `distance` ahead of the eye.
_sVector3d pointAside(float degrees, float distance) {
    const acpCamera& camera = *gameCamera();
    const _sVector3d ahead = (camera.vTarget - camera.vEye).normalized(_sVector3d::unitNZ);
    const float radians = degrees * float(M_PI) / 180;
    const _sVector3d left = cross(camera.vUp, ahead).normalized(_sVector3d::unitPX);
    return camera.vEye + (ahead * std::cos(radians) + left * std::sin(radians)) * distance;
}

TEST(Cameras, TheAutomaticCameraBringsATargetFortyDegreesAsideIntoView) {
    SmallStage stage;
    stage.start();
    stage.runFrames(5);
    const _sVector3d target = pointAside(40, 100);
    _sVector3d seen;
    gameCamera()->getProject(seen, target);
    ASSERT_LT(seen.x, 0); // beyond the left edge
    stage.everyFrame = [&] { hvzSetAutoCamTarget(target, 20, 0, 0); };
    stage.runFrames(240);
    gameCamera()->getProject(seen, target);
    EXPECT_GT(seen.x, 0);
    EXPECT_LT(seen.x, kWidth);
    EXPECT_GT(seen.z, 0); // in front
}

TEST(Cameras, WithoutTargetsTheAutomaticCameraGlidesHomeToLookAhead) {
    SmallStage stage;
    stage.start();
    gameCamera()->setAng({600, 0x8000 + 6000, 0}, true);
    stage.runFrames(600);
    EXPECT_NEAR(float(gameCamera()->getAng().y), float(0x8000), 30);
    EXPECT_NEAR(float(int16_t(gameCamera()->getAng().x)), 0, 30);
}

TEST(Cameras, AtItsHomeTheAutomaticCameraStaysToTheUnit) {
    SmallStage stage;
    stage.start();
    // 15 degrees is 2730 units; a product with the units per radian would give 2729 on the way
    // back, and the camera would creep away one unit a frame.
    constexpr int32_t kHome = 2730;
    g_pAutoCamera->setHomeAngle(0, 15);
    gameCamera()->setAng({0, kHome, 0}, true);
    for (int frame = 0; frame < 60; ++frame) {
        stage.runFrames(1);
        ASSERT_EQ(gameCamera()->getAng().y, kHome) << "frame " << frame;
    }
}

/// A path with so many frames, of which the first is at the ride's eye.
void addPath(SmallStage& stage, const char* name, int frames) {
    const kit::ClipBuilder clip = kit::cameraClip(
        name, frames, {{0, {{0, 16, 0}, {0, 16, -50}}}, {1, {{20, 30, 40}, {0, 16, -50}}}});
    stage.files.add(content::Bank::None, std::string("anim/camera/") + name + ".oxa", clip.bytes());
}

/// Switches to the path and answers after how many frames the view was the game camera's again.
int playPath(SmallStage& stage, const char* file) {
    acpCameraManager& cameras = *cameraManager();
    cameras.spline().setCamSplineFile(file);
    cameras.spline().setOffset({});
    cameras.change(kCameraSpline);
    for (int frame = 1; frame <= 1000; ++frame) {
        stage.runFrames(1);
        if (cameras.spline().isFinished()) {
            EXPECT_EQ(cameras.currentSlot, kCameraGame);
            EXPECT_FALSE(cameras.spline().isEnabled());
            return frame;
        }
    }
    return -1;
}

TEST(Cameras, APathPlaysItsFramesAndGlidesBackInFiftyOneMore) {
    SmallStage stage;
    addPath(stage, "pan", 31);
    addPath(stage, "still", 1);
    stage.start();
    stage.runFrames(2);
    // One frame for each frame of the path, and the return ends once 0.02 adds up to 1.
    EXPECT_EQ(playPath(stage, "pan.oxa"), 30 + 51);
    EXPECT_EQ(playPath(stage, "still.oxa"), 1 + 51); // of length 0: one frame of it
    EXPECT_EQ(playPath(stage, "no_such_path.oxa"), 1);
    EXPECT_TRUE(std::isfinite(gameCamera()->vEye.x));
}

} // namespace

namespace {

TEST(Cameras, TheAutomaticCameraDropsTargetsOfNoTypeAndBeyondItsRoom) {
    SmallStage stage;
    stage.start();
    g_pAutoCamera->calc(); // a step that empties the list
    for (const int32_t type : {-1, 6, 9}) {
        hvzSetAutoCamTarget({0, 0, -100}, 20, 0, type);
    }
    EXPECT_EQ(g_pAutoCamera->getTargetCount(), 0);
    for (int i = 0; i < 300; ++i) {
        hvzSetAutoCamTarget({float(i), 0, -100}, 20, 0, i % 6);
    }
    EXPECT_EQ(g_pAutoCamera->getTargetCount(), HVZAutoCamera::kMaxTargets);
    stage.runFrames(1);
    EXPECT_EQ(g_pAutoCamera->getPreviousCount(), HVZAutoCamera::kMaxTargets);
    EXPECT_EQ(g_pAutoCamera->getTargetCount(), 0);
}

/// Degrees between where the main view looks as it is drawn and `look`, across the way.
float drawnAsideFrom(const _sVector3d& look) {
    return _sMath::radiansToDegrees(
        angleBetween(mainView()->getCameraDirection().horizontal(), look.horizontal()));
}

// The camera steers by what the objects offered in the frame before, and a scene's person that
// ended by then, its animation played through, still turned the view by some degrees towards
// where it had stood, alone in the camera's eye; so did any object that its life timer, a lost
// hold or another task ended. Each here offers the place 60 degrees aside in every step that it
// lives, and its end must leave the view where it was.
TEST(Cameras, TheTargetOfAnObjectThatHasGoneTurnsNoView) {
    struct Case {
        const char* how;
        std::function<void(TObjAnim&)> prepare;
        bool endedByAnother = false;
    };
    const Case cases[] = {
        {"its animation played through", [](TObjAnim&) {}},
        {"its life ran out",
         [](TObjAnim& object) {
             object.endMode = TObjAnim::kEndNever;
             object.lifeTimer = TObjBase::kFrameSeconds * 1.5f;
         }},
        {"it lost its hold",
         [](TObjAnim& object) {
             object.endMode = TObjAnim::kEndNever;
             object.setForcedAttachOff();
         }},
        {"another ended it", [](TObjAnim& object) { object.endMode = TObjAnim::kEndNever; }, true},
    };
    SmallStage stage;
    stage.start();
    stage.runFrames(5);
    const _sMatrix34 place = _sMatrix34::fromTranslation(pointAside(60, 100));
    for (const Case& c : cases) {
        stage.runFrames(120); // home again
        const _sVector3d look = mainView()->getCameraDirection();
        TObjAnim* object = new TObjAnim("no_such_model", "no_such_animation");
        object->cameraGroup = kAutoCamExclusive;
        object->cameraMatrix = &place;
        c.prepare(*object);
        const TaskHandle id = object->taskId;
        stage.runFrames(1);
        if (c.endedByAnother) {
            ASSERT_NE(_sIdManager::get(id), nullptr) << c.how;
            object->terminate();
        }
        float most = 0;
        for (int frame = 0; frame < 20; ++frame) {
            stage.runFrames(1);
            ASSERT_EQ(_sIdManager::get(id), nullptr) << c.how;
            most = std::max(most, drawnAsideFrom(look));
        }
        EXPECT_LT(most, 0.2f) << "the view turned " << most << " degrees when " << c.how;
    }
}

} // namespace

namespace {

TEST(Cameras, TheLoopingCameraPlaysItsPathRoundAndRound) {
    SmallStage stage;
    addPath(stage, "pan", 31);
    stage.start();

    acpCameraTestU camera;
    camera.initParam();
    camera.setCamFile("pan.oxa");
    camera.init();
    EXPECT_EQ(camera.getFrame(), 0);
    EXPECT_NEAR(camera.vEye.y, 16, 1e-4f);
    EXPECT_NEAR(camera.vDirection.z, -1, 1e-4f);

    float highest = camera.vEye.y;
    for (int frame = 1; frame < 30; ++frame) {
        camera.exec();
        ASSERT_EQ(camera.getFrame(), float(frame));
        highest = std::max(highest, camera.vEye.y);
    }
    EXPECT_GT(highest, 28); // near the end of the path, at a height of 30
    camera.exec();
    EXPECT_EQ(camera.getFrame(), 0); // and round again
    EXPECT_NEAR(camera.vEye.y, 16, 1e-4f);

    acpCameraTestU pathless;
    pathless.initParam();
    pathless.setCamFile("no_such_path.oxa");
    pathless.init();
    pathless.exec();
    EXPECT_EQ(pathless.getFrame(), 0);
    EXPECT_EQ(pathless.vEye, _sVector3d::zero);
}

} // namespace
