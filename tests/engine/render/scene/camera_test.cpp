/*
 * Checks the arithmetic of cameras and views, and the choice of the lights that shine. The camera
 * tests compare matrices and projected points with values worked out by hand, then try degenerate
 * input that must still give finite numbers. The light tests switch lights on and off and watch
 * the static selection that all lights share, which is why their fixture resets the scene on both
 * sides of a test.
 */
#include "engine/render/scene/camera.h"
#include "engine/render/scene/light.h"
#include "engine/runtime/system.h"
#include "tests/support/near.h"
#include "tests/support/view.h"

#include <gmock/gmock.h>

namespace {

TEST(Camera, Projections) {
    _sCamera camera;
    camera.setPerspective(_sMath::kHalfPi, 2, 1, 100);
    const _sMatrix44 perspective{
        {0.5f, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, -101 / 99.0f, -200 / 99.0f}, {0, 0, -1, 0}};
    EXPECT_TRUE(test::near(camera.mtxProj, perspective));
    // The arguments run top, bottom, left, right, near, far: 2 * 1 / (2 + 2) gives the 0.5 and 2 *
    // 1 / (1 + 1) the 1 of the matrix above.
    camera.setFrustum(1, -1, -2, 2, 1, 100);
    EXPECT_TRUE(test::near(camera.mtxProj, perspective));

    // This variant turns y over, so the whole second row changes sign, the offset of 0.5 included.
    camera.setPerspectiveOffsetCenter(_sMath::kHalfPi, 2, 1, 100, 0.25f, 0.5f);
    EXPECT_TRUE(test::near(
        camera.mtxProj,
        {{0.5f, 0, 0.25f, 0}, {0, -1, -0.5f, 0}, perspective.row(2), perspective.row(3)}));

    camera.setOrtho(-384, 384, 0, 680, 1, 1000);
    EXPECT_EQ(camera.eProjKind, _sCamera::kPROJ_KIND_ORTHO);
    // Unlike in setFrustum, the first argument is the edge that lands at -1, so y = -384 gives -1.
    EXPECT_TRUE(test::near(camera.mtxProj.project({680, -384, -1000}), {1, -1, 1}));
}

TEST(Camera, AViewProjectsToPixelsAndBack) {
    test::View view;
    view.setViewport(30, 0, 200, 100);
    view.camera.setPerspective(_sMath::kHalfPi, 2, 1, 100);
    view.restart();

    uint32_t x, y, width, height;
    view.getViewport(&x, &y, &width, &height);
    EXPECT_EQ(y, _sSystem::ulWindowSizeY - 100);

    const _sVector3d point(10, 5, 0);
    _sVector3d pixel;
    view.getProject(&pixel, &point, &_sMatrix34::unit);
    // The eye is 10 units away, so x is 0.5 * 10 / 10 = 0.5 and y is 5 / 10 = 0.5 of the half
    // size: 100 + 50 and 50 - 25. The viewport's own left edge of 30 is not added.
    EXPECT_TRUE(test::near(pixel, {150, 25, 0}));

    _sVector3d back;
    pixel.z = 0.5f;
    view.getUnProject(&back, &pixel, nullptr);
    // The pixel's depth was replaced, so only the direction from the eye can be compared.
    EXPECT_TRUE(test::near((back - view.camera.vEye).normalized(),
                           (point - view.camera.vEye).normalized()));

    // The eye itself has no distance to divide by.
    view.getProject(&pixel, &view.camera.vEye, &_sMatrix34::unit);
    EXPECT_TRUE(pixel.isFinite());
}

TEST(Camera, OrthoScaleFitsTheHeightAndCentres) {
    test::View view;
    view.setOrthoScaleWindowSize(640, 480);
    view.setViewport(0, 0, 1360, 960);
    view.restart();
    // The scale is 960 / 480 = 2. The width then takes 1280 of 1360 pixels, which leaves a margin
    // of 40 on each side: 40 + 2 * 320 = 680.
    EXPECT_TRUE(
        test::near(view.getOrthoScaleScreenMatrix().transformPoint({320, 480, 1}), {680, 960, 1}));

    view.setViewport(0, 0, 0, 0);
    view.restart();
    EXPECT_TRUE(view.getOrthoScaleScreenMatrix().transformPoint({1, 1, 1}).isFinite());
}

class Lights : public testing::Test {
protected:
    Lights() { _sScene::initialize(); }
    ~Lights() override { _sScene::initialize(); }

    void switchOn(_sLight& light, uint32_t kind) {
        light.initialize(kind, 0);
        light.enable(true);
    }

    const LightSelection& active = _sLight::LightInfo;
    _sLight lights[_sScene::kLightSlots];
};

TEST_F(Lights, DirectionalOnesComeFirstAndOnlyFourShine) {
    switchOn(lights[0], _sLight::kKIND_POINT);
    switchOn(lights[1], _sLight::kKIND_DIRECTIONAL);
    switchOn(lights[2], _sLight::kKIND_DIRECTIONAL);
    // Slot numbers start at 1, as 0 asks for a free one; the point light took slot 1 but is listed
    // after both directional ones.
    EXPECT_THAT(active.slots, testing::ElementsAre(2, 3, 1, testing::_));
    EXPECT_EQ(active.combination, 5);
    EXPECT_EQ(active.directionalCount, 2);
    EXPECT_EQ(active.directionalOrPointCount, 3);

    switchOn(lights[3], _sLight::kKIND_DIRECTIONAL);
    switchOn(lights[4], _sLight::kKIND_DIRECTIONAL);
    // While it was on, four directional lights filled the selection; switching it off lets the
    // point light back in.
    lights[4].enable(false);
    EXPECT_THAT(active.slots, testing::ElementsAre(2, 3, 4, 1));
    EXPECT_EQ(active.combination, 8);

    lights[1].terminate();
    EXPECT_EQ(_sLight::get(2), nullptr);
    EXPECT_EQ(active.count, 3);
    EXPECT_THAT(active.slots, testing::ElementsAre(3, 4, 1, testing::_));
    EXPECT_EQ(active.combination, 5);
}

TEST_F(Lights, AFullTableRefuses) {
    // Slots 1 to kLightSlots - 1 can be taken, so this loop leaves none free.
    for (uint32_t i = 1; i < _sScene::kLightSlots; ++i) {
        ASSERT_TRUE(lights[i].initialize(_sLight::kKIND_DIRECTIONAL, 0));
    }
    EXPECT_FALSE(lights[0].initialize(_sLight::kKIND_DIRECTIONAL, 0));
    EXPECT_FALSE(lights[0].initialize(_sLight::kKIND_DIRECTIONAL, _sScene::kLightSlots));
    lights[0].enable(true);
    EXPECT_EQ(active.count, 0);
}

} // namespace
