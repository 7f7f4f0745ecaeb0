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
#include <vector>

namespace {

using namespace kit;
using test::Screenshot;

constexpr int kWidth = 320;
constexpr int kHeight = 180;

/// A point of the world, where the prop is seen or where nothing of it should be.
struct Probe {
    Vec3 point;
    bool isProp;
};

bool isWood(const _sColor8& c) {
    return c.r > c.b + 40 && c.r > c.g;
}

bool isSteel(const _sColor8& c) {
    return c.r > 30 && c.b + 5 >= c.r && c.g <= c.b + 20;
}

bool isSandstone(const _sColor8& c) {
    return c.r > 60 && c.r > c.b + 15 && c.r >= c.g;
}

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

/// The props of the park that stand on the ground, drawn as the game draws them: on grass, lit as
/// the park is, casting and receiving shadows but not on themselves.
class ParkProp : public test::GraphicsTest, public testing::WithParamInterface<Stand> {
protected:
    ParkProp() : GraphicsTest(kWidth, kHeight) {
        banks.openFileXaf(kBankCommon, "./data/bank_common.xaf");
        setLightParams(KTP_ST5_GAME_START, true);
        SceneBuilder builder("grass");
        addModel(builder, "ground", {{disc(400, kGrass), {.shader = shader::kGround}}});
        setStateShadowCasterReceiver(&scene.add(builder.load(), 0), true);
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

// Each prop rests on the ground, whole from its foot to its top: nothing of it is sunk into the
// grass, and nothing floats over it with a gap under it.
TEST_P(ParkProp, StandsOnTheGroundInOnePiece) {
    const Stand& stand = GetParam();
    scene.look(stand.eye, stand.target);
    setStateShadowCasterReceiverNoSelf(stand.file, true);
    _sStandardModel& prop = scene.add(bankScene(stand.file), 0);
    prop.mtxWorld.setTranslation({0, stand.origin, 0});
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
        // The park's pillar, a pedestal whose body of 5 rests on the ground with the model's
        // origin at its centre. Seen level with the top of its plinth: the plinth on the ground,
        // the shaft on the plinth, the cap on the shaft.
        Stand{"oso_ty_st5_hashira.zfo",
              5,
              {0, 0.9f, 45},
              {0, 0.9f, 0},
              isSandstone,
              {{{0, 0.3f, 3.5f}, true},
               {{0, 0.9f, 3.5f}, true},
               {{0, 8, 3}, true},
               {{0, 16.1f, 3.5f}, true},
               {{0, 17, 3.5f}, false}}}),
    [](const testing::TestParamInfo<Stand>& info) {
        std::string name = info.param.file;
        return name.substr(7, name.find('.') - 7);
    });

} // namespace
