/*
 * Runs small jobs on a thread pool and checks their order, their pending state and the mode in
 * which a poll waits for the work.
 */
#include "foundation/thread/thread_pool.h"

#include <gtest/gtest.h>

namespace tovel {
namespace {

using namespace std::chrono_literals;

TEST(ThreadPool, RunsJobsInOrderAndFinishesThemBeforeItGoes) {
    struct Step {
        std::string* log;
        char letter;
        Job job;
    };
    std::string log;
    Step steps[] = {{&log, 'a'}, {&log, 'b'}, {&log, 'c'}};
    {
        // The inner scope destroys the pool before log is compared, so its destructor has to
        // finish whatever is still queued. A single worker fixes the order.
        ThreadPool pool(1);
        for (Step& step : steps) {
            step.job.set(
                [](void* data, WorkerThread*) {
                    const Step& self = *static_cast<Step*>(data);
                    *self.log += self.letter;
                },
                &step);
            EXPECT_TRUE(pool.addJob(step.job));
        }
    }
    EXPECT_EQ(log, "abc");
}

TEST(ThreadPool, APendingJobIsNotFinishedAndCannotBeQueuedTwice) {
    ThreadPool pool(3);
    // Until it is set, gate keeps the job pending, so the second addJob must be refused however
    // the threads are scheduled.
    Event gate;
    Job job([](void* event, WorkerThread*) { static_cast<Event*>(event)->wait(); }, &gate);
    EXPECT_FALSE(job.isFinished());
    EXPECT_TRUE(pool.addJob(job));
    EXPECT_FALSE(pool.addJob(job));
    EXPECT_TRUE(job.isPending());
    gate.set();
    pool.waitIdle();
    EXPECT_TRUE(job.isFinished());
    EXPECT_TRUE(pool.addJob(job));
}

TEST(ThreadPool, InDeterministicModeTheFirstPollWaits) {
    ThreadPool pool(3);
    // Nobody sets this event, so the job lasts 20 ms and a true isFinished right after addJob
    // means that the poll waited.
    Job job([](void*, WorkerThread*) { EXPECT_FALSE(Event().wait(20ms)); }, nullptr);
    ThreadPool::setDeterministic(true);
    EXPECT_FALSE(job.isFinished());
    pool.addJob(job);
    EXPECT_TRUE(job.isFinished());
    ThreadPool::setDeterministic(false);
}

} // namespace
} // namespace tovel
