/*
 * Checks the registered modules as a whole: that the id table matches what is registered, that an
 * effect using the full table runs, and that damaged copies of its data can be loaded and run. The
 * first two compare results, while the last has no expectations and passes if the runs come to
 * their end. The fixture supplies the effect system and view that the modules draw through, and
 * `play` loads raw bytes and runs them.
 */
#include "effect/kernel/kiv_fandrell_system.h"
#include "tests/effect/loaded_effect.h"
#include "tests/effect/modules/catalogue_effect.h"
#include "tests/support/view.h"

#include <algorithm>
#include <random>

#include <gtest/gtest.h>

namespace {

bool isCatalogued(uint32_t id) {
    return std::find(test::kModuleIds.begin(), test::kModuleIds.end(), id) !=
           test::kModuleIds.end();
}

/// The effect system over a view that is never drawn, so that the modules' draw calls queue.
class Catalogue : public testing::Test {
protected:
    /// Runs every trunk of the files for that many frames, drawing each.
    void play(std::vector<uint8_t> fdd, std::vector<uint8_t> fdr, int frames) {
        FdkDataInst data(fdd, false);
        data.AttachResource(fdr);
        // The number of trunks is read from the data, which may be altered, so the cap keeps a
        // huge count from making the test run on and on.
        for (uint32_t number = 0; number < std::min(data.GetTrunkDataNum(), 2u); ++number) {
            FdkTrunk trunk(1);
            // The result is not looked at: damaged data may fail to start, and the frames below
            // are then served to a trunk that has not started.
            trunk.Start(&data, number);
            for (int frame = 0; frame < frames; ++frame) {
                // Each fifth frame has a step of 0, so a run of 10 pauses at frames 4 and 9, and a
                // run of 4 not at all.
                trunk.ServerExec(frame % 5 == 4 ? 0.0f : 1.0f);
                system->preTrunkDraw();
                trunk.ServerDraw();
                system->postTrunkDraw();
                view.restart();
                trunk.ServerPostExec();
            }
        }
    }

    // Members go in reverse order, so the system, which was given the view's address, is destroyed
    // before the view.
    test::PrimitiveBuffers buffers{0x40000, 2048};
    test::View view{1, 4096};
    std::unique_ptr<KivFandrellSystem> system{
        KivFandrellSystem::initialize(1, &view, nullptr, KivFandrellSystem::kDefaultListSize)};
};

TEST_F(Catalogue, EveryKindAndNoOtherIdHasAModule) {
    FdkMomServer server;
    KivFandrellSystem::initializeMomentums(&server);
    // Ids from 2000 up are not looked at; a module numbered higher needs a larger bound here.
    for (uint32_t id = 0; id < 2000; ++id) {
        EXPECT_EQ(server._GetMomentumSetup(id) != nullptr, isCatalogued(id)) << id;
    }
}

TEST_F(Catalogue, AnEffectWithEveryKindRunsAndOnlyAnUnknownIdFailsItsLeaf) {
    std::vector<uint32_t> ids(test::kModuleIds.begin(), test::kModuleIds.end());
    // The unknown id goes last, so the controls before it keep their places in the table.
    ids.push_back(252);
    const kit::EffectBuilder effect = test::catalogueEffect(ids);
    test::LoadedEffect running(effect);
    for (int frame = 0; frame < 20; ++frame) {
        running.run();
        // run() draws within itself, so the system's draw is closed after it and opened again for
        // the next frame.
        system->postTrunkDraw();
        view.restart();
        system->preTrunkDraw();
    }
    for (uint32_t control = 0; control < ids.size(); ++control) {
        const _fdkLeafList& leaves = running.leaves(0, control);
        // Without this an empty list would pass the loop below unchecked.
        ASSERT_FALSE(leaves.empty()) << ids[control];
        for (const _fdkLeaf& leaf : leaves) {
            EXPECT_EQ(leaf.isFailed(), ids[control] == 252) << ids[control];
        }
    }
}

TEST_F(Catalogue, TruncatedAndMutatedCopiesRunHarmlessly) {
    const std::vector<uint32_t> ids(test::kModuleIds.begin(), test::kModuleIds.end());
    for (const uint32_t filler : {0u, 1u, 0xFFFFFFFFu, 0x40000000u, 0x80000000u, 7u}) {
        const kit::EffectBuilder effect = test::catalogueEffect(ids, filler);
        const std::vector<uint8_t> fdd = effect.nativeData(), fdr = effect.resourceData();
        play(fdd, fdr, 12);
        // Cuts the data to a third, to a half, and by its last 4 bytes; the resource data stays
        // whole.
        for (const size_t length : {fdd.size() / 3, fdd.size() / 2, fdd.size() - 4}) {
            play({fdd.begin(), fdd.begin() + static_cast<std::ptrdiff_t>(length)}, fdr, 4);
        }
        // Seeded by the filler, so a failing copy comes out the same on the next run.
        std::mt19937 random(filler);
        for (int copy = 0; copy < 60; ++copy) {
            std::vector<uint8_t> mutated = fdd;
            // Makes one to four changes: copy 0 gets one, copy 3 four, and copy 4 one again. Two
            // of them may hit the same byte.
            for (int change = 0; change <= copy % 4; ++change) {
                mutated[random() % mutated.size()] = static_cast<uint8_t>(random());
            }
            play(mutated, fdr, 10);
        }
    }
}

} // namespace
