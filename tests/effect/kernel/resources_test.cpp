/*
 * Follows effect resources from attaching through lookup, replacement and release to their
 * deferred deletion. A test adds records to the stage's effect, loads it through LoadedEffect, and
 * looks resources up by slot, name or id. Destroy() ends a resource's use, but the object itself
 * dies later, in the container's deletion passes. Cameras, text tables and databases waiting for
 * their textures are also reachable through shared environment or system state, which has to be
 * cleared when their owners go.
 */
#include "content/kit/clip_builder.h"
#include "content/kit/scene_builder.h"
#include "effect/kernel/delvin_text_table.h"
#include "effect/kernel/fandrell_camera_resource.h"
#include "effect/kernel/tk_camera.h"
#include "effect/kernel/tk_resources.h"
#include "engine/math/angle.h"
#include "tests/effect/kernel/effect_stage.h"
#include "tests/support/near.h"

#include <thread>

namespace {

using delvin_text_table_peltrano::DefaultData;
using delvin_text_table_peltrano::DelvinTextTable;
using test::LoadedEffect;

// Counts releases and destructor runs separately, because the two happen at different times. The
// counters are references and must outlive the texture, so they live in the fixture.
struct Counted : TkTexture {
    explicit Counted(int& releases, int& deaths)
        : TkTexture(nullptr), releases(releases), deaths(deaths) {}
    ~Counted() override { ++deaths; }
    bool Destroy() override {
        ++releases;
        return TkTexture::Destroy();
    }

