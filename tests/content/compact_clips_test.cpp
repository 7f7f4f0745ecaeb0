// Clips whose keys are fitted to their frames, as the game reads them from their files.

#include "anim/anim_database.h"
#include "content/kit/clip_builder.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using kit::ClipBuilder;
using kit::Compaction;
using namespace oxa;

// Both the clip's length and the period of its waves: the phase runs from 0 at frame 0 to a full
// turn at frame 90, so the two ends of the looped clip hold the same pose. The comparison below
// visits both ends.
constexpr int kFrames = 90;

/// A bone that sways, turns through most of a circle and breathes, and a colour that pulses: each
/// a function of the frame, as the data's motions are.
ClipBuilder swaying(Compaction compaction) {
    ClipBuilder clip("sway", kFrames);
    clip.loop().compact(compaction);
    const auto phase = [](float frame) { return 2 * _sMath::PI * frame / kFrames; };
    ClipBuilder::Bone& bone = clip.bone("bone");
    // The z component stays at 4 throughout, while x and y move. It is still among the three
    // components that the test expects to find keyed.
    bone.translation.sample([=](float f) {
        return _sVector3d(3 * std::sin(phase(f)), 1 + 0.5f * std::sin(2 * phase(f)), 4);
    });
    // The angle swings 2.5 radians, about 143 degrees, to either side, so the quaternion's
    // components run through a wide range.
    bone.rotation.sample([=](float f) {
        return _sQuaternion::fromAxisAngle(_sVector3d(0.3f, 1, 0.2f).normalized(),
                                           2.5f * std::sin(phase(f)));
    });
    bone.scale.sample([=](float f) { return _sVector3d::one * (1 + 0.1f * std::sin(phase(f))); });
    // Copied after the bone's translation has been sampled, so both bones move alike. With the
    // same motion, the flag is what makes this one keep its frames when the clip is compacted.
    ClipBuilder::Bone& rootMotion = clip.bone("offset");
    rootMotion.exact = true;
    rootMotion.translation = bone.translation;
    clip.material("eye").diffuse.sample(
        [=](float f) { return _sVector3d(0.5f + 0.5f * std::sin(phase(f)), 0.2f, 1); });
    return clip;
}

// Takes a clip through its file form: the builder's bytes are kept for comparing sizes, and the
// database is read from them. The constructor does not check the result, so a test asserts that
// the database is there before it calls the accessors.
struct Loaded {
    explicit Loaded(const ClipBuilder& clip) : file(clip.bytes()) {
        database = AnimDatabase::createFromMemory(file.data(), file.size(), 0);
    }

    const SceneNodePropertyPrimitive& bone() const {
        return database->_sceneNodePrimitiveVector[0];
    }
    const MaterialColorPropertyPrimitive& eye() const {
        return database->_materialColorPrimitiveVector[0];
    }
    // The order is fixed: the bone's translation, rotation and scale, then the eye's diffuse
    // colour. The expected lists in the test follow it.
    std::vector<CurveType> types() const {
        std::vector<CurveType> types;
        for (const auto& track : bone().tracks)
            types.push_back(track.get()->getTypeID());
        types.push_back(eye().tracks[0].get()->getTypeID());
        return types;
    }

    std::vector<uint8_t> file;
    AnimDatabase* database = nullptr;
};

// Counts the components held as the Keyed alternative. A track that is not a Compound makes the
// cast give null, and a default set of components is walked instead of following the pointer.
template <class Compound, class Keyed>
int keyedComponents(const AnimCurveDelegater& track) {
    const auto* compound = dynamic_cast<const Compound*>(track.get());
    int keyed = 0;
    for (const auto& component : compound ? compound->components : decltype(compound->components){})
        keyed += std::holds_alternative<Keyed>(component);
    return keyed;
}

/// Each component, as close as the clip builder promises for every frame.
void expectWithin(const _sVector3d& value, const _sVector3d& expected, float tolerance) {
    // The factor leaves room for float rounding: a tolerance of 0.01 passes up to 0.01001.
    for (const float _sVector3d::*part : {&_sVector3d::x, &_sVector3d::y, &_sVector3d::z})
        EXPECT_LE(std::fabs(value.*part - expected.*part), tolerance * 1.001f);
}

class CompactClips : public testing::Test {
protected:
    // The database system has to be up before any clip is loaded. The loaded clips are locals of
    // the test body, so they are gone by the time the destructor shuts it down.
    CompactClips() { AnimDatabase::initialize(AnimDatabase::kDefaultCapacity); }
    ~CompactClips() override { AnimDatabase::terminate(); }
};

