#include "game/object/decoration/ornament.h"
#include "tests/game/object/physics/fixtures.h"
#include "tests/support/small_stage.h"

namespace {

using test::near;
using test::Owner;

class Ornaments : public testing::Test, public test::SmallStage {};

// The earring hangs from the head by Rz(-90) Ry(90) Rx(30) T(-0.718, 0.426, -0.254) Ry(13): its
// body at (0.495927, 0.006970, 0.718) from the head, and the rest point of its link 2 down its
// own y axis, at (-1.236124, 1.006970, 0.718). The link lags within 0.8 of that point, below it,
// and the earring turns its downward axis at the link.
TEST_F(Ornaments, AnEarringHangsFromItsHeadSwingsWithinItsReachAndEndsWithItsOwner) {
    start();
    auto* owner = new Owner;
    const struct {
        const char* head;
        _sMatrix34 place;
        _sVector3d body, rest;
    } heads[] = {
        {"moved",
         _sMatrix34::fromTranslation({10, 20, 30}),
         {10.495927f, 20.006970f, 30.718f},
         {8.763876f, 21.006970f, 30.718f}},
        {"turned by Ry(90)",
         _sMatrix34::rotationY(_sMath::kHalfPi).withTranslation({0, 50, 0}),
         {0.718f, 50.006970f, -0.495927f},
         {0.718f, 51.006970f, 1.236124f}},
    };
    for (const auto& head : heads) {
        _sMatrix34 joint = head.place;
        const TaskHandle id = new_ObjOrnament_DunmoEarrings(&joint, owner->getTaskId());
        auto* earring = _sIdManager::getAs<TObjOrnament>(id);
        ASSERT_NE(earring, nullptr);
        ASSERT_NE(earring->tree.pDatabase, nullptr);
        EXPECT_EQ(earring->attachMode, TObjBase::ATTACHMODE_END);
        EXPECT_EQ(earring->body.iCollisionMode, kCollideNothing);
        EXPECT_EQ(earring->strand.vGravity, _sVector3d(0, -16, 0));
        EXPECT_EQ(earring->strand.fLengthMax, 0.8f);

        ASSERT_TRUE(runFrames(300));
        const _sVector3d link = earring->strand.position();
        EXPECT_TRUE(near(earring->body.position(), head.body, 1e-4f)) << head.head;
        EXPECT_LE(distance(link, head.rest), 0.8f + 1e-4f) << head.head;
        EXPECT_LT(link.y, head.rest.y) << head.head << ": gravity pulls it down";
        EXPECT_TRUE(near(earring->body.mPosW.axisY() * -1,
                         (link - earring->body.position()).normalized(), 1e-3f))
            << head.head;
        EXPECT_TRUE(near(earring->tree.mtxRoot, earring->body.mPosW)) << head.head;

        // Jerked by 5 in a frame, the link is held at its greatest reach of its new rest point.
        joint.setTranslation(joint.translation() + _sVector3d(5, 0, 0));
        ASSERT_TRUE(runFrames(1));
        EXPECT_NEAR(distance(earring->strand.position(), head.rest + _sVector3d(5, 0, 0)), 0.8f,
                    1e-3f)
            << head.head;
    }
    const int32_t living = TObjOrnament::s_iCount;
    EXPECT_GE(living, 2);
    owner->terminate();
    runFrames(3);
    EXPECT_EQ(TObjOrnament::s_iCount, living - 2);
}

} // namespace
