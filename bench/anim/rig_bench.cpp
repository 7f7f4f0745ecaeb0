// Items are rigs. Playing one should cost at most three times the bare loop, the same per rig
// however many there are, and allocate nothing.

#include "anim/anim_database.h"
#include "anim/scene_object.h"
#include "content/kit/clip_builder.h"
#include "content/kit/scene_builder.h"
#include "tests/support/allocations.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kBones = 64;
constexpr int kFrames = 60;

// Lays the bones out as a binary tree: bones 1 and 2 hang from 0, bone 5 from 2. Integer division
// truncates towards zero, so bone 0 gives 0, its own number, and BareLoop has to treat the root
// apart.
int parentOf(int bone) {
    return (bone - 1) / 2;
}

// The axis differs between bones, (1, 1, 2) before scaling for bone 7. Its x is fixed at 1, so its
// length is never zero.
_sQuaternion turn(int bone, float angle) {
    return _sQuaternion::fromAxisAngle(_sVector3d(1, bone % 3, bone % 5).normalized(), angle);
}

/// Blends two stored poses and multiplies the matrices.
void BareLoop(benchmark::State& state) {
    struct Pose {
        _sVector3d translation;
        _sQuaternion rotation;
        _sVector3d scale;
    } from[kBones], to[kBones];
    for (int i = 0; i < kBones; ++i) {
        from[i] = {{0, 1, 0}, turn(i, 0.1f), _sVector3d::one};
        to[i] = {{1, 1, 0}, turn(i, 0.2f), _sVector3d::one};
    }
    _sMatrix34 world[kBones];
    float t = 0.37f;
    for (auto _ : state) {
        // Makes the compiler assume that t may have changed, so the blend can't be computed once
        // ahead of the loop.
        benchmark::DoNotOptimize(t);
        for (int i = 0; i < kBones; ++i) {
            const _sMatrix34 local =
                _sMatrix34::compose(_sMath::lerp(from[i].translation, to[i].translation, t),
                                    slerp(from[i].rotation, to[i].rotation, t),
                                    _sMath::lerp(from[i].scale, to[i].scale, t));
            // A parent's number is lower than its child's, so its world matrix is already that of
            // this pass.
            world[i] = i == 0 ? local : world[parentOf(i)] * local;
        }
        benchmark::DoNotOptimize(world);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BareLoop);

/// Every bone has a keyed translation and a sampled rotation. Arguments: rigs, speed in percent.
void PlayRigs(benchmark::State& state) {
    kit::SceneBuilder scene("rig");
    kit::ClipBuilder clip("clip", kFrames);
    std::vector<kit::Bone> bones;
    for (int i = 0; i < kBones; ++i) {
        bones.push_back({"bone" + std::to_string(i), parentOf(i)});
        auto& track = clip.bone(bones.back().name);
        for (int frame = 0; frame <= kFrames; frame += 10) {
            track.translation.key(frame, {std::sin(frame * 0.1f), 1, 0});
            track.rotation.key(frame, turn(i, frame * 0.05f));
        }
    }
    scene.addSkeleton("rig", bones);
    const auto database = clip.build();

    // A deque builds each rig in place and doesn't move the earlier ones as it grows.
    std::deque<oxa::SceneObject> rigs;
    for (int i = 0; i < state.range(0); ++i) {
        auto& rig = rigs.emplace_back(nullptr, &scene.database(), true, 0, 32, 1, 32);
        rig.addResource(database.get(), 0, true, false);
        // Spreads the rigs over the clip: rig 61 starts at frame 1.
        rig.startAnimation(oxa::Animation::kLOOP, i % kFrames);
        rig.setAnimationSpeed(state.range(1) / 100.0f);
    }

    size_t allocated = 0;
    for (auto _ : state) {
        // Counted around the updates alone, so the set-up above adds nothing to the figure.
        const size_t before = test::allocationCount();
        for (oxa::SceneObject& rig : rigs)
            rig.update();
        allocated += test::allocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocated);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Six runs: 1, 10 and 200 rigs, each at speeds 1.0 and 0.37.
BENCHMARK(PlayRigs)->ArgsProduct({{1, 10, 200}, {100, 37}});

} // namespace
