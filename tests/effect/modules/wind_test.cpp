/*
 * Runs one leaf of windy particles for five frames and checks that it is still alive at the end.
 */
#include "tests/effect/modules/module_stage.h"

#include <gtest/gtest.h>

namespace {

/// A calculated particle set in a looping wind whose entries take no time, or less than none.
TEST(TimelessWind, FinishesInsteadOfLoopingForEver) {
    for (const float duration : {0.0f, -3.0f}) {
        test::ModuleStage stage;
        kit::fx::Block<fdm::ParticleBillboard> particles;
        particles.orbit = fdm::ParticleBillboard::kWindy;
        particles.windLoops = 1;
        const fdm::ParticleBillboard::Wind gust{.random = fdm::kRandomOnce,
                                                .target = {{1, 1}, {0, 0}, {0, 0}},
                                                .duration = {duration, duration}};
        // With zero or negative durations, going through both entries and round again uses up no
        // time.
        particles.link(particles.winds, {gust, gust});
        particles.link(particles.placements, {{}});
        kit::fx::add(stage.branch.addLeaf(), particles);
        test::LoadedEffect& running = stage.start();
        // A search for an entry with time left would hang in this call, before the leaves are
        // counted.
        running.run(5);
        int alive = 0;
        for (const _fdkLeaf& leaf : running.leaves()) {
            alive += !leaf.isFailed() && !leaf.isEnded();
        }
        EXPECT_EQ(alive, 1) << duration;
    }
}

} // namespace
