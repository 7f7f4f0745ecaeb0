// Damaged scene files are refused, or load; either way they leave no slot, name or OpenGL object
// behind. Needs an X display.

#include "content/kit/scene_builder.h"
#include "engine/database/database_table.h"
#include "engine/runtime/system.h"
#include "foundation/object/system.h"
#include "foundation/platform.h"
#include "fuzz/engine/database/gl_objects.h"
#include "tests/support/gl_context.h"

#include <cstdlib>

namespace {

using namespace _sSerial;

/// Two textured models with one index buffer and one image name, on a skeleton.
std::vector<uint8_t> soundScene() {
    kit::SceneBuilder scene("seed");
    _sTexture* texture = scene.addTexture("t", {4, 4});
    texture->fileName = texture->textureImage->fileName = "t.dds";
    _sState* state = scene.addState("s", {{texture}});
    scene.addModel("a", kit::Mesh::quad(1, 1), state);
    scene.addSkeleton("k",
                      {{"r"}, {"b", 0, {}, scene.addModel("b", kit::Mesh::quad(1, 1), state)}});
    scene.database().getDisplayList(1)->displayListRef = scene.database().getDisplayList(0);
    for (const auto& list : scene.database().displayList) {
        list->primitiveList[0]->primitiveType = _sPrimitiveList::kTriangleStrip;
    }
    return scene.bytes();
}

void loadTwice(std::span<const uint8_t> bytes, fuzz::GlObjectWatch& watch) {
    const auto load = [&] {
        return _sSceneDatabase::createFromMemory(bytes.data(), uint32_t(bytes.size()), 0, 0);
    };
    for (_sSceneDatabase* scene : {load(), load()}) {
        if (scene) {
            scene->deleteTextureFile();
            scene->deleteVertexArray();
            scene->destroy();
        }
    }
    if (DatabaseTable::slots != DatabaseTable::SlotList{} || !DatabaseTable::names.empty() ||
        watch.lookAgain()) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const peltrano::System objectSystem;
    static const test::GlContext context;
    static const std::vector<uint8_t> sound = soundScene();
    if (!context.isReady()) {
        std::abort();
    }
    kiv::Platform::setDiagnosisHandler([](kiv::Platform::Severity, const char*) {});
    _sSystem::ulFlags = _sSystem::kFlagShareTextures | _sSystem::kFlagIndexRestart;
    static fuzz::GlObjectWatch watch;
    loadTwice({data, size}, watch);

    // The input again, as patches to a sound scene: two bytes of offset and one of value each.
    std::vector<uint8_t> damaged = sound;
    for (size_t i = 0; i + 3 <= size; i += 3) {
        damaged[size_t(data[i] | data[i + 1] << 8) % damaged.size()] = data[i + 2];
    }
    loadTwice(damaged, watch);
    return 0;
}