TEST_F(CompactClips, StayWithinTheirTolerancesOfEveryFrameInLessRoom) {
    const Loaded exact(swaying(Compaction::None));
    const Loaded keyed(swaying(Compaction::Keys));
    const Loaded packed(swaying(Compaction::PackedKeys));
    ASSERT_TRUE(exact.database && keyed.database && packed.database);

    using enum CurveType;
    // The exact clip uses compound curves too, so the curve type alone does not tell sampled from
    // keyed components. Counting the components below does.
    EXPECT_EQ(exact.types(),
              (std::vector{Vec3Compound, QuaternionCompound, Vec3Compound, Vec3Compound}));
    EXPECT_EQ(keyed.types(), exact.types());
    EXPECT_EQ(packed.types(), (std::vector{Vec3, Quaternion, Vec3, Vec3}));
    // Smooth waves take fewer keys than frames: each component is keyed, in 16 bits if turning.
    EXPECT_EQ(
        (keyedComponents<AnimCurveVec3Compound, AnimCurveFloatPrimitive>(keyed.bone().tracks[0])),
        3);
    EXPECT_EQ((keyedComponents<AnimCurveQuaternionCompound, AnimCurveShortPrimitive>(
                  keyed.bone().tracks[1])),
              4);
    // Root motion keeps every frame.
    for (const Loaded* loaded : {&keyed, &packed}) {
        ASSERT_EQ(loaded->database->_sceneNodePrimitiveVector.size(), 2u);
        ASSERT_EQ(loaded->database->_sceneNodePrimitiveVector[1].tracks.size(), 1u);
        const auto& track = loaded->database->_sceneNodePrimitiveVector[1].tracks[0];
        EXPECT_EQ(track.get()->getTypeID(), Vec3Compound);
        // The type was checked just above, so a zero here means that no component became keys, and
        // not that the cast failed.
        EXPECT_EQ((keyedComponents<AnimCurveVec3Compound, AnimCurveFloatPrimitive>(track)), 0);
    }
    EXPECT_LT(packed.file.size(), keyed.file.size());
    // With the line above, this puts the packed file under half of the exact one as well.
    EXPECT_LT(keyed.file.size(), exact.file.size() / 2);

    for (const Loaded* compact : {&keyed, &packed}) {
        // Steps of a half are exact in a float, so the comparisons with floor() below reliably
        // tell whole frames from the points between them.
        for (float frame = 0; frame <= kFrames; frame += 0.5f) {
            SCOPED_TRACE(frame);
            _sVector3d place, expectedPlace, scale, expectedScale, color, expectedColor;
            _sQuaternion turn, expectedTurn;
            compact->bone().calcTranslation(place, frame, false);
            exact.bone().calcTranslation(expectedPlace, frame, false);
            compact->bone().calcQuaternion(turn, frame, false);
            exact.bone().calcQuaternion(expectedTurn, frame, false);
            compact->bone().calcScale(scale, frame);
            exact.bone().calcScale(expectedScale, frame);
            compact->eye().calcDiffuseColor(color, frame);
            exact.eye().calcDiffuseColor(expectedColor, frame);
            // Between frames a sampled curve runs straight and a keyed one curves: a little more.
            const float slack = frame == std::floor(frame) ? 1.0f : 2.0f;
            // The limits on distance follow from those on each component: three errors of 0.01
            // make at most 0.01 times the root of 3, about 0.0173, which is under 0.02.
            EXPECT_LT(distance(place, expectedPlace), 0.02f * slack);
            // A quaternion and its negative are the same turn, hence the absolute value. A dot
            // product of 1 - 1e-5 is a difference of about half a degree.
            EXPECT_GT(std::fabs(dot(turn.normalized(), expectedTurn.normalized())),
                      1 - 1e-5f * slack);
            EXPECT_NEAR(turn.length(), 1, 0.004f);
            EXPECT_LT(distance(scale, expectedScale), 0.002f * slack);
            EXPECT_LT(distance(color, expectedColor), 1.0f / 255 * slack);
            if (frame == std::floor(frame)) {
                expectWithin(place, expectedPlace, 0.01f);
                expectWithin(scale, expectedScale, 0.001f);
                expectWithin(color, expectedColor, 0.5f / 255);
                // Fitted to the unrounded rotation, whose every frame the exact clip rounds down
                // to 16 bits; of two signs, the one nearer.
                const float sign = dot(turn, expectedTurn) < 0 ? -1.0f : 1.0f;
                for (const float _sQuaternion::*part :
                     {&_sQuaternion::x, &_sQuaternion::y, &_sQuaternion::z, &_sQuaternion::w})
                    EXPECT_LE(std::fabs(turn.*part - sign * expectedTurn.*part),
                              0.001f + 1.0f / 32767);
            }
        }
    }
}

} // namespace
