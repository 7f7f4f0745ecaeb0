// The boat's wake, out of the default data, as the riders see it.

#include "content/generator/generator.h"
#include "effect/kernel/fdk_trunk.h"
#include "effect/kernel/kiv_fandrell_system.h"
#include "game/stage/bank_manager.h"
#include "tests/support/graphics.h"
#include "tests/support/lit_scene.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/view.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 680;
constexpr int kHeight = 384;

/// The wake's effects from their archive, started where the game starts them, at the water.
class BoatWake : public test::GraphicsTest {
protected:
    BoatWake() : GraphicsTest(kWidth, kHeight) {
        std::vector<content::Recipe> recipes;
        std::ranges::copy_if(content::recipes(), std::back_inserter(recipes),
                             [](const content::Recipe& recipe) {
                                 return std::string_view(recipe.name) == "traces";
                             });
        EXPECT_EQ(recipes.size(), 1u);
        EXPECT_TRUE(content::writeDataSet(content::make(recipes), directory.path()));
        scene.cameras.attach();
        EXPECT_TRUE(banks.openFileXaf(kBankSystem, "data/bank_system.xaf"));
        EXPECT_TRUE(banks.openFileXaf(kBankCommon, (directory / "data/bank_common.xaf").c_str()));
        banks.initFandrellSystem();
        banks.load("effect/ny_boat");
    }

    test::Screenshot frame(FdkTrunk* trunk) {
        scene.queueFrame();
        if (trunk) {
            trunk->ServerExec(1);
            trunk->ServerDraw();
            trunk->ServerPostExec();
        }
        KivFandrellSystem::_pInstance->postTrunkDraw();
        _sScene::execute();
        _sScene::executeEnd();
        return test::Screenshot::ofWindow();
    }

    const test::TemporaryDirectory directory;
    const test::PrimitiveBuffers buffers;
    test::LitScene scene;
    hvzBankManager banks;
};

bool differs(_sColor8 a, _sColor8 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
}

// Rowing astern, the riders' eyes are 14 above the water, 8 as they lean out, and the wake is
// thrown up right under them. Seen from the side by a level eye a little lower than that, whose
// height is on the middle row of the picture at any distance, none of the wake shows above that
// row; yet it is seen below it.
TEST_F(BoatWake, StaysWellUnderTheRidersEyesAndIsSeen) {
    constexpr float kEye = 7;
    scene.look({50, kEye, 0}, {0, kEye, 0});
    const test::Screenshot empty = frame(nullptr);
    for (const char* name : {"ny_boatside01.fdr", "ny_boatback01.fdr"}) {
        FdkTrunk trunk{1};
        ASSERT_TRUE(trunk.Start(banks.fdDataInst(banks.getFDDataNo(name)), 0)) << name;
        int highest = kHeight; // the top row drawn on, from the top
        int seen = 0;          // the most pixels drawn on in a frame
        for (int time = 0; time < 45; ++time) {
            const test::Screenshot shot = frame(&trunk);
            int drawn = 0;
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < kWidth; ++x) {
                    if (differs(shot.at(x, y), empty.at(x, y))) {
                        highest = std::min(highest, y);
                        ++drawn;
                    }
                }
            }
            seen = std::max(seen, drawn);
        }
        EXPECT_GT(highest, kHeight / 2) << name;
        EXPECT_GT(seen, 400) << name;
    }
}

} // namespace
