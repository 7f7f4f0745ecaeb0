#include "game/object/float/boat.h"
#include "tests/game/object/physics/fixtures.h"
#include "tests/support/small_stage.h"

#include <optional>

namespace {

/// The boat's files are in the second stage's banks.
class Boat : public testing::Test, public test::SmallStage {
protected:
    Boat() : SmallStage(kStage2) {}

    TObjVehicleBoat* launch(const char* model) {
        auto* boat = new TObjVehicleBoat(model, -1);
        boat->preTranslate(_sMatrix34::fromTranslation({0, kWaterLevel, -100}));
        boat->hull.setPramCollisionMode(kCollideWater);
        boat->mode = TObjVehicleBoat::kModeAi;
        return boat;
    }

    /// How far the corners' middle lies under the water.
    static float depth(const TObjVehicleBoat& boat) {
        float sum = 0;
        for (int32_t corner = 1; corner <= 4; ++corner)
            sum += kWaterLevel - boat.hull.getMass(corner)->vPos.y;
        return sum / 4;
    }

    static constexpr float kWaterLevel = 5;
    std::optional<test::Sheet> water;
};

TEST_F(Boat, FloatsAndRocksOnTheWaterAndLivesOnWithoutItsModel) {
    start();
    water.emplace(test::kPool, test::Sheet::levelAt(kWaterLevel));
    TObjVehicleBoat* const boat = launch("ny_powerboat_game.zfo");
    TObjVehicleBoat* const bare = launch("no_such_boat.zfo");
    const TaskHandle bareId = bare->getTaskId();
    runFrames(600);

    // Every corner feels the water raised by its own radius, which swings at its own rate.
    float lowest = 100;
    float highest = -100;
    for (int frame = 0; frame < 480; ++frame) {
        runFrames(1);
        const float now = depth(*boat);
        lowest = std::min(lowest, now);
        highest = std::max(highest, now);
        const _sVector3d place = boat->body.position();
        ASSERT_FALSE(checkVec3dValueIsNan(&place));
        ASSERT_TRUE(test::near(boat->body.position(), boat->hull.getG(), 10));
    }
    EXPECT_GT(lowest, 0);
    EXPECT_LT(highest, 1.5f);
    EXPECT_GT(highest - lowest, 0.3f);
    EXPECT_GT(boat->body.mPosW.axisY().y, 0.9f) << "upright";

    // The model's node "R" gives the radius; without it the boat keeps the one it was given.
    EXPECT_EQ(boat->body.fCollisionR, 4);
    ASSERT_EQ(_sIdManager::getAs<TObjVehicleBoat>(bareId), bare);
    EXPECT_EQ(bare->body.fCollisionR, -1);
    EXPECT_NEAR(depth(*bare), depth(*boat), 1);
}

} // namespace
