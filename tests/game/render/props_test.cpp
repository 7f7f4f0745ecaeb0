#include "content/kit/game_shaders.h"
#include "content/kit/modelling.h"
#include "content/kit/scene_builder.h"
#include "game/core/console.h"
#include "game/render/light_params.h"
#include "game/render/shadow_flags.h"
#include "game/stage/bank_manager.h"
#include "tests/support/graphics.h"
#include "tests/support/lit_scene.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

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

    /// The prop's model with its origin `origin` over the ground, where the factory puts it.
    _sStandardModel& place(const char* file, float origin) {
        setStateShadowCasterReceiverNoSelf(file, true);
        _sStandardModel& prop = scene.add(bankScene(file), 0);
        prop.mtxWorld.setTranslation({0, origin, 0});
        return prop;
    }

    /// The colour drawn at a point of the world, or black where the point is out of the picture.
    _sColor8 at(const Screenshot& shot, const Vec3& point) const {
        const Vec3 clip = mainView()->getViewProjectionMatrix().project(point);
        const int x = int(0.5f * kWidth * (1 + clip.x));
        const int y = int(0.5f * kHeight * (1 - clip.y));
        if (x < 0 || x >= kWidth || y < 0 || y >= kHeight) {
            ADD_FAILURE() << "out of the picture: " << point.x << ", " << point.y << ", "
                          << point.z;
            return {};
        }
        return shot.at(x, y);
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

bool isSteel(const _sColor8& c) {
    return c.r > 30 && c.b + 5 >= c.r && c.g <= c.b + 20;
}

bool isSandstone(const _sColor8& c) {
    return c.r > 60 && c.r > c.b + 15 && c.r >= c.g;
}

TEST_F(BreakableProp, TheWoodenBoxStandsOnTheGroundWithItsBandsOnItsSides) {
    // The body of radius 10 rests on the ground, and the model's origin lies 2 below its centre.
    place("oso_ny_woodenbox.zfo", 8);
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

/// A point of the world, where the prop is seen or where nothing of it should be.
struct Probe {
    Vec3 point;
    bool isProp;
};

/// One of the park's breakable props, as the factory stands it: its origin this high over the
/// ground where its body rests, the camera where a player would see a fault, what it is made of,
/// and points on and off it.
struct Stand {
    const char* file;
    float origin;
    Vec3 eye;
    Vec3 target;
    bool (*isMadeOf)(const _sColor8&);
    std::vector<Probe> probes;
};

void PrintTo(const Stand& stand, std::ostream* out) {
    *out << stand.file;
}

/// The park's stone props are pedestals, whose body of 5 rests on the ground with the model's
/// origin at its centre. Each is seen from well ahead, level with the top of its plinth.
Stand ofStone(const char* file, std::vector<Probe> probes) {
    return {file, 5, {0, 0.9f, 45}, {0, 0.9f, 0}, isSandstone, std::move(probes)};
}

/// The props of the park that stand on the ground, each on its own.
class ParkProp : public BreakableProp, public testing::WithParamInterface<Stand> {};

// Each prop rests on the ground, whole from its foot to its top: nothing of it is sunk into the
// grass, and nothing floats over it with a gap under it.
TEST_P(ParkProp, StandsOnTheGroundInOnePiece) {
    const Stand& stand = GetParam();
    scene.look(stand.eye, stand.target);
    place(stand.file, stand.origin);
    scene.drawFrames(2);
    const Screenshot shot = Screenshot::ofWindow();
    shot.savePng(::testing::TempDir() + "park_prop_" + std::string(stand.file) + ".png");
    for (const Probe& probe : stand.probes) {
        const _sColor8 seen = at(shot, probe.point);
        EXPECT_EQ(stand.isMadeOf(seen), probe.isProp)
            << probe.point.x << ", " << probe.point.y << ", " << probe.point.z << ": "
            << int(seen.r) << ", " << int(seen.g) << ", " << int(seen.b);
    }
    // The props were read outside a stage's loading, which the console tells as late files.
    g_dbgConsole.clear();
}

INSTANTIATE_TEST_SUITE_P(
    Park, ParkProp,
    testing::Values(
        // The bottle crate: its body of 1.5 rests on the ground, the model's origin 1.5 below its
        // centre. Seen level with the top of its frame, that is wood from the ground to the rim,
        // and the bottles stand in it.
        Stand{"oso_ny_bottlecase_a.zfo",
              0,
              {0, 1.5f, 12},
              {0, 1.5f, 0},
              isWood,
              {{{0, 0.3f, 1.55f}, true},
               {{0, 1.5f, 1.55f}, true},
               {{0, 2, 1.55f}, true},
               {{0, 3.6f, 0}, false}}},
        // The can of fuel: its body of 4.25 rests on the ground, the model's origin that far
        // below its centre. Steel from the ground to its top, and its cap on the top.
        Stand{"oso_ny_18lcan.zfo",
              0,
              {0, 9, 20},
              {0, 3.5f, 0},
              isSteel,
              {{{0, 0.4f, 2.55f}, true},
               {{0, 3.5f, 2.55f}, true},
               {{0, 6.6f, 2.55f}, true},
               {{1.2f, 7.3f, 0}, true},
               {{-1.5f, 8, 0}, false}}},
        // The park's pillar: the plinth on the ground, the shaft on the plinth, the cap on the
        // shaft.
        ofStone("oso_ty_st5_hashira.zfo", {{{0, 0.3f, 3.5f}, true},
                                           {{0, 0.9f, 3.5f}, true},
                                           {{0, 8, 3}, true},
                                           {{0, 16.1f, 3.5f}, true},
                                           {{0, 17, 3.5f}, false}}),
        // The worn pedestal of four steps: the lowest step on the ground and each of the others
        // on the one below it, the top one at 10.
        ofStone("oso_ny_pedestal_before_p04.zfo", {{{0, 0.3f, 4.9f}, true},
                                                   {{0, 2.4f, 4.9f}, true},
                                                   {{0, 9.5f, 2.6f}, true},
                                                   {{0, 10.6f, 2.6f}, false}})),
    [](const testing::TestParamInfo<Stand>& info) {
        std::string name = info.param.file;
        return name.substr(7, name.find('.') - 7);
    });

} // namespace
