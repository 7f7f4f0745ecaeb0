/*
 * Follows whole scenes from bytes or files through registration, upload, sharing and release. Most
 * tests load the serialized crate scene and look it up by slot or name, and `expectCrate` reads
 * its GL objects back. Others spoil the input, fill the slots or drop requests early, and check
 * what is left registered. The slot table, the system flags and the thread pool pointer are
 * global, so the tests release what they load and the order of loads decides the slot numbers.
 */
#include "engine/database/database_table.h"
#include "engine/database/scene_load.h"
#include "engine/database/shader_lookup.h"
#include "engine/runtime/system.h"
#include "engine/vertex/vertex_array.h"
#include "foundation/serial/serializer.h"
#include "foundation/thread/thread_pool.h"
#include "tests/engine/database/database_fixture.h"

#include <unistd.h>

namespace {

using namespace _sSerial;
using namespace test;
using Database = _sSceneDatabase;

class SceneLoad : public DatabaseTest {
protected:
    SceneLoad() { _sSystem::pThreadPool = &pool; }
    // Runs before the members are destroyed, so the global pointer is cleared while the pool still
    // exists.
    ~SceneLoad() override { _sSystem::pThreadPool = nullptr; }

    tovel::ThreadPool pool{2};
    kit::SceneBuilder crate = crateScene();
    // Members are initialised in the order declared: `bytes` needs `crate`, and `size` needs
    // `bytes`.
    const ByteVector bytes = crate.bytes();
    const uint32_t size = uint32_t(bytes.size());
};

// Checks a loaded crate from its registration down to its GL objects, then destroys it, so callers
// must not use the scene afterwards. It also stands for the case where the loaded copies are
// dropped early.
void expectCrate(Database* scene) {
    ASSERT_TRUE(scene && scene->isUpdated());
    EXPECT_EQ(Database::get(scene->getID()), scene);
    EXPECT_EQ(Database::getByName("crate"), scene);
    EXPECT_EQ(scene->getReferenceCount(), 2);
    // Frees the texture files and vertex arrays first. What is read below can then come only from
    // the uploads.
    scene->deleteTextureFile();
    scene->deleteVertexArray();
    EXPECT_EQ(scene->getTextureImage(0)->getTexFile(), nullptr);
    EXPECT_EQ(scene->getGeometry(0)->vertexArray->getBuffer(), nullptr);

    const _sShape& shape = *scene->getBoneByName("hinge")->shapeHeader->shape.at(0);
    const ByteVector texels = readTexels(GL_TEXTURE_2D, shape.state->texture.at(0)->glTextureId);
    ASSERT_EQ(texels.size(), 8u * 8 * 4);
    // Column 5 of row 2 in an image eight texels wide, at byte (2 * 8 + 5) * 4 = 84.
    const uint8_t* texel = &texels[(2 * 8 + 5) * 4];
    EXPECT_EQ(ByteVector(texel, texel + 4), (ByteVector{150, 60, 7, 255}));
    const _sDisplayList& list = *shape.displayList;
    EXPECT_TRUE(list.isDrawable());
    EXPECT_EQ(readBuffer(list.geometry->glBufferId),
              kit::packVertices(kit::Mesh::quad(2, 1).vertices, 0x23));
    EXPECT_EQ(readBuffer(list.getIndexBufferObjectID()),
              (ByteVector{0, 0, 2, 0, 1, 0, 0, 0, 3, 0, 2, 0}));
    scene->destroy();
}

TEST_F(SceneLoad, FilesMemoryAndBackgroundGiveTheSameUploads) {
    // Each extension is written and read back in turn, so the name alone selects how the file is
    // stored.
    for (const char* extension : {".zfo", ".zfs", ".zfz"}) {
        const std::string path = testing::TempDir() + std::to_string(getpid()) + extension;
        ASSERT_TRUE(Database::write(&crate.database(), path.c_str()));
        expectCrate(Database::createFromFile(path.c_str(), 0, 0));
        std::remove(path.c_str());
    }
    expectCrate(loadScene(bytes, 0, 7));

    Database::LoadObj request(bytes.data(), size, 0, 0);
    EXPECT_EQ(request.getResult(), Database::kResultIdle);
    ASSERT_TRUE(request.create());
    // Slot 1 is free again because `expectCrate` destroyed the earlier scenes. The request holds
    // it with a placeholder until `initialize` puts the finished scene there.
    EXPECT_TRUE(Database::get(1)->isPlaceholder());
    EXPECT_EQ(Database::get(1)->name, "dummySDB");
    // Reading happens on the pool; without this wait the next two checks could run before it is
    // done.
    pool.waitIdle();
    EXPECT_TRUE(request.isFinished());
    EXPECT_EQ(request.getResult(), Database::kResultOk);
    expectCrate(request.initialize(false));
}

TEST_F(SceneLoad, WhatIsNoSceneRegistersNothing) {
    EXPECT_EQ(Database::createFromFile("missing.zfo", 0, 0), nullptr);
    EXPECT_EQ(loadScene(ByteVector(64, 'x')), nullptr);
    EXPECT_EQ(loadScene({bytes.begin(), bytes.end() - 1}), nullptr);
    EXPECT_EQ(loadScene(bytes, 0, 512), nullptr);
    EXPECT_FALSE(Database::write(&crate.database(), "scene.unknown"));

    // A well-formed stream whose root object is a texture. It can be read, so it gives a different
    // result from a file that is absent.
    const ByteVector foreign =
        peltrano::Serializer().serializeToMemory(crate.database().getTexture(0), "wood.zfo");
    peltrano::Serializer reader;
    // Starts out non-null so that the checks below show the failed call clearing it.
    Database* out = &crate.database();
    EXPECT_EQ(Database::deserializeFromMemory(&out, &reader, foreign.data(),
                                              uint32_t(foreign.size()), 0, 1),
              Database::kResultNotAScene);
    EXPECT_EQ(out, nullptr);
    out = &crate.database();
    peltrano::Serializer another;
    EXPECT_EQ(Database::deserializeFromFile(&out, &another, "missing.zfo", 0, 1),
              Database::kResultNothingRead);
    EXPECT_EQ(out, nullptr);
}

TEST_F(SceneLoad, FailedUpdateIsHandedOutAndReleasedWhole) {
    using Damage = void (*)(Database&);
    // Each entry spoils one thing the update relies on. Some sit right at a limit: index 4 with
    // four vertices, or seven indices where six exist. A start of UINT32_MAX plus six indices
    // wraps to 5 in 32 bits, so a plain sum would seem to fit.
    const Damage kDamages[] = {
        [](Database& d) { d.version += 1; },
        [](Database& d) { d.platform = 2; },
        [](Database& d) { d.getTextureImage(0)->deleteTextureFile(); },
        [](Database& d) { d.getTextureImage(0)->setFileSize(200); },
        [](Database& d) { d.getTexture(0)->textureImage = nullptr; },
        [](Database& d) { d.getGeometry(0)->vertexArray = nullptr; },
        [](Database& d) { d.getGeometry(0)->vertexSize += 1; },
        [](Database& d) { d.getGeometry(0)->vertexSize -= 1; },
        [](Database& d) { d.getGeometry(0)->strideSize += 1; },
        [](Database& d) { d.getGeometry(0)->vertexDesc |= 0x8; },
        [](Database& d) { d.getDisplayList(0)->index.clear(); },
        [](Database& d) { d.getDisplayList(0)->index[3] = 4; },
        [](Database& d) { d.getDisplayList(0)->primitiveList[0]->indexStart = UINT32_MAX; },
        [](Database& d) { d.getDisplayList(0)->primitiveList[0]->indexNumber = 7; },
        [](Database& d) { d.getDisplayList(0)->displayListRef = d.getDisplayList(0); },
    };
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(&damage - kDamages);
        // A fresh scene for each damage, so that they do not add up.
        kit::SceneBuilder broken = crateScene();
        damage(broken.database());
        Database* scene = broken.load();
        // A failed update still returns the scene and registers its name. The caller can ask
        // again, gets the same failure, and has to destroy it.
        ASSERT_EQ(Database::getByName("crate"), scene);
        EXPECT_FALSE(scene->isUpdated());
        EXPECT_EQ(scene->initialize(), Database::kResultUpdateFailed);
        EXPECT_FALSE(scene->getDisplayList(0)->isDrawable());
        scene->destroy();
    }
}

