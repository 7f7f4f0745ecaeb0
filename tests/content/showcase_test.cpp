// The whole way from recipes to the screen: builders, archives, banks, players and renderer.

#include "anim/scene_object.h"
#include "content/generator/generator.h"
#include "content/kit/effects/effect_file.h"
#include "content/kit/figure/creature.h"
#include "content/kit/modelling.h"
#include "effect/kernel/fdk_trunk.h"
#include "effect/kernel/kiv_fandrell_system.h"
#include "game/stage/bank_manager.h"
#include "tests/support/graphics.h"
#include "tests/support/lit_scene.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/view.h"

namespace {

using namespace kit;
using content::Bank;

// Makes everything that the test looks up again by name, all in the one bank that it opens from
// its own directory. The colours matter as much as the shapes, since the test tells the parts
// apart on the screen by colour alone: blue shell, red parcel, green particles, yellow text.
void makeShowcase(content::Output& out) {
    Creature beetle("beetle", Anatomy::beetle(kCobalt, kSnow));
    // The parcel has to be attached before the rig's bytes are taken, or the model would be
    // written without it.
    beetle.rig.attach("j_belly2", box({5, 5, 5}).moved({0, 11, -3.6f}),
                      {.texture = {"parcel", stripes(kScarlet, kCrimson, 2, 2)}});
    out.add(Bank::Extra, "beetle.zfo", beetle.rig.bytes());
    out.add(Bank::Extra, "walk.oxa",
            cycle(beetle.rig, "walk", 60, beetle.walk({0, 0, 6}, 0, 4)).bytes());

    fx::EffectFile effects("show");
    // The numbers 0 here and 1 for the text are those with which the test starts its two trunks.
    effects.world(0).spray({.picture = fx::Stock::Dot,
                            .flow = -1,
                            .velocity = {0, 0.8f, 0},
                            .spread = {0.2f, 0.2f, 0.2f},
                            .color = Color::green});
    effects.screen(1)
        .text("SPECIAL DELIVERY", {.font = fx::Font::Headline72, .color = Color::yellow})
        .at(0, 280);
    effects.addTo(out, Bank::Extra);
}

/// The mean column of the pixels whose channel outweighs the two others, and how many they are.
struct Patch {
    // Doubling the channel and comparing it with the sum of all three asks whether it exceeds the
    // other two together: 120, 50, 60 passes, as 240 > 230. An even yellow such as 255, 255, 0
    // counts as neither red nor green, as 510 is not above 510, so the text stays out of the
    // patches.
    Patch(const test::Screenshot& shot, uint8_t Color::*channel) {
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const Color pixel = shot.at(x, y);
                if (pixel.*channel > 100 && pixel.*channel * 2 > pixel.r + pixel.g + pixel.b) {
                    // A running mean: columns 10 and 20 give 10, then 10 + 10 / 2 = 15. The count
                    // is raised before the division, so it is never zero.
                    column += (float(x) - column) / float(++pixels);
                }
            }
        }
    }

    // These initial values are set before the constructor's body runs, which adds to them; without
    // a matching pixel both stay 0.
    float column = 0;
    int pixels = 0;
};

class Showcase : public test::GraphicsTest {
protected:
    // The pixel counts and the shift of 60 columns that the test expects hold for a picture of
    // this size.
    Showcase() : GraphicsTest(680, 384) {}
};

TEST_F(Showcase, AWalkingCreatureParticlesAndTextComeOutOfAnArchive) {
    const test::TemporaryDirectory directory;
    ASSERT_TRUE(
        content::writeDataSet(content::make({{"showcase", makeShowcase}}), directory.path()));

    const test::PrimitiveBuffers buffers;
    test::LitScene scene;
    // The camera looks almost straight along x, across the beetle's way along z, so its walk shows
    // as a shift of columns.
    scene.look({-55, 22, 12}, {0, 9, 10});
    scene.cameras.attach(); // the effect system takes the camera that it finds
    hvzBankManager banks;
    ASSERT_TRUE(banks.openFileXaf(kBankSystem, "data/bank_system.xaf"));
    ASSERT_TRUE(banks.openFileXaf(kBankExtra, (directory / "data/bank_extra.xaf").c_str()));
    banks.initFandrellSystem();

    // Declared after the banks, the beetle and the trunks are destroyed before them.
    oxa::SceneObject beetle(mainView(), banks.getSceneDatabase("beetle.zfo"), false, 0, 1, 1, 1);
    ASSERT_TRUE(beetle.addResource(banks.getAnimDatabase("walk.oxa"), 0, true, false));
    beetle.startAnimation(oxa::Animation::kLOOP, 0);
    FdkTrunk trunks[] = {FdkTrunk(1), FdkTrunk(1)};
    for (uint32_t number = 0; number < 2; ++number) {
        ASSERT_TRUE(trunks[number].Start(banks.fdDataInst(banks.getFDDataNo("show.fdr")), number));
    }
    // Runs whole frames and takes the picture after the last one. The beetle is updated before it
    // is added to the scene, so that it is drawn in its new pose, and both trunks have drawn
    // before the effect system's closing step. Nothing is reset between calls, so the second
    // picture below shows frame 2 + 35 = 37.
    const auto play = [&](int frames) {
        while (frames-- > 0) {
            scene.queueFrame();
            beetle.update();
            beetle.addScene();
            for (FdkTrunk& trunk : trunks) {
                trunk.ServerExec(1);
                trunk.ServerDraw();
                trunk.ServerPostExec();
            }
            KivFandrellSystem::_pInstance->postTrunkDraw();
            _sScene::execute();
            _sScene::executeEnd();
        }
        return test::Screenshot::ofWindow();
    };

    const test::Screenshot before = play(2);
    const test::Screenshot after = play(35);
    for (const auto channel : {&Color::b, &Color::r}) { // its shell and its parcel
        EXPECT_GT(Patch(after, channel).pixels, 500);
        // The shell and the parcel must both shift, which shows that the attached box travels with
        // the body.
        EXPECT_GT(Patch(after, channel).column, Patch(before, channel).column + 60);
    }
    EXPECT_GT(Patch(after, &Color::g).pixels, 500);
    EXPECT_GT(after.count(Color::yellow, 20), 1000);
}

} // namespace