    int& releases;
    int& deaths;
};

class Resources : public test::EffectStage {
protected:
    // The order of the calls fixes the slots, 0 to 6, which expectOneOfEach() and the tests use as
    // plain numbers.
    void addOneOfEach() {
        kit::SceneBuilder scene("model");
        scene.addModel("square", kit::Mesh::quad(1, 1), scene.addState("plain"));
        effect.addScene(scene);
        effect.addTexture("texture", {8, 4});
        effect.addMotion(kit::ClipBuilder("motion", 30));
        effect.addTextTable("score", {"$[0] points"});
        effect.addCamera("camera", {.cameraId = kOverlaySlot});
        // There is no view 200, so this slot ends up without a resource.
        effect.addCamera("lost", {.cameraId = 200});
        // No resource is built for this root class, yet the record still occupies its slot.
        effect.addResource({'J', 'U', 'N', 'K', 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    }

    static void expectOneOfEach(const FdkDataInst& data) {
        // The last three are the camera without a view, the unknown class and a slot past the end.
        const FdkResourceTag tags[] = {kFdkModel,  kFdkTexture,    kFdkMotion,     kFdkTextTable,
                                       kFdkCamera, kFdkNoResource, kFdkNoResource, kFdkNoResource};
        for (int32_t slot = 0; slot < 8; ++slot) {
            EXPECT_EQ(data.resourceTag(slot), tags[slot]) << slot;
        }
    }

    int releases = 0;
    int deaths = 0;
};

TEST_F(Resources, AreBuiltByRootClassInEveryLifeOfTheSystem) {
    addOneOfEach();
    // The second round shows that a system can start again after an earlier one, with nothing
    // stale in the globals.
    for (int life = 0; life < 2; ++life) {
        startSystem();
        LoadedEffect loaded(effect);
        expectOneOfEach(loaded.data);
        EXPECT_EQ(loaded.data.resource<TkTexture>(1)->surfaceSize(0).height, 4);
        EXPECT_EQ(loaded.data.resource<TkMotion>(2)->GetMaxMotionFrame(), 30);
        // Asking for a type other than the slot's gives null instead of a wrong cast.
        EXPECT_EQ(loaded.data.resource<TkMotion>(1), nullptr);
    }
    // Ending the system clears the globals, takes the camera off the overlay and gives the main
    // view its own camera back.
    system.reset();
    EXPECT_EQ(g_pEnv, nullptr);
    EXPECT_EQ(_fdkGetDefaultMomentumServer(), nullptr);
    EXPECT_EQ(overlay.getAttachedCamera(), nullptr);
    EXPECT_EQ(view.getAttachedCamera(), &view.camera);
}

TEST_F(Resources, CanBeReadInTheBackground) {
    addOneOfEach();
    // Both buffers are declared before the data, so they outlive its background reading.
    std::vector<uint8_t> fdd = effect.nativeData(), fdr = effect.resourceData();
    FdkDataInst data(fdd, true);
    data.AttachResource(fdr);
    // Even if the reading has already finished, nothing is handed out before registResources().
    EXPECT_EQ(data.GetResourcePtr(0), nullptr);
    while (!data.isLoadFinished()) {
        std::this_thread::yield();
    }
    // Registering comes after the wait and on this thread; from here on the slots can be read.
    data.registResources();
    expectOneOfEach(data);
    EXPECT_TRUE(data.resource<TkModel>(0)->database()->isUpdated());
}

TEST_F(Resources, DetachByGeneration) {
    effect.addTextTable("score", {});
    LoadedEffect loaded(effect);
    // Attaching an empty buffer returns 0 and takes away the resources that were there.
    EXPECT_EQ(loaded.data.AttachResource({}), 0u);
    EXPECT_EQ(loaded.data.GetResourcePtr(0), nullptr);
    // The load was the first successful attachment and this is the second, hence 2; the empty one
    // did not count.
    EXPECT_EQ(loaded.data.AttachResource(loaded.fdr), 2u);
    // Detaching with 2 leaves the resources in place, while detaching with 1 removes them, along
    // with the text table's name.
    loaded.data.DetachResource(2, 0);
    EXPECT_NE(loaded.data.GetResourcePtr(0), nullptr);
    loaded.data.DetachResource(1, 0);
    EXPECT_EQ(loaded.data.GetResourcePtr(0), nullptr);
    EXPECT_EQ(system->getDelvinTextTable("score", &loaded.data), nullptr);
}

TEST_F(Resources, VirtualSlotsHoldLeavesBackAndReleaseOnce) {
    effect.addVirtualResource(5);
    // Both virtual slots carry id 5, so one overwrite fills the two of them. The quad uses the
    // second.
    branch.addQuad(effect.addVirtualResource(5), 1, 1).every(1);
    Counted borrowed(releases, deaths);
    {
        LoadedEffect running(effect);
        running.run();
        // A leaf whose texture is still outstanding is held back, not created without one.
        EXPECT_TRUE(running.leaves().empty());
        EXPECT_FALSE(running.data.OverwriteResourceInstance(&borrowed, kFdkTexture, 6, false));
        // The last argument says whether the effect takes over the texture. This one stays with
        // the test, so replacing it must not release it.
        running.data.OverwriteResourceInstance(&borrowed, kFdkTexture, 5, false);
        running.data.OverwriteResourceInstance(new Counted(releases, deaths), kFdkTexture, 5, true);
        running.run();
        EXPECT_EQ(running.leaves().size(), 1u);
        EXPECT_EQ(releases, 0);
    }
    // The owned texture sat in two slots, yet it is released once, when the effect goes.
    EXPECT_EQ(releases, 1);
    // The first draw after the release leaves the texture alive; the second one deletes it.
    draw();
    EXPECT_EQ(deaths, 0);
    draw();
    EXPECT_EQ(deaths, 1);
}

TEST_F(Resources, TheGameLendsItsScenesAndChoosesAmongTextures) {
    kit::SceneBuilder scene("stage");
    scene.addTexture("blue", {8, 8, _sColor8::blue});
    const int32_t green = effect.addTexture("green", {8, 8, _sColor8::green});
    const int32_t lent = effect.addVirtualResource(3);
    // The lent scene joins the leaf's main list behind the green texture, so green has index 0 and
    // blue index 1.
    branch.addQuad(green, 4, 4).refer(_fddLeafControl::kMainList, lent).every(1).life(1);
    _sSerial::_sSceneDatabase* stage = scene.load();
    {
        LoadedEffect running(effect);
        EXPECT_TRUE(running.data.OverwriteResourceInstance(stage, 3, false, false));
        EXPECT_TRUE(test::sameColor(draw(running).centre(), _sColor8::green));
        running.trunk.ChangeCurrertTexture(0, 0, 1);
        EXPECT_TRUE(test::sameColor(draw(running).centre(), _sColor8::blue));
        // An index outside the list draws no texture at all, which leaves the centre black.
        running.trunk.ChangeCurrertTexture(0, 0, -7);
        EXPECT_TRUE(test::sameColor(draw(running).centre(), _sColor8::black));
    }
    // The scene was only lent, so emptying the deletion list must not touch it; the test destroys
    // it itself.
    TkContainer::DeleteAll();
    EXPECT_FALSE(stage->isDeath());
    stage->destroy();
}

TEST_F(Resources, TextTablesKeepTheirValuesPerInstanceAndTrunk) {
    effect.addTextTable("score", {"a", "$[0]"}, {-1, 0xFFFFFFFFu, 0.5f, "abc"});
    LoadedEffect first(effect);
    DefaultData copy;
    {
        LoadedEffect second(effect);
        // The copy is read after the second effect has gone, so its string may not point into that
        // effect's data.
        system->getDelvinTextTable("score", &second.data)->getDefaultData(3, copy);
    }
    EXPECT_STREQ(copy.value.value.string, "abc");
    // Names are matched with regard to case.
    EXPECT_EQ(system->getDelvinTextTable("Score", &first.data), nullptr);
    DelvinTextTable* table = system->getDelvinTextTable("score", &first.data);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->_vecText[1].text, "$[0]");
    EXPECT_EQ(table->_vecDefaultData[1].value.value.unsignedInteger, 0xFFFFFFFFu);
    EXPECT_EQ(table->_vecDefaultData[2].value.type, DelvinTextTable::getDefaultDataType("float"));

    _sFontDef::Variant values[5];
    std::optional<FdkTrunk> trunk(1.0f);
    trunk->Start(&first.data, 0);
    table->setUserData(&*trunk, values, 2);
    // A second call for the same trunk replaces the values: 5 remain, not 7. They also survive the
    // restart.
    table->setUserData(&*trunk, values, 5);
    trunk->Restart();
    EXPECT_EQ(table->getUserData(&trunk->status()).size(), 5u);
    // The new trunk is built in the same storage and so has the same address. Values left over
    // from its predecessor would turn up here.
    trunk.emplace(1.0f);
    EXPECT_EQ(table->getUserData(&trunk->status()).data(), nullptr);
}

// A table and a trunk let go of each other, whichever goes first; and tables share nothing with
// other tables, since the data is generated on several threads at once (run under the thread
// sanitizer: trunks run on the main thread alone, tables are made anywhere).
TEST(TextTables, TablesAndTrunksLetGoOfEachOtherAndNothingElse) {
    // Makes and drops tables while the main thread binds its own, so state shared between tables
    // would show up as a data race.
    std::thread other([] {
        for (int round = 0; round < 500; ++round) {
            peltrano::create<DelvinTextTable>()->_strName = "score";
        }
    });
    _sFontDef::Variant values[2];
    for (int round = 0; round < 500; ++round) {
        auto first = peltrano::create<DelvinTextTable>();
        auto second = peltrano::create<DelvinTextTable>();
        {
            FdkTrunk trunk(1.0f);
            first->setUserData(&trunk, values, 2);
            second->setUserData(&trunk, values, 1);
            second->setUserData(&trunk, values, 2);
            // The second table was bound twice but is listed once.
            ASSERT_EQ(trunk.status().textTables.size(), 2u);
            // The table goes first here and has to strike itself from the trunk's list; at the end
            // of the block the trunk goes first.
            first.reset();
            ASSERT_EQ(trunk.status().textTables.size(), 1u);
            ASSERT_EQ(second->getUserData(&trunk.status()).size(), 2u);
        }
        // May well occupy the dead trunk's address, so the surviving table must have dropped its
        // entry.
        FdkTrunk later(1.0f);
        ASSERT_EQ(second->getUserData(&later.status()).data(), nullptr);
    }
    other.join();
}

TEST_F(Resources, CamerasAreSharedByNameAndFitTheirView) {
    system->setAutoPerPixel(kOverlaySlot, true);
    effect.addCamera("wide", {.cameraId = kOverlaySlot, .width = 640, .height = 480});
    effect.addCamera("exact",
                     {.cameraId = kOverlaySlot, .fovDegrees = 90, .width = 80, .height = 80});
    effect.addCamera("main", {.cameraId = uint8_t(view.getSlot())});
    LoadedEffect first(effect), second(effect);
    auto* wide = first.data.resource<TkCamera>(0);
    auto* exact = first.data.resource<TkCamera>(1);
    // Loading the effect again yields the same camera object, not a copy with the same name.
    EXPECT_EQ(second.data.GetResourcePtr(0), wide);
    // Fitted to the pixels: 40 units on either side of the axis at an eye distance of 500. The
    // "exact" camera keeps its own 90 degrees instead.
    EXPECT_FLOAT_EQ(wide->_pCamera->fFov, 2 * std::atan(40.0f / 500));
    EXPECT_FLOAT_EQ(exact->_pCamera->fFov, _sMath::kHalfPi);
    // A camera for the main view works on that view's own camera and leaves its eye where it was.
    EXPECT_EQ(first.data.resource<TkCamera>(2)->_pCamera, &view.camera);
    EXPECT_EQ(view.camera.vEye.z, test::View::kEyeDistance);

    system->attachCamera(1);
    EXPECT_EQ(overlay.getAttachedCamera(), exact->_pCamera);
    system->attachCamera(0);
    EXPECT_EQ(overlay.getAttachedCamera(), wide->_pCamera);

    wide->SetRoll(16384);
    // A quarter turn of roll takes the up vector from +Y to +X.
    EXPECT_TRUE(test::near(wide->_pCamera->vUp, _sVector3d::unitPX));
    // A target at the eye gives no direction to look in, so the camera falls back to the target
    // (0, 0, 1).
    const KfVector onTheEye(0, 0, 500, 0);
    wide->SetTarget(&onTheEye);
    EXPECT_TRUE(test::near(*wide->GetTarget(), _sVector3d::unitPZ));
    wide->Destroy();
    // The environment must let go of its current camera, or it would keep a pointer to a deleted
    // one.
    EXPECT_EQ(TkEnv::get(kOverlaySlot)->camera, nullptr);
    // A camera that was never registered can be destroyed too.
    EXPECT_TRUE((new TkCamera)->Destroy());
}

TEST_F(Resources, ACameraOnItsTargetOrAtDepthZeroStillSees) {
    system->setAutoPerPixel(kOverlaySlot, true);
    // The eye lies at the origin: the distance to fit pixels to is zero, and so is the vector that
    // would give the view direction.
    effect.addCamera(
        "onTarget", {.cameraId = kOverlaySlot, .position = {0, 0, 0}, .width = 640, .height = 480});
    LoadedEffect loaded(effect);
    const _sCamera& camera = *loaded.data.resource<TkCamera>(0)->_pCamera;
    EXPECT_FLOAT_EQ(camera.fFov, _sMath::degreesToRadians(45)) << "no eye depth to fit pixels to";
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_TRUE(std::isfinite(camera.vDirection[axis])) << axis;
    }
}

TEST_F(Resources, ModulesMoveAlongTheCurrentCamerasAxes) {
    branch.addLeaf().addModule(test::Puppet::kId);
    std::vector<_sVector3d> moved;
    test::Puppet::onExec = [&](test::Puppet& module) {
        WdMatrix matrix = WdMatrix::unit;
        WdMatrixTranslateXYZ(&matrix, 5, 6, 7);
        const KfVector back(0, 0, 2, 0);
        for (auto kind : {_fdkMomBase::kTranslateCamera, _fdkMomBase::kTranslateCameraAbsolute}) {
            // Both kinds start from the same matrix, so the first result does not leak into the
            // second.
            WdMatrix moving = matrix;
            module.CalcTranslateVectorMain(&moving, kind, &back);
            moved.push_back(moving.translation());
        }
    };
    // Looking down -X from +X: the camera's +Z, its back, is the world's +X.
    g_pEnv->SetCameraByIndex(0);
    const KfVector eye(500, 0, 0, 0);
    g_pEnv->camera->SetPosition(&eye);
    LoadedEffect running(effect);
    running.run();
    // Without a camera there are no axes to move along, and the matrix must come back unchanged.
    g_pEnv->camera = nullptr;
    running.run();
    // Two kinds for each of two runs. The camera's (0, 0, 2) is (2, 0, 0) in the world: the first
    // kind adds it to (5, 6, 7), the absolute one puts it in place of the translation.
    const std::vector<_sVector3d> expected = {{7, 6, 7}, {2, 0, 0}, {5, 6, 7}, {5, 6, 7}};
    ASSERT_EQ(moved.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(test::near(moved[i], expected[i])) << i;
    }
}

TEST_F(Resources, AViewListsEightCamerasAndStillMapsMore) {
    // The default camera is listed first; seven more fill the list, the eighth is only named.
    std::vector<TkCamera*> cameras;
    for (int i = 0; i < 8; ++i) {
        cameras.push_back(new TkCamera);
        g_pEnv->registCamera(std::to_string(i).c_str(), cameras.back());
    }
    EXPECT_EQ(g_pEnv->getCamera("7"), cameras[7]);
    g_pEnv->SetCameraByIndex(7);
    // The default camera takes index 0, so index 7 means the seventh one added.
    EXPECT_EQ(g_pEnv->camera, cameras[6]);
    // An index past the list selects the default camera.
    g_pEnv->SetCameraByIndex(8);
    EXPECT_EQ(g_pEnv->camera, TkEnv::_pDefaultCamera);
}

TEST_F(Resources, AReleasedSceneNoLongerWaitsForItsDependencies) {
    kit::SceneBuilder scene("waiting");
    scene.addTexture("red", {4, 4, _sColor8::red});
    _sSerial::_sSceneDatabase* database = scene.load();
    TkEnv::g_pSceneDatabaseMap->insert(database);
    (new TkTexture(database))->Destroy();
    // Checked before DeleteAll(): the name has to leave the set at the release, not when the
    // object dies.
    EXPECT_FALSE(TkEnv::g_pSceneDatabaseMap->contains(database));
    TkContainer::DeleteAll();
}

TEST_F(Resources, ReleasesBeyondTheDeletionListStillDie) {
    constexpr int kMany = 3000;
    for (int i = 0; i < kMany; ++i) {
        (new Counted(releases, deaths))->Destroy();
    }
    // The first pass spares what was just released and the second deletes it, including the
    // releases that did not fit the list.
    TkContainer::DeleteCheck();
    EXPECT_EQ(deaths, 0);
    TkContainer::DeleteCheck();
    EXPECT_EQ(deaths, kMany);
}

} // namespace

