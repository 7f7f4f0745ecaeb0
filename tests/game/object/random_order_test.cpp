/*
 * Pins down the order and number of random draws that a spore and a butterfly make on creation.
 * The fixture seeds the game's generator, and an oracle with the same seed draws beside it in the
 * order expected of the object. A draw that is added, dropped or swapped in the object shifts the
 * values after it, and the comparisons fail.
 */
#include "engine/math/random.h"
#include "game/object/butterfly.h"
#include "game/object/spore.h"
#include "tests/game/object/fixtures.h"

#include <random>

namespace {

/// The generator that the game's draws follow, one number a draw.
class Oracle {
public:
    // Both ends can occur, so the result runs from 0 to 1 inclusive. The division is done in
    // double, which holds every 32-bit number exactly.
    float f32() { return float(double(engine_()) / double(std::mt19937::max())); }
    uint32_t u32() { return engine_(); }

private:
    std::mt19937 engine_{_sRandom::kDefaultSeed};
};

class RandomOrder : public testing::Test, protected test::ObjectTasks {
protected:
    RandomOrder() { _sRandom::initRandMT(_sRandom::kDefaultSeed); }
    ~RandomOrder() override {
        TObjBase::s_bTerminateAll = true;
        step();
    }
};

TEST_F(RandomOrder, ASporeDrawsItsLifeTintAndSizeThenItsPlace) {
    Oracle oracle;
    TObjSpore* spore = new_ObjSporeCamera();
    EXPECT_EQ(spore->lifeTimer, 1 + 4 * oracle.f32());
    constexpr uint8_t kGreens[] = {255, 200, 255, 255};
    constexpr uint8_t kBlues[] = {255, 128, 128, 0};
    // Only the low 16 bits choose the tint: 0x12345 gives 0x2345 = 9029, and 9029 % 4 = 1, so
    // green is 200 and blue 128.
    const uint32_t tint = (oracle.u32() & 0xFFFF) % 4;
    EXPECT_EQ(spore->tint.g, kGreens[tint]);
    EXPECT_EQ(spore->tint.b, kBlues[tint]);
    EXPECT_EQ(spore->size, 0.5f + oracle.f32());
    // Without a camera the cloud stands round the origin.
    const float x = -70 + 140 * oracle.f32();
    const float y = -10 + 30 * oracle.f32();
    const float z = -70 + 140 * oracle.f32();
    const _sVector3d place(x, y, z);
    // A place within 20 of the origin is pushed 10 further out: (3, 0, 4) becomes (9, 0, 12).
    const _sVector3d expected =
        place.lengthSquared() < 400 ? place + place.normalized() * 10 : place;
    EXPECT_EQ(spore->body.position(), expected);
    EXPECT_EQ(spore->rebornByFactory, 1);
}

TEST_F(RandomOrder, AButterflyDrawsItsLifeSideHeightReachAndTurn) {
    Oracle oracle;
    auto* probe = new test::CountingObject;
    new_ObjInsectButterfly(1, 4, 500);
    auto* butterfly = test::madeAfter<TObjInsectButterfly>(probe->taskId);
    ASSERT_NE(butterfly, nullptr);
    const float life = (oracle.f32() + 0.5f) * 4;
    const bool left = (oracle.u32() & 0xFFFF) % 2 == 0;
    const float side = left ? -90 + 40 * oracle.f32() : 50 + 40 * oracle.f32();
    const float up = 5 + 15 * oracle.f32();
    const float ahead = 100 + 100 * oracle.f32();
    const float turn = _sMath::PI2 * oracle.f32();
    // The next draw is the test's own: no other was made.
    EXPECT_EQ(_sRandom::getRandMT_U32(), oracle.u32());
    EXPECT_EQ(butterfly->lifeTimer, life);
    // Without a ride it stands in the frame of the origin.
    const _sMatrix34 expected =
        _sMatrix34::fromTranslation({side, up, ahead}) * _sMatrix34::rotationY(turn);
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(butterfly->worldMatrix.data()[i], expected.data()[i], 1e-4f) << i;
    EXPECT_EQ(butterfly->ride, nullptr);
    // One is alive and the limit passed is 1, so this call must add none.
    new_ObjInsectButterfly(1, 4, 500);
    EXPECT_EQ(TObjInsectButterfly::s_iCount, 1);
}

} // namespace