TEST_F(SceneLoad, EmptyEntriesArePassedOver) {
    Database& source = crate.database();
#define ADD_EMPTY_ENTRY(Name, member) source.member.emplace_back();
    // Expands to one statement per array of the database, so that each gets an entry without an
    // object.
    HVZ_DATABASE_ARRAYS(ADD_EMPTY_ENTRY)
    source.getState(0)->texture.push_back(nullptr);
    source.getDisplayList(0)->primitiveList.emplace_back();
    source.getDisplayList(0)->geometry = nullptr;
    source.getShapeHeader(0)->shape.emplace_back();
    // Turns on texture sharing and restart conversion, so that those steps meet the empty entries
    // too.
    _sSystem::ulFlags = _sSystem::kFlagShareTextures | _sSystem::kFlagIndexRestart;
    Database* scene = crate.load();
    EXPECT_TRUE(scene->isUpdated());
    // The list without geometry does not fail the update; it just cannot be drawn.
    EXPECT_FALSE(scene->getDisplayList(0)->isDrawable());
    EXPECT_EQ(scene->getBoneByFullName("nobody"), nullptr);
    scene->deleteTextureFile();
    scene->deleteVertexArray();
    scene->destroy();
}

TEST_F(SceneLoad, ReuseCountsUsers) {
    _sSystem::ulFlags = _sSystem::kFlagReuseDatabases;
    Database* scene = loadScene(bytes);
    // The other bank and slot are ignored: the scene already loaded is returned and gains a user.
    // The next free slot is therefore still 2.
    EXPECT_EQ(loadScene(bytes, 3, 9), scene);
    EXPECT_EQ(Database::getEntryID(), 2u);
    // Takes away one of the two users. Only the `destroy` inside `expectCrate` is the last one.
    scene->destroy();
    EXPECT_FALSE(scene->isDeath());
    expectCrate(scene);

    loadScene(bytes);
    loadScene(bytes);
    // Two users are still counted here, and the table releases the scene without waiting for them.
    DatabaseTable::releaseAll();
}

