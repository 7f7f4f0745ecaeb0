#include "game/collision/collision_type.h"
#include "game/object/float/platform.h"
#include "game/stage/stage_manager.h"
#include "tests/game/object/physics/fixtures.h"
#include "tests/support/small_stage.h"

#include <functional>
#include <optional>

namespace {

using test::near;
using test::SmallStage;

constexpr float kWaterLevel = -24; ///< Where the anchors hold the hull.

class Platform : public testing::Test, public SmallStage {
protected:
    void play() {
        start();
        water.emplace(test::kPool, test::Sheet::levelAt(kWaterLevel));
        new_ObjStage();
        ASSERT_NE(TObjStage::s_pTObjStage, nullptr);
    }

    /// The corners' mean depth under the water.
    static float depth() {
        float sum = 0;
        for (int32_t corner = 1; corner <= 4; ++corner)
            sum += kWaterLevel - platform().hull.getMass(corner)->vPos.y;
        return sum / 4;
    }

    /// Apart from the area, so that it stays where it is while the area floats.
    std::optional<test::Sheet> water;

    static TObjStage& platform() { return *TObjStage::s_pTObjStage; }
    static const AreaSlot& area() { return *g_pStageManager->getStageAreaDataPtr(0); }
    static _sMatrix34 rest() {
        return _sMatrix34::rotationY(-0.1256637f).withTranslation({17, -24, -359});
    }
};

TEST_F(Platform, FloatsOnTheWaterAndCarriesItsArea) {
    play();
    runFrames(600);
    EXPECT_NEAR(depth(), 5, 0.1f);
    for (int second = 0; second < 20; ++second) {
        runFrames(60);
        EXPECT_TRUE(
            near(area().offsetMatrix, platform().body.mPosW * rest().inverseUnmirrored(), 1e-3f));
        for (int32_t i = 0; i < area().treeCount; ++i)
            EXPECT_TRUE(near(area().trees[i].mtxRoot, area().offsetMatrix));
    }
    EXPECT_NEAR(depth(), 4.976f, 0.01f);
}

TEST_F(Platform, APushAcrossTheLeverTiltsItByTheForceOverNinetyEight) {
    play();
    runFrames(60);
    const _sMatrix34 place = platform().body.mPosW;
    const _sVector3d lever = place.axisX() * 100;
    for (const float force : {40.0f, 98.0f, 0.0f}) {
        const _sVector3d before = platform().hull.getMass(1)->vPos - place.translation();
        TObjStage::s_addForceWorld(place.translation() + lever, place.axisY() * -force);
        const _sVector3d after = platform().hull.getMass(1)->vPos - place.translation();
        // The turn is about the platform's z axis; the corner's offset along it stays.
        const _sVector3d axis = place.axisZ();
        const auto across = [&](const _sVector3d& v) { return v - axis * dot(v, axis); };
        EXPECT_NEAR(dot(before, axis), dot(after, axis), 1e-3f);
        EXPECT_NEAR(
            _sMath::acosClamped(dot(across(before).normalized(), across(after).normalized())),
            std::atan(force / 98), 1e-3f)
            << force;
    }
    // Along the lever, or at the origin, it does nothing.
    const _sVector3d before = platform().hull.getMass(1)->vPos;
    TObjStage::s_addForceWorld(place.translation() + lever, lever);
    TObjStage::s_addForceWorld(place.translation(), place.axisY() * -40);
    EXPECT_EQ(platform().hull.getMass(1)->vPos, before);
}

// Which way each push turns the platform, as seen in its own axes: a corner pushed down goes down,
// an edge raised by a turn goes up. The platform is level when it is made, so every turn is about
// its own x or z axis through its origin, by the angles worked out here. Until the next frame the
// platform's matrix stays as it was, so the cases follow one another on the same axes.
TEST_F(Platform, EachPushTiltsThePlatformTowardsItsForceOrItsHeight) {
    play();
    enum Axis { kAboutX, kAboutZ };
    const struct {
        const char* push;
        std::function<void(const _sMatrix34&)> apply;
        Axis axis;
        float radians; ///< Right-handed about the axis: about z a positive turn raises +x.
    } cases[] = {
        {"down at +x, 98 over a lever of 100",
         [](const _sMatrix34& at) {
             TObjStage::s_addForceWorld(at.transformPoint({100, 0, 0}), at.axisY() * -98);
         },
         kAboutZ, -0.7853982f}, // atan(1)
        {"up at +x, 49",
         [](const _sMatrix34& at) {
             TObjStage::s_addForceWorld(at.transformPoint({100, 0, 0}), at.axisY() * 49);
         },
         kAboutZ, 0.4636476f}, // atan(0.5)
        {"down at -x, 0.4",
         [](const _sMatrix34& at) {
             TObjStage::s_addForceWorld(at.transformPoint({-100, 0, 0}), at.axisY() * -0.4f);
         },
         kAboutZ, 0.0040816f}, // atan(0.4 / 98)
        {"down at +z, 98, in the platform's frame",
         [](const _sMatrix34& at) {
             TObjStage::s_addForceLocal({0, 0, 100}, at.axisY() * -98);
         },
         kAboutX, 0.7853982f},
        {"the +x edge raised to 10 over 100, half way",
         [](const _sMatrix34&) {
             TObjStage::s_addForceRotLocal({100, 10, 0}, 0.5f);
         },
         kAboutZ, 0.0498344f}, // atan(0.1) / 2
        {"the +z edge lowered to -10 over 100",
         [](const _sMatrix34&) {
             TObjStage::s_addForceRotLocal({0, -10, 100}, 1);
         },
         kAboutX, 0.0996687f},
        {"the edge towards a point at -z raised to 10 over 100",
         [](const _sMatrix34& at) {
             TObjStage::s_addForceRotWorld(at.transformPoint({0, 50, -100}), 10, 1);
         },
         kAboutX, 0.0996687f},
        {"the +x edge at its own height",
         [](const _sMatrix34&) {
             TObjStage::s_addForceRotLocal({100, 0, 0}, 1);
         },
         kAboutZ, 0},
    };
    for (const auto& c : cases) {
        const _sMatrix34 at = platform().body.mPosW; // a pushed platform moves only its masses
        ASSERT_TRUE(near(at.axisY(), _sVector3d::unitPY)) << "level";
        std::vector<_sVector3d> before;
        before.reserve(size_t(platform().hull.getMassNum()));
        for (int32_t i = 0; i < platform().hull.getMassNum(); ++i)
            before.push_back(platform().hull.getMass(i)->vPos - at.translation());
        c.apply(at);
        const float cosine = std::cos(c.radians);
        const float sine = std::sin(c.radians);
        for (int32_t i = 0; i < platform().hull.getMassNum(); ++i) {
            const _sVector3d& d = before[size_t(i)];
            const float x = dot(d, at.axisX());
            const float y = dot(d, at.axisY());
            const float z = dot(d, at.axisZ());
            const _sVector3d turned =
                c.axis == kAboutZ ? at.axisX() * (x * cosine - y * sine) +
                                        at.axisY() * (x * sine + y * cosine) + at.axisZ() * z
                                  : at.axisX() * x + at.axisY() * (y * cosine - z * sine) +
                                        at.axisZ() * (y * sine + z * cosine);
            EXPECT_TRUE(near(platform().hull.getMass(i)->vPos - at.translation(), turned, 2e-3f))
                << c.push << ", mass " << i;
        }
    }
}

TEST_F(Platform, ASecondCallRemovesItAndAThirdBuildsItAgain) {
    play();
    new_ObjStage();
    runFrames(2);
    EXPECT_EQ(TObjStage::s_pTObjStage, nullptr);
    new_ObjStage();
    ASSERT_NE(TObjStage::s_pTObjStage, nullptr);
}

TEST(PlatformWithoutAStage, EndsAtItsFirstStep) {
    _acpTaskManager tasks;
    new TObjStage(10, _sMatrix34::unit);
    tasks.execute();
    tasks.execute();
    EXPECT_EQ(TObjStage::s_pTObjStage, nullptr);
}

} // namespace
