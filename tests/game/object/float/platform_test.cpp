#include "game/collision/collision_type.h"
#include "game/object/float/platform.h"
#include "game/stage/stage_manager.h"
#include "tests/game/object/physics/fixtures.h"
#include "tests/support/small_stage.h"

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