TEST_F(SceneLoad, CountdownDelaysTheRelease) {
    Database* scene = loadScene(bytes);
    Database* twin = loadScene(bytes);
    scene->setDestroyCount(2);
    scene->destroy();
    EXPECT_EQ(Database::getByName("crate"), nullptr) << "the twin loses the name too";
    // With a count of 2 the scene outlasts two calls of `checkKill` and goes in the third,
    // although its name was gone at once.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(Database::get(1), scene);
        Database::checkKill();
    }
    EXPECT_EQ(Database::get(1), nullptr);

    // `destroy` has not been called on the twin yet, so `killAll` passes over it.
    Database::killAll();
    ASSERT_EQ(Database::get(2), twin);
    twin->setDestroyCount(200);
    twin->destroy();
    Database::killAll();
}

TEST_F(SceneLoad, SlotsRunOutAndBelongToTheirHolder) {
    const ByteVector empty = kit::SceneBuilder("empty").bytes();
    // Slots are handed out from 1 upwards; 0 is what `getEntryID` returns when none is free.
    for (uint32_t slot = 1; slot < DatabaseTable::kSlotCount; ++slot) {
        ASSERT_EQ(loadScene(empty)->getID(), slot);
    }
    EXPECT_EQ(loadScene(empty), nullptr);
    EXPECT_EQ(Database::getEntryID(), 0u);
    EXPECT_FALSE(Database::LoadObj(bytes.data(), size, 0, 0).create());

    Database* holder = Database::get(5);
    // Asking for a slot that is taken still gives a scene. Destroying that scene must not empty
    // the slot, which belongs to its holder.
    loadScene(bytes, 0, 5)->destroy();
    EXPECT_EQ(Database::get(5), holder);
    EXPECT_EQ(Database::get(512), nullptr);
    DatabaseTable::releaseAll();
}

TEST_F(SceneLoad, ImagesAreSharedWithinABankAndOutliveTheirFirstDatabase) {
    _sSystem::ulFlags = _sSystem::kFlagShareTextures;
    const auto glName = [](Database* scene) { return scene->getTexture(0)->glTextureId; };
    // Without a file name there is nothing to recognise an image by, so each load uploads its own.
    Database* nameless = loadScene(bytes);
    Database* alsoNameless = loadScene(bytes);
    EXPECT_NE(glName(nameless), glName(alsoNameless));

    _sTexture& wood = *crate.database().getTexture(0);
    wood.fileName = wood.textureImage->fileName = "wood.dds";
    Database* first = crate.load();
    // Sharing must work from the uploaded image, since the first scene no longer has the file.
    first->deleteTextureFile();
    Database* second = crate.load();
    Database* otherBank = crate.load(1);
    // Leaves a texture that has a file name but no image, so it can only get its GL texture from a
    // scene already loaded.
    crate.database().setTextureImageNumber(0);
    wood.textureImage = nullptr;
    Database* imageless = crate.load();
    EXPECT_EQ(second->getTextureImage(0), first->getTextureImage(0));
    EXPECT_EQ(glName(second), glName(first));
    EXPECT_NE(glName(otherBank), glName(first));

    // The scenes go in the order they came. The GL texture has to last until its final user is
    // gone, whichever database uploaded it.
    first->destroy();
    EXPECT_TRUE(glIsTexture(glName(second)));
    second->destroy();
    EXPECT_TRUE(glIsTexture(glName(imageless)));
    DatabaseTable::releaseAll();
}

