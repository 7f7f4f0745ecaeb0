#include "game/direction/action_sequence.h"
#include "game/direction/direction_manager.h"
#include "game/direction/items/timed_items.h"
#include "game/player/player.h"
#include "tests/game/object/fixtures.h"

#include <gtest/gtest.h>

namespace {

/// An item that counts the frames on which it may act.
class Probe : public TDirection {
public:
    explicit Probe(float life, float delay = 0, WaitMode wait = kWaitNone) {
        lifeTime = life;
        startDelay = delay;
        waitMode = wait;
    }
    void calc() override {
        ++frames;
        if (isDue()) {
            actedOn = frames;
        }
    }
    int frames = 0;
    int actedOn = 0; ///< 0 while it has not.
};

class DirectionItems : public testing::Test, protected test::ObjectTasks {
protected:
    ~DirectionItems() override { TDirection::AllClear(); }

    /// The frame on which the item acted and the one on which it ended; -1 for one that lives on.
    std::pair<int, int> run(Probe* item, int limit = 1000) {
        const TaskHandle id = item->getTaskId();
        int acted = 0;
        for (int frame = 1; frame <= limit; ++frame) {
            step();
            auto* live = _sIdManager::getAs<Probe>(id);
            if (!live) {
                return {acted, frame};
            }
            acted = live->actedOn;
        }
        return {acted, -1};
    }
};

TEST_F(DirectionItems, TimersCountInSinglePrecisionLifeBeforeDelay) {
    constexpr float kOnce = 1.0f / 30;
    struct Case {
        float life, delay;
        int acts, ends; ///< Frames; 0 for never acting, -1 for never ending, -2 for either.
    };
    const Case cases[] = {
        {2, 0, 1, 121}, // 120 steps of 1/60 leave a little of the 2 s
        {1, 1, 0, 61},
        {1 + kOnce, 1, 62, 63},
        {0.5f + kOnce, 0.5f, 31, -2},
        {DirectionTimer::kEndless, 5, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "life " << c.life << " delay " << c.delay);
        const auto [acted, ended] = run(new Probe(c.life, c.delay), 400);
        EXPECT_EQ(acted, c.acts);
        if (c.ends != -2) {
            EXPECT_EQ(ended, c.ends);
        }
    }
}

TEST_F(DirectionItems, TheLiveListHoldsEveryItemNewestFirstAndFeedsTheWaits) {
    const int32_t before = TDirection::s_iCount;
    auto* oldest = new Probe(0.5f);
    auto* middle = new Probe(1);
    auto* newest = new Probe(10, 0, DirectionTimer::kWaitForOlderItems);
    auto* call = new TDirectionCall(5, nullptr); // outside the list: holds nobody back
    EXPECT_EQ(TDirection::s_iCount, before + 3);
    EXPECT_EQ(TDirection::s_pLast, newest);
    EXPECT_EQ(newest->older(), middle);
    EXPECT_EQ(middle->older(), oldest);

    delete middle; // unlinks itself from between the others
    EXPECT_EQ(newest->older(), oldest);
    EXPECT_EQ(TDirection::s_iCount, before + 2);

    // It waits for the older item's end, and acts on the frame after, delay counted from there.
    step(29);
    EXPECT_EQ(newest->waitMode, DirectionTimer::kWaitForOlderItems);
    step(); // the older one runs first, and ends
    EXPECT_EQ(newest->older(), nullptr);
    EXPECT_EQ(newest->waitMode, DirectionTimer::kWaitNone);
    EXPECT_EQ(newest->actedOn, 0);
    EXPECT_FLOAT_EQ(newest->lifeTime, 10);
    step();
    EXPECT_EQ(newest->actedOn, 31);

    // Clearing ends the list, and leaves the call alone.
    const TaskHandle callId = call->getTaskId();
    TDirection::AllClear();
    EXPECT_EQ(TDirection::s_iCount, before);
    EXPECT_EQ(TDirection::s_pLast, nullptr);
    EXPECT_NE(_sIdManager::get(callId), nullptr);
    TDirection::AllClear(); // with no item, nothing
    EXPECT_EQ(TDirection::s_iCount, before);
}

TEST_F(DirectionItems, CatchingUpMovesEveryTimerAndMakesAnEndlessItemMortal) {
    auto* endless = new Probe(DirectionTimer::kEndless);
    auto* timed = new Probe(2, 1);
    auto* call = new TDirectionCall(2, nullptr);
    HvzDirectionManager::countupDirectionAll(0.5f);
    EXPECT_FLOAT_EQ(endless->lifeTime, -1.5f);
    EXPECT_FLOAT_EQ(timed->lifeTime, 1.5f);
    EXPECT_FLOAT_EQ(timed->startDelay, 0.5f);
    EXPECT_FLOAT_EQ(call->startDelay, 2);
    const auto [acted, ended] = run(endless);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(acted, 0);
}

TEST_F(DirectionItems, TheManagerKnowsWhetherTheItemThatItNotedStillLives) {
    HvzDirectionManager manager;
    EXPECT_FALSE(manager.getWorkDirection());
    auto* item = new Probe(1);
    manager.setWorkDirection(item->workId);
    EXPECT_TRUE(manager.getWorkDirection());
    run(item);
    EXPECT_FALSE(manager.getWorkDirection());
}

TEST_F(DirectionItems, ACallRunsOnceAndEndsAndSurvivesTheClearing) {
    auto* call = new TDirectionCall(0, [] { ++TDirection::s_iCountTotal; });
    const TaskHandle id = call->getTaskId();
    const int32_t total = TDirection::s_iCountTotal;
    TDirection::AllClear();
    step();
    EXPECT_EQ(TDirection::s_iCountTotal, total + 1);
    EXPECT_EQ(_sIdManager::get(id), nullptr);
    // Without a function it only ends.
    auto* empty = new TDirectionCall(0, nullptr);
    const TaskHandle emptyId = empty->getTaskId();
    step();
    EXPECT_EQ(_sIdManager::get(emptyId), nullptr);
}

TEST_F(DirectionItems, AnArmRequestForAnAbsentPlayerOrRideIsGoneAtOnce) {
    const int32_t before = TDirection::s_iCount;
    for (const int32_t who : {0, 1, TDirectionUdeAnim::kRide, 7}) {
        SCOPED_TRACE(who);
        (new TDirectionUdeAnim)->initSubtitle(who, kArmReach, 1, 2, 3, 0);
        EXPECT_EQ(TDirection::s_iCount, before);
    }
}

TEST_F(DirectionItems, APromptItemOutsideAStageOnlyTakesItsTime) {
    ASSERT_EQ(g_pActionSequence, nullptr);
    (new TDirectionAction)->initSubtitle(kSequence1_1, 0.1f, 0);
    step(10);
    EXPECT_EQ(TDirection::s_pLast, nullptr);
}

TEST_F(DirectionItems, AVoiceWithoutANameOnlyTakesItsTime) {
    auto* voice = new TDirectionSound;
    voice->initSubtitle(nullptr, 0.1f, 0);
    EXPECT_TRUE(voice->fileName().empty());
    auto* line = new TDirectionFandrell(nullptr, 0.1f, 0, 3);
    EXPECT_TRUE(line->dataName().empty());
    step(10);
    EXPECT_EQ(TDirection::s_pLast, nullptr);
}

TEST_F(DirectionItems, SubtitlesThatShowAtOnceTakeRowsAndCloseUpAsTheLinesUnderThemEnd) {
    auto* first = new TDirectionFandrell(kSubtitleFile, 0.5f, 0, 3);
    auto* second = new TDirectionFandrell(kSubtitleFile, 2, 0.1f, 4);
    auto* other = new TDirectionFandrell("telop.fdr", 2, 0, 1); // another file keeps its place
    EXPECT_EQ(second->row(), -1);
    step(10);
    EXPECT_EQ(first->row(), 0);
    EXPECT_EQ(second->row(), 1);
    EXPECT_EQ(other->row(), 0);
    step(40); // the first line has ended, and the second comes down to its row
    EXPECT_EQ(second->row(), 0);
    auto* third = new TDirectionFandrell(kSubtitleFile, 1, 0, 5);
    step();
    EXPECT_EQ(second->row(), 0);
    EXPECT_EQ(third->row(), 1);
}

} // namespace
