/*
 * Checks how overlapping bodies are pushed apart. A body's calc() links it for the next pass, and
 * the manager's calc() then leaves the push in m_vecPush and the number of pushes in m_iPushNum,
 * so the tests call them in that order. Expected values come from comparing all pairs or from
 * shapes simple enough to work out by hand. The last test follows links across the end of one
 * manager and the start of another.
 */
#include "game/collision/body_manager.h"
#include "tests/game/collision/fixtures.h"
#include "tests/support/near.h"

namespace {

using namespace test;
using Body = HVZBodyCollisionModule;

// A new fixture is made for each test, so each begins with new managers.
class Bodies : public testing::Test, CollisionWorld {};

TEST_F(Bodies, PushesEqualThoseOfAllPairs) {
    Dice dice;
    std::vector<Body> bodies(200);
    for (Body& body : bodies) {
        body.initSphere(dice.between(5, 40));
        // Heights shrink to a tenth, which flattens the cloud so that many spheres overlap.
        body.m_vecCenter = multiply(dice.point(300), {1, 0.1f, 1});
        body.calc();
    }
    // Of equals, each pair pushes both apart by the same amount.
    g_pBodyCollisionManager->calc();
    _sVector3d sum;
    for (Body& body : bodies) {
        // Taking the push also clears it, so that the second pass starts from zero.
        sum += std::exchange(body.m_vecPush, {});
        body.setPriority(Body::PRIO(_sMath::toInt(dice.between(3, 6))));
        body.calc();
    }
    EXPECT_TRUE(near(sum, {}, 1e-2f));
    g_pBodyCollisionManager->calc();

    for (const Body& body : bodies) {
        _sVector3d expected;
        int32_t count = 0;
        for (const Body& other : bodies) {
            const _sVector3d away = body.getPos() - other.getPos();
            const float overlap = body.getRadius() + other.getRadius() - away.length();
            // Only bodies of equal or higher priority push. With radii 10 and 20 at a distance of
            // 24 the overlap is 6: equals move 3 each, otherwise the lower one moves 6 and the
            // higher stays.
            if (&other == &body || overlap <= 0 || other.getPriority() < body.getPriority())
                continue;
            expected += away.normalized() * overlap *
                        (other.getPriority() == body.getPriority() ? 0.5f : 1);
            ++count;
        }
        EXPECT_TRUE(near(body.m_vecPush, expected, 1e-2f));
        EXPECT_EQ(body.m_iPushNum, count);
    }
}

TEST_F(Bodies, CapsulesSeparateWhateverTheirAxes) {
    // The fixed capsule runs from x = 0 to 10 and both radii are 2, so the push is 4 less the
    // distance of the axes: at 3 it is 1, at 4 nothing. Where the axes cross, the distance is 0
    // and gives no direction; the full 4 then goes along the moved capsule's own axis.
    const struct {
        _sVector3d start, axis, push;
    } cases[] = {
        {{5, 3, -5}, {0, 0, 10}, {0, 1, 0}},  // across
        {{5, 0, -5}, {0, 0, 10}, {0, 0, 4}},  // through
        {{20, 3, 0}, {-15, 0, 0}, {0, 1, 0}}, // parallel
        {{13, 0, 0}, {5, 0, 0}, {1, 0, 0}},   // end to end
        {{4, -3, 0}, {}, {0, -1, 0}},         // no axis
        {{0, 4, 0}, {10, 0, 0}, {}},          // only touching
    };
    Body fixed;
    fixed.initCapsule(2, {10, 0, 0});
    for (const auto& [start, axis, expected] : cases) {
        Body moved;
        moved.initCapsule(2, axis);
        moved.m_vecCenter = start;
        _sVector3d push;
        HVZBodyCollisionManager::chkCylinderCylinder(&fixed, &moved, push);
        EXPECT_TRUE(near(push, expected));
    }
}

TEST_F(Bodies, APlantIsPushedOnlyByABodyLinkedBeforeItHoweverLarge) {
    Body plant;
    Body giant;
    plant.initSphere(1);
    plant.setPriority(Body::kPrioPlant);
    plant.m_vecCenter = {-150, 0, 0};
    giant.initCapsule(200, {0, 5, 0});
    // Calling calc() in the other order relinks the two the other way round. The plant is 150 from
    // the giant's axis and the radii add up to 201, hence the push of 51.
    for (const auto& [first, second] : {std::pair(&plant, &giant), {&giant, &plant}}) {
        first->calc();
        second->calc();
        g_pBodyCollisionManager->calc();
        EXPECT_TRUE(near(plant.m_vecPush, {first == &plant ? 0.0f : -51.0f, 0, 0}));
    }
    EXPECT_EQ(giant.m_iPushNum, 0);
}

TEST_F(Bodies, BelongToTheGridTheyWereMadeFor) {
    HVZCollisionLink stray(g_pBodyCollisionManager);
    EXPECT_EQ(stray.setLink(), nullptr);
    EXPECT_EQ(stray.setLink(400), nullptr);
    EXPECT_EQ(stray.setLink(20, 0), nullptr);
    EXPECT_EQ(stray.setLink(_sVector3d(600, 0, 0)), nullptr);
    Body shapeless;
    shapeless.setEnable(true);
    // A radius without an initialised shape has no effect, so calc() leaves the body unlinked.
    shapeless.setRadius(3);
    shapeless.calc();
    EXPECT_EQ(shapeless.getRadius(), 0);
    EXPECT_EQ(shapeless.getState(), Body::kUnlinked);

    Body early;
    early.initSphere(5);
    early.calc();
    EXPECT_EQ(early.getState(), Body::kLinked);
    delete_CollisionManager();
    Body orphan;
    orphan.initSphere(5);
    for (Body* body : {&early, &orphan}) {
        body->calc();
        EXPECT_EQ(body->getState(), Body::kUnlinked);
    }
    // A new manager does not adopt older bodies, whether they were linked to the deleted one or
    // made while there was none.
    new_CollisionManager();
    Body late;
    late.initSphere(5);
    for (Body* body : {&early, &orphan, &late}) {
        body->calc();
        EXPECT_EQ(body->getState(), body == &late ? Body::kLinked : Body::kUnlinked);
    }
}

} // namespace
