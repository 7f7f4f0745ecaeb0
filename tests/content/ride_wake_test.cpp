// The wakes of the rides, out of the default data, as their riders see them.

#include "effect/kernel/fdk_trunk.h"
#include "effect/kernel/kiv_fandrell_system.h"
#include "game/stage/bank_manager.h"
#include "tests/content/one_recipe.h"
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

/// The wakes' effects from their archive, started where the game starts them, at the water.
class RideWake : public test::GraphicsTest {
protected:
    RideWake() : GraphicsTest(kWidth, kHeight) {
        EXPECT_TRUE(test::writeRecipe("traces", directory.path()));
        scene.cameras.attach();
        EXPECT_TRUE(banks.openFileXaf(kBankSystem, "data/bank_system.xaf"));
        EXPECT_TRUE(banks.openFileXaf(kBankCommon, (directory / "data/bank_common.xaf").c_str()));
        banks.initFandrellSystem();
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

// Each wake is thrown up right under its riders' eyes: the boat's, 14 above the water as they
// row astern and 8 as they lean out; the tube's, 10 above it, less as it rolls up the chute's
// wall. Seen from the side by a level eye lower than those, whose height is on the middle row of
// the picture at any distance, none of the wake shows above that row; yet it is seen below it.
TEST_F(RideWake, StaysWellUnderTheRidersEyesAndIsSeen) {
    struct Wake {
        const char* stem;
        float eye; // the height that it stays under
    };
    for (const Wake wake :
         {Wake{"ny_boatside01", 7}, Wake{"ny_boatback01", 7}, Wake{"mn_slope01", 6}}) {
        banks.load((std::string("effect/") + wake.stem).c_str());
        scene.look({50, wake.eye, 0}, {0, wake.eye, 0});
        const test::Screenshot empty = frame(nullptr);
        FdkTrunk trunk{1};
        const std::string name = std::string(wake.stem) + ".fdr";
        ASSERT_TRUE(trunk.Start(banks.fdDataInst(banks.getFDDataNo(name.c_str())), 0)) << name;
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
