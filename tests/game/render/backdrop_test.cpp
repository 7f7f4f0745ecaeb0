/*
 * Draws skies and far scenery in a small window and checks them by reading pixels and the stage's
 * fields. The fixture opens the common bank before a test body runs, so a stage finds its data
 * there unless the test closes the bank first. A stage is driven in the game's order: init or
 * changeSky decides what is loaded, setFarModelMat places the far models, and exec then keeps or
 * replaces that placement. The demonstration test needs no window, since it only asks two
 * functions for their answers.
 */
#include "content/data/sky/skies.h"
#include "engine/database/shape_header.h"
#include "engine/records/state.h"
#include "game/core/stage_number.h"
#include "game/render/backdrop.h"
#include "game/render/draw_callbacks.h"
#include "game/render/light_params.h"
#include "game/stage/bank_manager.h"
#include "tests/support/graphics.h"
#include "tests/support/lit_scene.h"
#include "tests/support/near.h"

namespace {

class Backdrop : public test::GraphicsTest {
protected:
    Backdrop() : GraphicsTest(160, 90) { banks.openFileXaf(kBankCommon, "./data/bank_common.xaf"); }

    hvzBankManager banks;
    test::LitScene scene;
    acpStage stage;
};

TEST_F(Backdrop, EverySkyHasAGradientAndTheNightIsDark) {
    const struct {
        SkyKind kind;
        LightSet set;
        int least, most;
    } kSkies[] = {{kSkyDay, KTP_ST1_GAME_START, 180, 255},
                  {kSkyEvening, KTP_ST5_OPENING, 150, 255},
                  {kSkyDawn, KTP_ST6_OPENING_A, 150, 255},
                  {kSkyNight, KTP_ST5_HELIPORT, 15, 60}};
    // One model serves the four skies in turn, so setSky must also work on a model that already
    // carries another sky.
    _sStandardModel& sky = scene.models.emplace_back();
    for (const auto& [kind, set, least, most] : kSkies) {
        acpStage::setSky(&sky, kind);
        setLightParams(set, true);
        // The camera looks level, so the centre pixel lies on the horizon.
        scene.look({}, {0, 0, -1});
        scene.drawFrames();
        const _sColor8 horizon = test::Screenshot::ofWindow().centre();
        EXPECT_GE(horizon.g, least) << kind;
        EXPECT_LE(horizon.g, most) << kind;
        // sunDirection points the way the light travels, so its level part leads away from the
        // sun. Halved and added to straight up, it gives a steep view, at least 70 degrees high
        // for a sun 45 degrees up, that keeps the sun out of the centre.
        scene.look({}, scene.lights.sunDirection().horizontal() * 0.5f + _sVector3d::unitPY);
        scene.drawFrames();
        EXPECT_LT(test::Screenshot::ofWindow().centre().r, horizon.r * 0.8) << kind;
    }
}

TEST_F(Backdrop, TheNightBringsHillsThatTurnWithTheArea) {
    // A stage number with no scenery of its own falls back to the day sky and loads no far models.
    stage.init(99);
    EXPECT_EQ(stage.skyKind, kSkyDay);
    EXPECT_FALSE(stage.farLoaded);

    stage.changeSky(kSkyNight);
    ASSERT_TRUE(stage.farLoaded);
    EXPECT_EQ(stage.skyModel.getShapeHeader()->shape[0]->state->fpCallBack, procCallBackSkyDomeN);
    scene.lights.areaYaw = _sMath::kHalfPi;
    stage.setFarModelMat(_sMatrix34::fromTranslation({0, 0, 5}));
    // The quarter turn of the area carries (0, 0, 5) round to (5, 0, 0).
    EXPECT_TRUE(test::near(stage.farModel[0].mtxWorld.translation(), {5, 0, 0}));
    stage.exec();
    // exec rebuilds the matrix from the yaw alone, so the translation given above is gone.
    EXPECT_TRUE(test::near(stage.farModel[0].mtxWorld, _sMatrix34::rotationY(_sMath::kHalfPi)));
}

TEST_F(Backdrop, FindsEachStagesFarModelsAndKeepsFiveAtMost) {
    for (const auto& [number, copies] : {std::pair(kStage3, 7), {kStage5, 1}, {kStage6, 2}}) {
        const std::string file = "stage" + std::to_string(number) + ".zfo";
        kit::SceneBuilder builder(file);
        for (int i = 0; i < copies; ++i) {
            content::addFarModel(builder, number);
        }
        builder.load()->fullName = file;

        g_Progress.stage = number;
        // The same stage is initialised three times, so the count must start afresh: 7 copies give
        // 5, then 1 gives 1 and 2 give 2.
        stage.init(number);
        ASSERT_TRUE(stage.farLoaded);
        EXPECT_EQ(stage.farCount, std::min(copies, 5));
        const auto place = _sMatrix34::fromTranslation({1, 2, 3});
        stage.setFarModelMat(place);
        stage.exec();
        EXPECT_EQ(stage.farModel[0].mtxWorld == place, number == kStage5)
            << "Only the river stays.";
    }
}

// Each stage's demonstrations have its own lights wherever they start. The cave stage's show no
// sky, in the cave or on the valley's rim, nor does the river's from its still water.
TEST(DemonstrationBackdrop, EachStageLightsItsDemonstrationsAlikeAndTheCaveStagesHaveNoSky) {
    // Stage 2 is listed twice with the same lights, which shows that the starting area decides
    // only about the sky.
    const struct {
        int32_t stage;
        int32_t startArea;
        LightSet lights;
        bool sky;
    } kStarts[] = {{kStage1, 1, KTP_ST1_GAME_START, true},
                   {kStage2, 15, KTP_ST2_GAME_RESTART, true},
                   {kStage2, 17, KTP_ST2_GAME_RESTART, false},
                   {kStage3, 11, KTP_ST3_ACTION1_END, false},
                   {kStage3, 27, KTP_ST3_ACTION1_END, false}};
    for (const auto& start : kStarts) {
        SCOPED_TRACE(testing::Message() << start.stage << " from " << start.startArea);
        EXPECT_EQ(demonstrationLightsOf(start.stage), start.lights);
        EXPECT_EQ(isSkyShownInDemonstration(start.stage, start.startArea), start.sky);
    }
}

TEST_F(Backdrop, SurvivesMissingFiles) {
    banks.closeFileXaf(kBankCommon);
    stage.init(kStage3);
    stage.exec();
    EXPECT_FALSE(stage.propsCastShadow || stage.farLoaded || stage.skyModel.isAvailable());
}

} // namespace
