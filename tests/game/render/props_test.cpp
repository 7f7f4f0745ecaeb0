#include "content/kit/game_shaders.h"
#include "content/kit/modelling.h"
#include "content/kit/scene_builder.h"
#include "game/core/console.h"
#include "game/render/light_params.h"
#include "game/render/shadow_flags.h"
#include "game/stage/bank_manager.h"
#include "tests/support/graphics.h"
#include "tests/support/lit_scene.h"

namespace {

using namespace kit;
using test::Screenshot;

constexpr int kWidth = 320;
constexpr int kHeight = 180;

/// A breakable prop of the common bank, drawn as the game draws it: on grass, seen from where a
/// player stands, casting and receiving shadows but not on itself.
class BreakableProp : public test::GraphicsTest {
protected:
    BreakableProp() : GraphicsTest(kWidth, kHeight) {
        banks.openFileXaf(kBankCommon, "./data/bank_common.xaf");
        setLightParams(KTP_ST5_GAME_START, true);
        SceneBuilder builder("grass");
        addModel(builder, "ground", {{disc(400, kGrass), {.shader = shader::kGround}}});
        setStateShadowCasterReceiver(&scene.add(builder.load(), 0), true);
    }

    /// Where the factory puts a container's model: the body of radius 10 rests on the ground, and
    /// the model's origin lies 2 below its centre.
    _sStandardModel& place(const char* file) {
        setStateShadowCasterReceiverNoSelf(file, true);
        _sStandardModel& prop = scene.add(bankScene(file), 0);
        prop.mtxWorld.setTranslation({0, 8, 0});
        return prop;
    }

    /// The colour drawn at a point of the world.
    _sColor8 at(const Screenshot& shot, const Vec3& point) const {
        const Vec3 clip = mainView()->getViewProjectionMatrix().project(point);
        return shot.at(int(0.5f * kWidth * (1 + clip.x)), int(0.5f * kHeight * (1 - clip.y)));
    }

    hvzBankManager banks;
    test::LitScene scene;
};

bool isWood(const _sColor8& c) {
    return c.r > c.b + 40 && c.r > c.g;
}

bool isIron(const _sColor8& c) {
    return c.b >= c.r && c.g + 30 > c.r;
}

TEST_F(BreakableProp, TheWoodenBoxStandsOnTheGroundWithItsBandsOnItsSides) {
    place("oso_ny_woodenbox.zfo");
    // A little above it and off its front face, as the path in the park passes it.
    scene.look({0, 14, 46}, {0, 4, 0});
    scene.drawFrames(2);
    const Screenshot shot = Screenshot::ofWindow();
    const auto seen = [&](float height, float z) {
        const _sColor8 colour = at(shot, {0, height, z});
        return std::pair(colour, testing::Message() << height << ": " << int(colour.r) << ", "
                                                    << int(colour.g) << ", " << int(colour.b));
    };
    constexpr float kFront = 6.2f;

    // Wood from the ground to the lid, with nothing seen between its planks and a band.
    for (const float height : {0.6f, 4.0f, 5.7f, 9.0f}) {
        const auto [colour, told] = seen(height, kFront);
        EXPECT_TRUE(isWood(colour)) << told;
    }
    // Its two iron bands lie across its face.
    for (const float height : {1.8f, 7.2f}) {
        const auto [colour, told] = seen(height, kFront);
        EXPECT_TRUE(isIron(colour)) << told;
    }
    // Nothing of it lies above its lid.
    const auto [above, told] = seen(10.5f, 0);
    EXPECT_FALSE(isWood(above) || isIron(above)) << told;
    // The box was read outside a stage's loading, which the console tells as a late file.
    g_dbgConsole.clear();
}

} // namespace
