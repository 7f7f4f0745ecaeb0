// The kinds of effect module that the default data shows.

#include "content/generator/generator.h"
#include "content/kit/palette.h"
#include "effect/kernel/fdk_chunks.h"
#include "effect/kernel/fdk_trunk.h"
#include "effect/kernel/kiv_fandrell_system.h"
#include "effect/kernel/tk_camera.h"
#include "effect/kernel/tk_env.h"
#include "effect/kernel/tk_object3d.h"
#include "effect/modules/records/module_id.h"
#include "game/stage/bank_manager.h"
#include "tests/content/one_recipe.h"
#include "tests/effect/modules/catalogue_effect.h"
#include "tests/support/graphics.h"
#include "tests/support/lit_scene.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/view.h"

#include <algorithm>
#include <map>
#include <set>

#include <gtest/gtest.h>

namespace {

using namespace kit;

using File = content::Output::File;

/// The module ids of one native effect file, from all its trunks, branches, leaves and lists.
std::set<uint32_t> moduleIdsOf(File& file) {
    // A set, since one kind of module may stand in many leaves of the same file.
    std::set<uint32_t> ids;
    const _fddHeader* header = FdkSolveChunkFDDA({file.bytes.data(), file.bytes.size()});
    EXPECT_NE(header, nullptr) << file.path;
    for (uint32_t t = 0; t < FdkGetTrunkNum(header); ++t) {
        // A trunk number may have no data behind it, and such a number is passed over.
        const _fddTrunkData* trunk = FdkGetTrunkData(header, t);
        if (!trunk) {
            continue;
        }
        // Modules sit four levels below a trunk: its branches hold leaf controls, these hold
        // module lists, and the lists hold the modules whose type is wanted.
        for (const _fddBranchData& branch : trunk->branches) {
            for (const _fddLeafControl& leaf : branch.controls) {
                for (const _fddMomlist& list : leaf.moduleLists) {
                    for (const _fddMomData& module : list.modules) {
                        ids.insert(module.typeId);
                    }
                }
            }
        }
    }
    return ids;
}

/// Effects of the game that show many kinds.
constexpr const char* kCreatureHit = "effect/ny_hit_spider01.fdd";
constexpr const char* kCreatureDeath = "effect/mn_dead_spider01.fdd";
constexpr const char* kWaterHit = "effect/ny_hit_water01.fdd";
// Vouches for the camera, notice and font rows of the table below, and for about half of the rows
// on sent parameters. Taking modules out of this effect can therefore fail many rows at once.
constexpr const char* kForestScenes = "scene/stage1/stage1.fdd";

/// A kind of module that the game's effects show, and an effect that shows it, where one is known
/// for it.
struct Shown {
    // Compared with the type id that a module carries in its file.
    uint32_t id;
    // Null means that a module of this kind in any default effect will do. Otherwise the named
    // file itself must have one, even if others do too.
    const char* effect = nullptr;
};

// One row for each kind. The assertion after the table compares only the number of rows with the
// catalogue, so an id belongs here once: a second row for it would take the place of another kind.
constexpr Shown kShown[] = {
    {fdm::kTranslateNormal},
    {fdm::kTranslateAdd},
    {fdm::kTranslateAccel},
    {fdm::kTranslateRandomNormal, "effect/mn_dead_bossfrog01.fdd"},
    {fdm::kTranslateRandomAdd, "effect/ny_move_sand01l.fdd"},
    {fdm::kTranslateRandomAccel, "effect/ny_move_rock01l.fdd"},
    {fdm::kTranslateSin},
    {fdm::kTranslateRandomSin, "effect/mn_bossbutterflymove01.fdd"},
    {fdm::kTranslateGoal},
    {fdm::kTranslateSpline, "effect/ny_boatside01.fdd"},
    {fdm::kTranslateAddGoal, "effect/ny_move_sand01l.fdd"},
    {fdm::kTranslateRandomGoal, "effect/mn_bossbutterflymove01.fdd"},
    {fdm::kRotateNormal},
    {fdm::kRotateAdd},
    {fdm::kRotateAccel, "effect/ny_move_rock01l.fdd"},
    {fdm::kRotateRandomNormal, "effect/ny_move_sand01l.fdd"},
    {fdm::kRotateRandomAdd, "effect/ny_move_rock01l.fdd"},
    {fdm::kRotateRandomAccel, "effect/ny_move_rock01l.fdd"},
    {fdm::kRotateSin, "effect/mn_bossbutterflymove01.fdd"},
    {fdm::kRotateRandomSin, "effect/mn_bossbutterflymove01.fdd"},
    {fdm::kRotateGoal, "effect/ny_move_sand01l.fdd"},
    {fdm::kRotateRandomGoal, "effect/ny_move_sand01l.fdd"},
    {fdm::kRotateAddGoal, "effect/ny_boatside01.fdd"},
    {fdm::kScaleNormal, "effect/mn_onthewater.fdd"},
    {fdm::kScaleAdd, "effect/mn_onthewater.fdd"},
    {fdm::kScaleAccel, "effect/mn_onthewater.fdd"},
    {fdm::kScaleRandomNormal, "effect/ny_move_sand01l.fdd"},
    {fdm::kScaleRandomAdd, "effect/ny_move_sand01l.fdd"},
    {fdm::kScaleRandomAccel, "effect/ny_move_sand01l.fdd"},
    {fdm::kScaleSin},
    {fdm::kScaleRandomSin, "effect/mn_bossbutterflymove01.fdd"},
    {fdm::kScaleGoal},
    {fdm::kScaleRandomGoal, "effect/ny_move_rock01l.fdd"},
    {fdm::kScaleAddGoal, "effect/ny_boatside01.fdd"},
    {fdm::kPlaceFanShaped, "effect/mn_splash_L.fdd"},
    {fdm::kPlaceLineShaped, "effect/ny_move_sand01l.fdd"},
    {fdm::kPlaceSelectLocation, "effect/mn_dead_bossfrog01.fdd"},
    {fdm::kPlacePolygonShaped, "effect/mn_leth_walkinghit01.fdd"},
    {fdm::kParticleBillboard},
    {fdm::kParticleBillboardEx, "effect/ny_boatside01.fdd"},
    {fdm::kLineEx, "effect/ny_hit_metal01.fdd"},
    {fdm::kParticleBillboardPV},
    {fdm::kSparklingTail, "effect/mn_bossbutterflymove01.fdd"},
    {fdm::kBlurBelt, "effect/ny_boatback01.fdd"},
    {fdm::kNodeBelt, "effect/mn_tag_wat01.fdd"},
    {fdm::kBillboardTail, "effect/ny_slingshot00.fdd"},
    {fdm::kTurnCamera},
    {fdm::kMaterialColorNormal},
    {fdm::kMaterialColorSin, "effect/mn_onthewater.fdd"},
    {fdm::kMaterialColorRandomNormal, "effect/ny_move_sand01l.fdd"},
    {fdm::kMaterialColorRandomSin, "effect/mn_bossbutterflymove01.fdd"},
    {fdm::kMaterialColorGoal},
    {fdm::kMaterialColorRandomGoal, "effect/ny_boatside01.fdd"},
    {fdm::kMaterialColorSetByCamDist, "effect/mn_onthewater.fdd"},
    {fdm::kTextureSurfaceAnimation, kCreatureHit},
    {fdm::kTexturePatternAnimation, "effect/mn_hit_rock01.fdd"},
    {fdm::kTextureSurfaceAnimationEasy, "effect/ny_boatside01.fdd"},
    {fdm::kTexturePatternAnimationEasy, "effect/mn_onthewater.fdd"},
    {fdm::kTextureListAnimation, kCreatureDeath},
    {fdm::kUvScrollByCameraDirection, kWaterHit},
    {fdm::kUvScrollNormal, "effect/ny_boatback01.fdd"},
    {fdm::kUvScrollSin, kWaterHit},
    {fdm::kUvSet, kWaterHit},
    {fdm::kCameraPosition, kForestScenes},
    {fdm::kCameraTarget, kForestScenes},
    {fdm::kCameraRoll, kForestScenes},
    {fdm::kMotionSet},
    {fdm::kScreenPerspective, kForestScenes},
    {fdm::kThunder, "effect/mn_finalshot01.fdd"},
    {fdm::kDetachCoordinate, "effect/ny_boatback01.fdd"},
    {fdm::kSimpleNoticeByMotion, kForestScenes},
    {fdm::kSimpleNoticeNMByMotion, kForestScenes},
    {fdm::kSimpleNoticeByFrame, kForestScenes},
    {fdm::kTexScreen, "effect/ok_game.fdd"},
    {fdm::kSendParamNormal, kForestScenes},
    {fdm::kSendParamAdd, kForestScenes},
    {fdm::kSendParamAccel, kForestScenes},
    {fdm::kSendParamSin, kForestScenes},
    {fdm::kSendParamRandomNormal, kForestScenes},
    {fdm::kSendParamRandomAdd, kWaterHit},
    {fdm::kSendParamRandomAccel, kWaterHit},
    {fdm::kSendParamRandomSin, kWaterHit},
    {fdm::kSendParamGoal, kForestScenes},
    {fdm::kSendParamAddGoal, kWaterHit},
    {fdm::kSendParamSpline, kWaterHit},
    {fdm::kSendParamRandomGoal, kWaterHit},
    {fdm::kSendParamEqualSpace, kWaterHit},
    {fdm::kFontSet, kForestScenes},
    {fdm::kTextBox, kForestScenes},
    {fdm::kTextBoxEasy},
};
// A kind added to the catalogue stops the build here until it has a row, and then the test below
// fails until an effect shows it.
static_assert(std::size(kShown) == test::kModuleIds.size(), "every kind is shown");

TEST(DefaultEffects, ShowTheirKindsOfModule) {
    std::vector<File> files = content::make(content::recipes());
    // From each module id to the files that have it. An id gets its entry together with its first
    // path, so no set in the map is empty after this loop.
    std::map<uint32_t, std::set<std::string>> shownBy;
    for (File& file : files) {
        if (file.path.ends_with(".fdd")) {
            for (const uint32_t id : moduleIdsOf(file)) {
                shownBy[id].insert(file.path);
            }
        }
    }
    for (const Shown& shown : kShown) {
        SCOPED_TRACE(shown.id);
        // This has to stop the test, not just report: the lookup below uses operator[], which
        // would add an empty set for a missing id, and the last loop takes the first path of each
        // set.
        ASSERT_TRUE(shownBy.contains(shown.id)) << "no effect has a module of this kind";
        if (shown.effect) {
            EXPECT_TRUE(shownBy[shown.id].contains(shown.effect)) << shown.effect;
        }
    }
    // And none of a kind that the game does not know.
    for (const auto& [id, paths] : shownBy) {
        // The check runs the other way from the table: from the ids found in the files back to the
        // catalogue. The message names the first path in alphabetical order.
        EXPECT_NE(std::ranges::find(test::kModuleIds, id), test::kModuleIds.end())
            << *paths.begin() << " has a module of id " << id;
    }
}

/// What the default effects ask of the kernel besides their modules, by the first file that asks.
std::set<std::string> kernelFeaturesOf(File& file) {
    // Collects only the names of the features, so a feature that many branches use appears once.
    // Which branch or file asked for it is not kept.
    std::set<std::string> features;
    const _fddHeader* header = FdkSolveChunkFDDA({file.bytes.data(), file.bytes.size()});
    // A file whose header cannot be read gives an empty set here, without a failure of its own.
    for (uint32_t t = 0; header && t < FdkGetTrunkNum(header); ++t) {
        const _fddTrunkData* trunk = FdkGetTrunkData(header, t);
        if (!trunk) {
            continue;
        }
        if (trunk->notices.count > 0) {
            features.insert("timed notices");
        }
        for (const _fddBranchData& branch : trunk->branches) {
            // Lets each condition below stand on one line with its name. The flag tests pass a
            // masked number, which counts as true when any bit of it is set.
            const auto note = [&](bool has, const char* feature) {
                if (has) {
                    features.insert(feature);
                }
            };
            note(branch.flags & _fddBranchData::kStartNotice, "start notices");
            note(branch.chains.count > 0, "chains");
            note(branch.repeatCount > 1, "repeats");
            note(branch.options & _fddBranchData::kHierarchical, "hierarchical branches");
            note(branch.coordinateMode == _fddBranchData::kFollowBranch, "followed branches");
            for (const _fddLeafControl& leaf : branch.controls) {
                note(leaf.flags & _fddLeafControl::kEmissionNotice, "emission notices");
                // Only a real range counts as random: a minimum of 2 with a maximum of 2 gives the
                // same number each time and is not noted.
                note(leaf.nearCount.max > leaf.nearCount.min, "random counts");
                // Both conditions are needed: a negative near distance does not count, nor does a
                // far distance that is not beyond the near one.
                note(leaf.nearDistanceSq >= 0 && leaf.farDistanceSq > leaf.nearDistanceSq,
                     "distance counts");
            }
        }
    }
    return features;
}

TEST(DefaultEffects, AskTheKernelForWhatItCanDo) {
    std::set<std::string> asked;
    for (File& file : content::make(content::recipes())) {
        // The showcase is left out so that the remaining effects have to use every feature by
        // themselves. The test above does not leave it out, so there it may satisfy the rows that
        // name no effect.
        if (file.path.ends_with(".fdd") && file.path != "effect/showcase_modules.fdd") {
            // Moves over the names that are new. Those already there stay behind in the temporary
            // set and go with it.
            asked.merge(kernelFeaturesOf(file));
        }
    }
    // Equality works both ways: the test fails when the effects stop using a feature, and also
    // when the list above learns a new one that is not expected here.
    EXPECT_EQ(asked,
              (std::set<std::string>{"chains", "distance counts", "emission notices",
                                     "followed branches", "hierarchical branches", "random counts",
                                     "repeats", "start notices", "timed notices"}));
}

/// The showcase effect, out of its archive, in front of the game's cameras.
class ModuleShowcase : public test::GraphicsTest {
protected:
    // The recipe has to be written first, since the extra bank is opened from the directory that
    // it fills. Both banks are open before the effect system is set up on them.
    ModuleShowcase() : GraphicsTest(680, 384) {
        EXPECT_TRUE(test::writeRecipe("moduleShowcase", directory.path()));
        scene.look({0, 20, 90}, {0, 4, 0});
        scene.cameras.attach();
        EXPECT_TRUE(banks.openFileXaf(kBankSystem, "data/bank_system.xaf"));
        EXPECT_TRUE(banks.openFileXaf(kBankExtra, (directory / "data/bank_extra.xaf").c_str()));
        banks.initFandrellSystem();
    }

