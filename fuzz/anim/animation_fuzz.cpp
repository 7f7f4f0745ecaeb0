// Loads an animation file and plays it. Without a corpus the mutator starts from a valid file.

#include "anim/scene_object.h"
#include "engine/render/scene/camera.h"
#include "engine/render/scene/scene_manager.h"
#include "foundation/object/system.h"
#include "foundation/platform.h"
#include "tests/anim/fixtures.h"

#include <cstring>
#include <limits>

namespace {

void play(oxa::AnimDatabase& database) {
    // Built on the first call and shared by all inputs, since only the animation database comes
    // from the fuzzer.
    static const kit::SceneBuilder scene = test::figures(2);
    _sCamera camera;
    _sSceneManager view;
    view.attachCamera(&camera);
    oxa::SceneObject object(&view, &scene.database(), true, oxa::SceneObject::kAllSkeletons, 3, 1,
                            3);
    // The same database goes in under three combinations of the two flags, so one input drives
    // them all.
    object.addResource(&database, 0, false, false);
    object.addResource(&database, 0, true, false);
    object.addResource(&database, 0, true, true);
    object.startAnimation(oxa::Animation::kLOOP, 0);

    // The clone is made after the resources are added and the animation is started, so that it is
    // taken from an object already in use.
    oxa::SceneObject copy;
    object.clone(&copy);
    // Covers a time before the start, zero, a fraction, later frames and NaN. NaN fails every
    // ordered comparison, so it can slip through a range check written with < or >.
    for (const float frame :
         {-1.5f, 0.0f, 3.25f, 9.0f, 7e4f, std::numeric_limits<float>::quiet_NaN()}) {
        test::everyValue(database, frame);
        copy.update(frame);
        for (const uint32_t id : {1, 2, 3})
            object.addAnimBlend(object.getAnimation(id), 0.5f, frame, 0);
        object.update();
    }
}

} // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned seed) {
    static const auto valid = kit::ClipBuilder::encode(*test::everyKindOfRecord());
    // Seed 32 swaps the input for the valid file and seed 33 keeps it. The size check matters
    // because data has room for maxSize bytes only.
    if (seed % 16 == 0 && valid.size() <= maxSize) {
        std::memcpy(data, valid.data(), valid.size());
        size = valid.size();
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const peltrano::System objectSystem;
    kiv::Platform::setDiagnosisHandler([](auto, auto) {});
    if (oxa::AnimDatabase* database = oxa::AnimDatabase::createFromMemory(data, size, 0)) {
        play(*database);
        // Compact node tracks are played only where there are none in object form.
        database->_sceneNodePropertyVector.clear();
        play(*database);
        // Must follow both play() calls, whose scene objects were given this database and are gone
        // once play() returns.
        database->destroy();
    }
    return 0;
}
