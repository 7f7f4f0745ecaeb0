// Loads an effect and runs its trunks. The input is one file of the pair, by its tag; the other is
// a valid one. Without a corpus the mutator starts from valid files.

#include "content/kit/clip_builder.h"
#include "effect/kernel/kiv_fandrell_system.h"
#include "tests/effect/kernel/test_modules.h"
#include "tests/effect/loaded_effect.h"
#include "tests/support/view.h"

#include <algorithm>

namespace {

using Bytes = std::vector<uint8_t>;

// Both files of the pair are written from this one builder, so what the native file refers to is
// present in the resource file.
kit::EffectBuilder validEffect() {
    kit::EffectBuilder effect;
    kit::EffectTrunk& trunk = effect.addTrunk().addNotice(2, 1);
    kit::EffectBranch& first = trunk.addBranch();
    first.life = 3;
    first.chainTo(1, _fddBranchChain::kHandOver);
    first.addCamera(effect.addCamera("camera", {.cameraId = 2}));
    first.addText(effect.addTextTable("score", {"$[0]"}, {"none"}));
    kit::EffectBranch& second = trunk.addBranch().hierarchical();
    kit::EffectLeaf& parent = second.addModel(effect.addMotion(kit::ClipBuilder("clip", 2)));
    parent.every(2).addModuleList(0).addModule(
        test::Mover::kId, {kit::Params::zeros(6), kit::Params::keys({_sVector3d::one})});
    parent.addModuleList(1);
    second.addQuad({}, 1, 1).count(1, 3).life(2);
    return effect;
}

// The flag serves as the index: false gives the native file, true the resource file. Both are made
// once, on the first call.
const Bytes& validFile(bool resources) {
    static const Bytes files[] = {validEffect().nativeData(), validEffect().resourceData()};
    return files[resources];
}

void play(FdkDataInst& data, uint32_t number) {
    FdkTrunk trunk(1);
    trunk.Start(&data, number);
    trunk.SetMessageCallBack([](uint32_t, float, intptr_t, int32_t) {});
    // Six steps of 1 outrun the life of 3 that validEffect() gives its first branch, so frames
    // after its end are run as well.
    for (int frame = 0; frame < 6; ++frame) {
        trunk.ServerExec(1);
        trunk.ServerDraw();
        trunk.ServerPostExec();
    }
    // These calls come after the frames, so they meet a trunk that has already run; setFrame(2)
    // asks for a frame earlier than the six just played. Results are dropped, as only a crash or a
    // sanitizer report counts here.
    trunk.SetCurrentMomlistId(FdkTrunk::kAllBranches, 0, 1);
    trunk.setFrame(2);
    trunk.searchTkObject3D(1, 1);
    trunk.FinishBranch(FdkTrunk::kAllBranches);
    trunk.IsEnd();
}

} // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned seed) {
    const Bytes& valid = validFile(seed % 4 == 0);
    // An input too short for a header is replaced by a valid file and returned unmutated: the
    // resource file for seed 4, the native one for seed 5. If the file does not fit in maxSize,
    // the ordinary mutation below is used.
    if (size < sizeof(_fddHeader) && valid.size() <= maxSize) {
        std::copy(valid.begin(), valid.end(), data);
        return valid.size();
    }
    // Offsets are absolute, so most changes of length only make files that are refused.
    return seed % 8 == 0 ? LLVMFuzzerMutate(data, size, maxSize)
                         : std::max(size, LLVMFuzzerMutate(data, size, size));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    Bytes input(bytes, bytes + size);
    // Whatever this check does not accept as resources, garbage included, is tried as the native
    // file.
    const bool isResources = FdkVersionCheckFDRS(input);
    Bytes other = validFile(!isResources);

    // Locals are destroyed in reverse order, so the effect data goes before the system, and the
    // system before the views whose addresses it was given.
    const test::PrimitiveBuffers buffers;
    test::View view(1);
    test::View overlay(2);
    const std::unique_ptr<KivFandrellSystem> system(
        KivFandrellSystem::initialize(1, &view, nullptr, KivFandrellSystem::kDefaultListSize));
    system->addSceneManager(&overlay, nullptr, false, 0);
    test::attachTestModules(system->moduleServer());

    // The native file always goes to the constructor and the resource file to AttachResource(),
    // whichever of them is the input.
    FdkDataInst data(isResources ? other : input, false);
    data.AttachResource(isResources ? input : other);
    // The trunk count can come from the input, so the cap of 4 bounds the time spent on one run.
    for (uint32_t number = 0; number < std::min(data.GetTrunkDataNum(), 4u); ++number) {
        play(data, number);
    }
    return 0;
}
