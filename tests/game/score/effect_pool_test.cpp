/*
 * Exercises the pool of effect slots behind g_pFandrell: which slot a new effect gets, when a full
 * pool refuses one, and when a slot becomes free again. The fixture starts a stage, notes how many
 * slots are taken, and lets each test start effects through bridge(). Slots that will not free
 * themselves go into `mine`, which TearDown deletes before it checks that the count is back where
 * it began.
 */
#include "content/kit/effect_builder.h"
#include "effect/kernel/fdk_trunk.h"
#include "game/score/effect_bridge.h"
#include "game/score/game_effect_trunks.h"
#include "tests/support/small_stage.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

using test::SmallStage;

class EffectPool : public testing::Test {
protected:
    // The test effect joins the stage's files before the start, and one test later finds it by
    // name. `taken` is counted last, so slots that the stage itself holds belong to the baseline.
    void SetUp() override {
        kit::EffectBuilder test;
        test.addTrunk();
        stage.files.addEffect(content::Bank::None, "showcase_modules", test.nativeData(),
                              test.resourceData());
        stage.start(1);
        data = hvzFandrell::getDataNo(kGameEffectFile);
        ASSERT_GT(data, 0);
        taken = bridge().countTakenSlots();
    }

    // A slot may stand in `mine` twice, as a recycled hit does, so deleting it a second time must
    // not upset the count.
    void TearDown() override {
        for (const int32_t slot : mine) {
            bridge().del(slot);
        }
        EXPECT_EQ(bridge().countTakenSlots(), taken);
    }

    static hvzFandrell& bridge() { return *g_pFandrell; }

    /// A display that never ends.
    int32_t lasting() {
        const int32_t slot = bridge().set(data, hvzFandrell::MOVE_NONE, game_trunk::kLifeFrame);
        if (slot >= 0) {
            mine.push_back(slot);
        }
        return slot;
    }

    /// Takes every free slot below the reserve; the `shortLivedAt`th one (from 0) for a hit.
    int32_t fillBelowReserve(int shortLivedAt = -1) {
        // `n` counts the slots filled here, not slot numbers: with 10, ten lasting effects come
        // first, then the hit, then lasting ones again. The default of -1 matches no `n`, so no
        // hit is placed and kNoEffect is returned.
        int32_t recyclable = kNoEffect;
        for (int n = 0;
             bridge().slotAt(firstFree()) && firstFree() < hvzFandrell::kFirstReserveSlot; ++n) {
            if (n == shortLivedAt) {
                SEffectSlot* hit = bridge().setShortLived(data, {1, 2, 3}, {0, 0, 1});
                // The distance from the first element of `slots` gives the number that del() and
                // the tests work with.
                recyclable = static_cast<int32_t>(hit - bridge().slots.data());
                mine.push_back(recyclable);
            } else {
                lasting();
            }
        }
        return recyclable;
    }

    // Scans upwards, so the result is the lowest free slot, or kNoEffect when all are taken.
    static int32_t firstFree() {
        for (int32_t slot = 0; slot < hvzFandrell::kSlotCount; ++slot) {
            if (bridge().slots[slot].state == SEffectSlot::kFree) {
                return slot;
            }
        }
        return kNoEffect;
    }

    SmallStage stage;
    int32_t data = -1;
    int32_t taken = 0;
    std::vector<int32_t> mine;
};

TEST_F(EffectPool, AFloodOfHitsRecyclesTheLowestBeforeTheReserveIsUsed) {
    const int32_t hit = fillBelowReserve(10);
    ASSERT_GE(hit, 0);
    const int32_t reserve = firstFree();
    ASSERT_GE(reserve, hvzFandrell::kFirstReserveSlot);

    // The hit gives way; the reserve stays free.
    EXPECT_EQ(lasting(), hit);
    // The slot number alone would be the same for the old hit; the move type is the one that
    // lasting() asks for.
    EXPECT_EQ(bridge().slots[hit].moveType, hvzFandrell::MOVE_NONE);
    EXPECT_EQ(bridge().slots[reserve].state, SEffectSlot::kFree);
    // Without a hit to give up, the reserve is used.
    EXPECT_EQ(lasting(), reserve);

    // And once it is all taken, nothing starts, and no slot changes.
    while (firstFree() != kNoEffect) {
        lasting();
    }
    // A copy, so that the states can be compared after the three refused calls.
    const auto before = bridge().slots;
    EXPECT_EQ(bridge().set(data, hvzFandrell::MOVE_NONE, game_trunk::kLifeFrame), kNoEffect);
    EXPECT_EQ(bridge().getNo(), kNoEffect);
    EXPECT_EQ(bridge().setShortLived(data, {}), nullptr);
    for (int32_t slot = 0; slot < hvzFandrell::kSlotCount; ++slot) {
        EXPECT_EQ(bridge().slots[slot].state, before[slot].state) << slot;
    }
}