TEST_F(Resources, CursorsStopWhereTheRecordsEnd) {
    branch.addLeaf();
    kit::EffectLeaf& listed = branch.addLeaf();
    listed.addModuleList(4).addModule(0);
    listed.addModuleList(7);
    // A second branch without leaves, for the check that leaf 0 is refused there.
    record.addBranch();
    LoadedEffect loaded(effect);
    FdkDataInst& data = loaded.data;
    EXPECT_FALSE(data.SetCurrentTrunkData(1));
    ASSERT_TRUE(data.SetCurrentTrunkData(0));
    EXPECT_FALSE(data.SetCurrentBranchData(2));
    ASSERT_TRUE(data.SetCurrentBranchData(1));
    EXPECT_FALSE(data.SetCurrentLeafData(0));
    ASSERT_TRUE(data.SetCurrentBranchData(0));
    ASSERT_TRUE(data.SetCurrentLeafData(0));
    // This leaf has no module list, so even the default id finds nothing.
    EXPECT_EQ(data.GetMomlist(-1), nullptr);
    EXPECT_EQ(data.GetMomNum(-1), 0u);
    EXPECT_FALSE(data.SetCurrentMomData(-1, 0));
    ASSERT_TRUE(data.SetCurrentLeafData(1));
    ASSERT_NE(data.GetMomlist(-1), nullptr);
    // Id -1 asks for no particular list and gets the first one added, which here has id 4.
    EXPECT_EQ(data.GetMomlist(-1)->id, 4);
    // An empty list is found by its id, but no module in it can be made current.
    EXPECT_EQ(data.GetMomlist(7)->modules.count, 0u);
    EXPECT_EQ(data.GetMomlist(5), nullptr);
    EXPECT_TRUE(data.SetCurrentMomData(4, 0));
    EXPECT_FALSE(data.SetCurrentMomData(4, 1));
    EXPECT_FALSE(data.SetCurrentMomData(7, 0));
}