TEST_F(SceneLoad, ImportWaitsForItsExporter) {
    kit::SceneBuilder user("user");
    _sTexture* wood = crate.database().getTexture(0);
    user.addState("borrowed", {{wood}});
    peltrano::Serializer importer;
    // Importer and exporter use the same name for the same object: one stream holds a reference to
    // "wood", the other the texture itself.
    importer.importObject(wood, "wood");
    peltrano::Serializer exporter;
    exporter.exportObject(wood, "wood");
    const ByteVector exported = exporter.serializeToMemory(&crate.database(), "crate.zfo");

    Database* waiting = loadScene(importer.serializeToMemory(&user.database(), "user.zfo"));
    ASSERT_EQ(Database::get(1), waiting);
    // This exporter is in bank 1, where a scene in bank 0 does not look for its imports.
    loadScene(exported, 1);
    Database* bystander = loadScene(kit::SceneBuilder("bystander").bytes());
    EXPECT_EQ(waiting->initialize(), Database::kResultMissingReference);
    EXPECT_FALSE(waiting->isDependencyComplete());
    // Until its import is found, the scene has a slot but cannot be found by name.
    EXPECT_EQ(Database::getByName("user"), nullptr);
    bystander->destroy(); // a later try must not look at it

    // The same bytes in bank 0 complete the waiting scene on its next `initialize`, which must
    // point it at the provider's own texture.
    Database* provider = loadScene(exported, 0);
    EXPECT_EQ(waiting->initialize(), Database::kResultOk);
    EXPECT_EQ(waiting->getState(0)->texture.at(0), provider->getTexture(0));
    EXPECT_EQ(waiting->getReferenceCount(), 2);
    DatabaseTable::releaseAll();
}

TEST_F(SceneLoad, AbandonedRequestsLeaveNothing) {
    // The request is a temporary, destroyed as soon as `create` returns, possibly while the pool
    // is still reading. Its destructor has to deal with that and give the slot back.
    EXPECT_TRUE(Database::LoadObj(bytes.data(), size, 0, 0).create());
    EXPECT_EQ(Database::get(1), nullptr);
    {
        Database::LoadObj broken(bytes.data(), size / 2, 0, 0);
        ASSERT_TRUE(broken.create());
        // There is no `waitIdle` before this, so the call must itself wait until the read has
        // ended. `create` succeeded because the damage shows only when reading.
        EXPECT_EQ(broken.initialize(false), nullptr);
        EXPECT_EQ(broken.getResult(), Database::kResultNothingRead);
        EXPECT_TRUE(Database::get(1)->isPlaceholder());
    }
    EXPECT_EQ(Database::get(1), nullptr);
    {
        Database::LoadObj outlivesTheEngine(bytes.data(), size, 0, 0);
        ASSERT_TRUE(outlivesTheEngine.create());
        // The table empties the slot first, and the request's destructor then runs with its
        // placeholder already gone.
        DatabaseTable::releaseAll();
    }
    _sSystem::pThreadPool = nullptr;
    EXPECT_FALSE(Database::LoadObj(bytes.data(), size, 0, 0).create());
}

TEST_F(SceneLoad, CallerMayKeepTheSerializer) {
    peltrano::Serializer reader;
    Database* scene = nullptr;
    ASSERT_EQ(Database::deserializeFromMemory(&scene, &reader, bytes.data(), size, 0, 3),
              Database::kResultOk);
    EXPECT_EQ(scene->getFileSize(), size);
    // Must come before `initialize`, so that the scene knows the serializer belongs to the caller.
    scene->setUserSerializer(&reader);
    scene->initialize();
    expectCrate(scene);
    // Only the pointer is compared. The scene has been destroyed by its user, but the caller's
    // serializer still has it as root object.
    EXPECT_EQ(reader.getObjectDatabase()->getRootObject(), scene);
}

TEST_F(SceneLoad, ShadersComeByNameThenDescriptionThenReplacement) {
    struct Shaders : ShaderLookup {
        // The addresses of these bytes serve as three distinct shader pointers, which are compared
        // and not dereferenced.
        char tokens[3];
        _sShader* shader(int i) { return reinterpret_cast<_sShader*>(&tokens[i]); }
        _sShader* getShaderByName(const char* name) override {
            return std::string_view(name) == "water" ? shader(0) : nullptr;
        }
        _sShader* getShaderByDesc(uint32_t desc) override {
            return desc == 2 ? shader(1) : nullptr;
        }
        _sShader* getReplacementShader(uint32_t) override { return shader(2); }
        const char* getShaderName(const _sShader&) const override { return "s"; }
    } shaders;
    kit::SceneBuilder source("states");
    // Also unlit, as the next state is, so it would match by description too. Getting shader 0
    // shows that the name is tried first.
    source.addState("named", {.lit = false})->shaderName = "water";
    source.addState("misnamed", {.lit = false})->shaderName = "lava";
    source.addState("undescribed");
    ShaderLookup::installed = &shaders;
    Database* scene = source.load();
    // `shaders` is local, so the global pointer is reset before anything can stop the test.
    ShaderLookup::installed = nullptr;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(scene->getState(i)->pAttachedShader, shaders.shader(i));
    }
    scene->destroy();
}

} // namespace