    /// Plays a trunk for that many frames and answers the last.
    test::Screenshot play(FdkTrunk& trunk, int frames) {
        // Each turn is one whole frame: the scene is queued, the trunk advances by 1 and draws,
        // the system finishes its drawing, and only then is the frame executed and ended. The
        // picture is read after the last one. The trunk keeps its state between calls, so a second
        // call goes on where the first stopped.
        while (frames-- > 0) {
            scene.queueFrame();
            trunk.ServerExec(1);
            trunk.ServerDraw();
            trunk.ServerPostExec();
            KivFandrellSystem::_pInstance->postTrunkDraw();
            _sScene::execute();
            _sScene::executeEnd();
        }
        return test::Screenshot::ofWindow();
    }

    // Starts one of the showcase's trunks in the fixture's own trunk object and returns it, so
    // that a test can pass it straight to play(). Number 0 is the camera, 1 the words, 2 the
    // pictures and 3 the notices. The bank is asked for the .fdr name.
    FdkTrunk& start(uint32_t number) {
        EXPECT_TRUE(
            trunk.Start(banks.fdDataInst(banks.getFDDataNo("showcase_modules.fdr")), number));
        return trunk;
    }

    // The order of the members matters, as they are destroyed from the last to the first: the
    // trunk goes before the banks that its data came from, and the directory goes last.
    const test::TemporaryDirectory directory;
    const test::PrimitiveBuffers buffers;
    test::LitScene scene;
    hvzBankManager banks;
    FdkTrunk trunk{1};
};

/// The pixels near that colour.
int near(const test::Screenshot& shot, Color color) {
    return shot.count(color, 40);
}

TEST_F(ModuleShowcase, SentNumbersRollTheCameraAndNarrowItsViewAsItCirclesTheMarkers) {
    FdkTrunk& running = start(0);
    play(running, 1);
    const _sCamera& camera = *TkEnv::currentCamera()->_pCamera;
    // Copies, because the camera is held by reference and the frames played below change it.
    const _sVector3d firstEye = camera.vEye;
    const float firstFov = camera.fFov;
    // These 80 frames follow the one played above, so the picture and the camera are those of
    // frame 81.
    const test::Screenshot shot = play(running, 80);
    // It circles the origin, on the leaf, and looks at it.
    EXPECT_NEAR(camera.vEye.length(), std::hypot(30.0f, 80.0f), 0.5f);
    // The distance from the origin alone would also be right for a camera that stands still, so
    // the eye must have moved as well.
    EXPECT_GT(distance(camera.vEye, firstEye), 30);
    EXPECT_LT(camera.vTarget.length(), 0.01f);
    // Leaning by some degrees, with a narrower view than at first.
    const float roll = std::acos(std::clamp(dot(camera.vUp, _sVector3d::unitPY), -1.0f, 1.0f));
    // The roll is the angle between the camera's up vector and the world's. The clamp keeps a dot
    // product just over 1 from rounding, for which acos has no answer, from spoiling it.
    EXPECT_GT(roll, 2 * _sMath::PI / 180);
    EXPECT_LT(roll, 30 * _sMath::PI / 180);
    // Within 0.05 radians, about 3 degrees, of 50. Ending under 40 degrees therefore means that
    // the view narrowed by at least 7.
    EXPECT_NEAR(firstFov, 50 * _sMath::PI / 180, 0.05f);
    EXPECT_LT(camera.fFov, 40 * _sMath::PI / 180);
    EXPECT_GT(near(shot, kOrange), 150);
    EXPECT_GT(near(shot, kSky), 150);
    EXPECT_GT(near(shot, kLime), 2000);
}

TEST_F(ModuleShowcase, TheLineAndTheBoxOfWordsAreWritten) {
    const test::Screenshot shot = play(start(1), 40);
    // The two colours are added, so the words may be in either one or a mixture of both.
    EXPECT_GT(near(shot, kLemon) + near(shot, kOrange), 100);
    EXPECT_GT(near(shot, kSnow), 200);
    EXPECT_GT(near(shot, kSky), 50);
}

TEST_F(ModuleShowcase, PicturesPageThroughTheirSurfacesCellsAndTextures) {
    FdkTrunk& running = start(2);
    std::set<std::string> seen;
    // Played a frame at a time, because the pictures change as they go and no single frame is
    // expected to show all the colours. The set gathers them over the 60 frames.
    for (int frame = 0; frame < 60; ++frame) {
        const test::Screenshot shot = play(running, 1);
        for (const auto& [name, color] : {std::pair("scarlet", kScarlet),
                                          {"orange", kOrange},
                                          {"lemon", kLemon},
                                          {"grass", kGrass},
                                          {"sky", kSky},
                                          {"violet", kViolet},
                                          {"pink", kPink},
                                          {"moss", kMoss},
                                          {"cobalt", kCobalt}}) {
            if (near(shot, color) > 200) {
                seen.insert(name);
            }
        }
    }
    // Nine colours are listed above and each name is counted once, so all of them must have
    // covered more than 200 pixels in some frame.
    EXPECT_EQ(seen.size(), 9u);
}

/// The notices that came, by their time.
std::map<int, int> g_notices;

TEST_F(ModuleShowcase, NoticesComeOnTheFollowedModelsMotionAndByTime) {
    // The map is global because the callback captures nothing. It outlives the test, so counts
    // from an earlier run in the same process have to be cleared.
    g_notices.clear();
    FdkTrunk& running = start(3);
    TkObject3D model(nullptr);
    running.SetCoordinateObject(&model);
    running.SetMessageCallBack([](uint32_t type, float time, intptr_t, int32_t) {
        if (type == kFdkMessageModule) {
            // The time is cut to a whole number, so that it can serve as a key.
            ++g_notices[int(time)];
        }
    });
    for (int frame = 0; frame < 100; ++frame) {
        // The motion is set before the trunk runs, so each frame sees its own value. Frames 0 to
        // 99 make two full passes of 40 and a third that stops at 19, which is why 20 is met only
        // twice while 10 and 15 are met three times.
        model.SetFrameMotion(float(frame % 40));
        play(running, 1);
    }
    // The model is a local and the trunk belongs to the fixture, which outlives it. Without this
    // the trunk would keep a pointer to an object that is gone.
    running.SetCoordinateObject(nullptr);
    // Motion frames 10 and 20 of each pass, of which the third ends at 19; frame 15 with the
    // node's matrix; and one every 30 frames.
    EXPECT_EQ(g_notices, (std::map<int, int>{{10, 3}, {15, 3}, {20, 2}, {30, 3}}));
}

} // namespace