TEST_F(Resources, TheSystemMakesNoModuleOfAnUnknownIdAndServesAtMostOneViewPerSlot) {
    FdkMomServer modules;
    KivFandrellSystem::initializeMomentums(&modules);
    std::vector<uint32_t> ids = {105, 120, 121, 122, 150, 500, 550, 600, 602, 603, 604, 606, 611};
    const std::pair<uint32_t, uint32_t> runs[] = {{0, 11},    {20, 30},   {40, 50},   {60, 63},
                                                  {100, 103}, {200, 206}, {250, 251}, {253, 255},
                                                  {300, 303}, {450, 452}, {700, 712}, {1000, 1002}};
    for (const auto& [first, last] : runs) {
        for (uint32_t id = first; id <= last; ++id) {
            ids.push_back(id);
        }
    }
    // 13 single ids and 77 from the runs, which guards the table above against slips.
    EXPECT_EQ(ids.size(), 90u);
    // Only these ids make modules; a record with any other fails its leaf.
    for (uint32_t id = 0; id <= 1100; ++id) {
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
            EXPECT_EQ(modules._GetMomentumSetup(id), nullptr) << id;
        }
    }

    // The fixture has added two views.
    for (uint32_t entry = 2; entry < KivFandrellSystem::kMaxSceneManagers; ++entry) {
        system->addSceneManager(&overlay, nullptr, false, 0);
    }
    test::View extra{3};
    system->addSceneManager(&extra, nullptr, false, 0);
    EXPECT_EQ(TkEnv::get(3), nullptr);
}

TEST_F(Resources, ADatabaseStopsWaitingForItsTexturesWhenItGoes) {
    std::set<_sSerial::_sSceneDatabase*>& waiting = *TkEnv::g_pSceneDatabaseMap;
    kit::SceneBuilder shaped("shaped");
    shaped.addModel("square", kit::Mesh::quad(1, 1), shaped.addState("plain"));
    kit::SceneBuilder plain("plain");
    plain.addTexture("texture", {4, 4});
    _sSerial::_sSceneDatabase* model = shaped.load();
    _sSerial::_sSceneDatabase* texture = plain.load();
    waiting.insert({model, texture});
    (new TkModel(model, true))->Destroy();
    (new TkTexture(texture))->Destroy();
    // The texture's database leaves the set as soon as it is released. The model's is checked
    // after DeleteAll() has carried out the pending deletions.
    EXPECT_FALSE(waiting.contains(texture));
    TkContainer::DeleteAll();
    EXPECT_TRUE(waiting.empty());
}