TEST_F(EffectPool, MissingDataOrTrunksStartNothing) {
    EXPECT_EQ(bridge().set(-1, hvzFandrell::MOVE_NONE, 0), -1);
    // A number beyond the loaded data takes a slot, which shows nothing.
    const int32_t unknown = bridge().set(data + 1000, hvzFandrell::MOVE_NONE, 0);
    ASSERT_GE(unknown, 0);
    mine.push_back(unknown);
    EXPECT_EQ(bridge().getEndTime(unknown), 0);
    // Both numbers lie just outside the valid range, 0 to kSlotCount - 1.
    bridge().del(-1);
    bridge().del(hvzFandrell::kSlotCount);
    EXPECT_EQ(bridge().getEndTime(-1), 0);
    EXPECT_EQ(bridge().getNowTime(-1), 0);

    // A trunk that the data lacks stays live, shows nothing and has no end.
    const int32_t absent = bridge().set(data, hvzFandrell::MOVE_NONE, 999);
    ASSERT_GE(absent, 0);
    mine.push_back(absent);
    // An end time of 0 must not be taken for an effect that is already over, so a few frames pass
    // before the state is checked.
    stage.runFrames(3);
    EXPECT_EQ(bridge().slots[absent].state, SEffectSlot::kLive);
    EXPECT_EQ(bridge().getEndTime(absent), 0);
}

TEST_F(EffectPool, AFinishedEffectIsFreedInTheNextFrameUnlessItIsKept) {
    // Left out of `mine`, because the pool itself is to free it.
    const int32_t slot =
        bridge().set(data, {}, {}, hvzFandrell::MOVE_POS_DIR, game_trunk::kBlows[1]);
    SEffectSlot* mark = bridge().slotAt(slot);
    ASSERT_NE(mark, nullptr);
    mark->persistent = 0;
    const int32_t kept = bridge().set(data, hvzFandrell::MOVE_NONE, game_trunk::kBlows[0]);
    mine.push_back(kept);
    bridge().slots[kept].keep = true;
    EXPECT_EQ(bridge().getEndTime(slot), 50);

    // Stops at the frame in which the state turns to finished, since one frame later the slot is
    // free.
    ASSERT_TRUE(stage.runUntil([&] { return mark->state == SEffectSlot::kFinished; }, 100));
    EXPECT_EQ(bridge().getNowTime(slot), 50);
    stage.runFrames(1);
    EXPECT_EQ(mark->state, SEffectSlot::kFree);
    // This one has finished by now too, and `keep` holds its slot until TearDown deletes it.
    EXPECT_EQ(bridge().slots[kept].state, SEffectSlot::kFinished);
    stage.runFrames(5);
    EXPECT_EQ(bridge().slots[kept].state, SEffectSlot::kFinished);
}

TEST_F(EffectPool, ShortLivedEffectsThatFollowAVanishedPointEnd) {
    _sVector3d point{1, 2, 3};
    // The effect is given the address of `point`, so later changes to the variable reach it.
    const int32_t follower =
        bridge().set(data, &point, _sVector3d{0, 0, 1}, hvzFandrell::MOVE_PPOS_DIR, 0);
    const int32_t blind =
        bridge().set(data, nullptr, _sVector3d{0, 0, 1}, hvzFandrell::MOVE_PPOS_DIR, 0);
    ASSERT_GE(follower, 0);
    ASSERT_GE(blind, 0);
    bridge().slots[follower].persistent = 0;
    bridge().slots[blind].persistent = 0;
    mine.push_back(blind);
    stage.runFrames(2);
    EXPECT_EQ(bridge().slots[follower].state, SEffectSlot::kLive);
    EXPECT_EQ(bridge().slots[blind].state, SEffectSlot::kLive); // nothing to read, nothing to end
    // A point of all zeros counts as vanished.
    point = {};
    stage.runFrames(1);
    EXPECT_EQ(bridge().slots[follower].state, SEffectSlot::kFree);
}

TEST_F(EffectPool, OnlyTheTestEffectsNoticesReachTheDevelopmentHook) {
    const int32_t game = lasting();
    ASSERT_GE(game, 0);
    EXPECT_EQ(bridge().slots[game].trunk->status().messageCallback, nullptr);

    const int32_t test =
        bridge().set(hvzFandrell::getDataNo("showcase_modules.fdr"), hvzFandrell::MOVE_NONE, 0);
    ASSERT_GE(test, 0);
    mine.push_back(test);
    EXPECT_NE(bridge().slots[test].trunk->status().messageCallback, nullptr);
    // The slot's next effect does not inherit the hook.
    bridge().del(test);
    // del() has freed the slot, and lasting() is about to enter the same number again.
    mine.pop_back();
    EXPECT_EQ(lasting(), test);
    EXPECT_EQ(bridge().slots[test].trunk->status().messageCallback, nullptr);
}

} // namespace
