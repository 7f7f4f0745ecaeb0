/*
 * Checks the animation records on two levels: as big-endian byte streams and as values at a frame.
 * The byte tables are read into records, evaluated and written back, and the output must equal the
 * table. The other tests assemble records in code and look at what stands in for a missing or
 * unfitting curve, which arc a slerp takes and how parameters are found. Environment holds a
 * static setting that one test changes and puts back.
 */
#include "anim/anim_database.h"
#include "anim/custom_parameter_set.h"
#include "anim/environment.h"
#include "content/kit/clip_builder.h"
#include "foundation/stream/primitive_operator.h"
#include "tests/support/near.h"

namespace oxa {
namespace {

using Bytes = std::vector<uint8_t>;
using peltrano::ByteOrder;
using peltrano::PrimitiveOperator;

// clang-format off
const Bytes kNodeRecord = {
    0, 2, 'a', 0,           // name
    0, 3, 1,                // translation and rotation move; second node of that name
    0, 0, 0, 2,             // tracks
    6,                      // compound vector
    1, 0, 1, 0, 5, 0x40, 0, 0, 0, 0x3F, 0xFF, 8,    // x: one key: frame 5, value 2, slope, constant
    2, 0, 1, 0x40, 0x40, 0, 0,                      // y: the sample 3
    2, 0, 0,                                        // z: no samples
    7, 0, 0, 0, 1, 0, 2,    // packed rotation: one key for x, one left for w
    0, 0, 0x80, 0x01, 0, 0, 1,
    0, 0, 0x7F, 0xFF, 0, 0, 1,
    0x3F, 0x80, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,                     // translation
    0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,  0x3F, 0x80, 0, 0,        // rotation
    0x40, 0x80, 0, 0,  0x3F, 0x80, 0, 0,  0x3F, 0x80, 0, 0,         // scale
};

// Flags 0x14 are 0x04 for ambient and 0x10 for constant colour, and the tracks follow in that
// order. The five constants at the end are present whether or not a channel moves.
const Bytes kMaterialRecord = {
    0, 2, 'm', 0,           // name
    0, 0x14, 7,             // ambient and constant colour move; a byte kept as it is
    0, 0, 0, 2,             // tracks
    6,  2, 0, 1, 0x3F, 0, 0, 0,  2, 0, 1, 0x3F, 0, 0, 0,  2, 0, 1, 0x3F, 0, 0, 0,  // ambient
    5, 0, 1, 0, 2, 0, 3,                                                          // constant:
    0, 0, 0x3E, 0x80, 0, 0, 0, 0, 8,                                              // a key each
    0, 0, 0x3F, 0, 0, 0, 0, 0, 8,
    0, 0, 0x3F, 0x40, 0, 0, 0, 0, 8,
    0x3F, 0x80, 0, 0,                                   // alpha
    0x3F, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,            // diffuse
    0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,               // ambient
    0x3F, 0x80, 0, 0,  0x3F, 0x80, 0, 0,  0x3F, 0x80, 0, 0,  // specular
    0x40, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,            // constant
};

const Bytes kTextureRecord = {
    0, 2, 't', 0,           // name
    0, 2, 0,                // only V moves
    0, 0, 0, 1,             // tracks
    3, 0, 1, 0, 0, 0x40, 0, 0, 0, 2,    // V: one short key: frame 0, 16384, no slope
    0x3F, 0, 0, 0,          // U
    0x40, 0x40, 0, 0,       // V
};
// clang-format on

struct Colors {
    // The order of the members matters: the tests unpack this struct by position into alpha,
    // diffuse, ambient, specular and constant.
    float alpha = 0;
    _sVector3d diffuse, ambient, specular, constant;
};

Colors colorsAt(const MaterialColorPropertyPrimitive& record, float frame) {
    Colors colors;
    record.calcAlpha(colors.alpha, frame);
    record.calcDiffuseColor(colors.diffuse, frame);
    record.calcAmbientColor(colors.ambient, frame);
    record.calcSpecularColor(colors.specular, frame);
    record.calcConstantColor(colors.constant, frame);
    return colors;
}

// Reads one value from big-endian bytes and tells whether the stream stayed good. Bytes left over
// are not reported, and after a failure the value may be partly filled.
template <class Value>
bool read(std::span<const uint8_t> bytes, Value& value) {
    PrimitiveOperator in(bytes, ByteOrder::Big);
    return (in >> value).ok();
}

TEST(CompactTrack, StreamOrder) {
    SceneNodePropertyPrimitive record;
    ASSERT_TRUE(read(kNodeRecord, record));
    EXPECT_EQ(record.name, "a");
    EXPECT_EQ(record.sameNameIndex, 1);
    EXPECT_EQ(record.translation, _sVector3d(1, 0, 0));
    // Constant rotations are kept as 16-bit codes in which 32767 stands for 1.
    EXPECT_EQ(record.rotationCodes, (std::array<int16_t, 4>{0, 0, 0, 32767}));

    _sVector3d v;
    _sQuaternion q;
    record.calcTranslation(v, 5, false);
    // At frame 5 the x key gives 2, the only sample of y gives 3, and z, without samples, gives 0.
    // The constant (1, 0, 0) plays no part because the channel is animated.
    EXPECT_EQ(v, _sVector3d(2, 3, 0));
    record.calcScale(v, 5);
    // Scale has no track, so its constant is the result.
    EXPECT_EQ(v, _sVector3d(4, 1, 1));
    record.calcQuaternion(q, 5, true);
    // The keys give x = -32767 / 32767 = -1 and w = 1; y and z have no keys and are 0. Mirroring,
    // asked for by true, then turns the sign of w.
    EXPECT_EQ(q, _sQuaternion(-1, 0, 0, -1));

    // A copy has curves of its own.
    const SceneNodePropertyPrimitive copy = record;
    // Clears the source before the copy is written, so curves shared between them would show in
    // the output.
    record = {};
    PrimitiveOperator out(ByteOrder::Big);
    EXPECT_EQ((out << copy).written(), kNodeRecord);
}

TEST(CompactTrack, MaterialAndTextureStreamOrder) {
    MaterialColorPropertyPrimitive material;
    ASSERT_TRUE(read(kMaterialRecord, material));
    EXPECT_EQ(material.sameNameIndex, 7);
    // The stored constant is (2, 0, 0), yet the evaluation below gives the values of the track.
    EXPECT_EQ(material.constant, _sVector3d(2, 0, 0));
    const auto [alpha, diffuse, ambient, specular, constant] = colorsAt(material, 3);
    EXPECT_EQ((std::vector{alpha, diffuse.x, ambient.y, specular.z}),
              (std::vector<float>{1, 0.5f, 0.5f, 1}));
    EXPECT_EQ(constant, _sVector3d(0.25f, 0.5f, 0.75f));

    TexturePropertyPrimitive texture;
    ASSERT_TRUE(read(kTextureRecord, texture));
    _sVector2d offset;
    texture.calcUVOffset(offset, 3);
    // U is not flagged and keeps its constant 0.5. V comes from the short key 16384, scaled by 1 /
    // 32767, while its stored constant 3 stays untouched.
    EXPECT_EQ(offset, _sVector2d(0.5f, 16384 / 32767.0f));
    EXPECT_EQ(texture.offsetV, 3);

    PrimitiveOperator out(ByteOrder::Big);
    out << material << texture;
    // Records follow one another in a stream without padding or separators.
    Bytes both = kMaterialRecord;
    both.insert(both.end(), kTextureRecord.begin(), kTextureRecord.end());
    EXPECT_EQ(out.written(), both);
}

TEST(CompactTrack, BrokenStreamsFail) {
    SceneNodePropertyPrimitive record;
    // The same record is reused, so each read starts from what the failed one before it left.
    for (size_t size = 0; size < kNodeRecord.size(); ++size)
        EXPECT_FALSE(read(std::span(kNodeRecord).first(size), record)) << size;
    MaterialColorPropertyPrimitive material;
    for (size_t size = 0; size < kMaterialRecord.size(); ++size)
        EXPECT_FALSE(read(std::span(kMaterialRecord).first(size), material)) << size;
    TexturePropertyPrimitive texture;
    for (size_t size = 0; size < kTextureRecord.size(); ++size)
        EXPECT_FALSE(read(std::span(kTextureRecord).first(size), texture)) << size;
    Bytes manyTracks = kNodeRecord;
    // Byte 7 is the highest byte of the track count, which becomes 0x7F000002, far more tracks
    // than the stream has bytes.
    manyTracks[7] = 0x7F;
    EXPECT_FALSE(read(manyTracks, record));

    // Each stream holds all the bytes its key count calls for, so the refusal must come from the
    // ranges and not from running out of data.
    const Bytes rangesBeyondTheKeys[] = {
        {5, 0, 0, 0, 1, 0, 0},                            // y ends after the last key
        {5, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1}, // x ends after y
        {7, 0, 0x10, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1},    // x and z share one key
    };
    for (const Bytes& bytes : rangesBeyondTheKeys) {
        AnimCurveDelegater track;
        EXPECT_FALSE(read(bytes, track));
    }
}

TEST(CompactTrack, AChannelWithoutAFittingCurveTakesItsConstant) {
    AnimCurveVec3Compound grey;
    grey.components.fill(AnimCurveFloatPlotPrimitive({0.5f}));
    AnimCurveDelegater unknown;
    // An unknown curve tag is no error: it reads as a track without a curve.
    ASSERT_TRUE(read(Bytes{9}, unknown));

    MaterialColorPropertyPrimitive record;
    record.setAlphaAnim(true).setAmbientColorAnim(true).setSpecularColorAnim(true);
    record.setConstantColorAnim(true);
    // A channel's track is found by counting the animated channels before it. Alpha gets track 0,
    // ambient 1 and specular 2; constant would need track 3, which does not exist. Diffuse has no
    // flag and is not counted.
    record.tracks = {AnimCurveQuaternionCompound(), grey, unknown};
    record.alpha = 1;
    record.diffuse = record.ambient = record.specular = record.constant = _sVector3d::one;

    const auto [alpha, diffuse, ambient, specular, constant] = colorsAt(record, 0);
    EXPECT_EQ(alpha, 1);                  // of the wrong shape
    EXPECT_EQ(diffuse, _sVector3d::one);  // not animated
    EXPECT_EQ(ambient, _sVector3d::half); // the second track
    EXPECT_EQ(specular, _sVector3d::one); // null
    EXPECT_EQ(constant, _sVector3d::one); // beyond the tracks
}

TEST(NodeRecord, MissingCurvesAreConstants) {
    const auto curve = peltrano::create<AnimCurveFloatPlot>();
    curve->_vecVals = {7};
    ModelNodeProperty record;
    record._translation = {1, 2, 3};
    record._defaultRGBAVec = {{1, 1, 1, 1}};
    // The slots are x, y and z of the translation first, so only y has a curve here.
    record._curveVector = {nullptr, curve};

    _sVector3d v;
    record.calcTranslation(v, 0, false);
    // Without _bHasAnim the curves are not consulted, even though one exists.
    EXPECT_EQ(v, _sVector3d(1, 2, 3));
    record._bHasAnim = true;
    record.calcTranslation(v, 0, true);
    // x has a null curve and keeps 1, y takes 7 from the curve, and z lies beyond the vector and
    // keeps 3, which mirroring turns into -3.
    EXPECT_EQ(v, _sVector3d(1, 7, -3));
    record.calcScale(v, 0);
    // No scale was set and its slots are missing, so the result is zero, not one.
    EXPECT_EQ(v, _sVector3d::zero);

    // Twelve slots end after red and green of the first colour; blue and alpha come from its
    // default, 1. The second colour has neither curves nor a default and is zero.
    record._curveVector.resize(12, curve);
    _sVector4d color;
    record.calcDiffuseColor(color, 0, 0);
    EXPECT_EQ(color, _sVector4d(7, 7, 1, 1));
    record.calcDiffuseColor(color, 0, 1);
    EXPECT_EQ(color, _sVector4d::zero);

    CameraProperty camera;
    camera._bHasAnim = true;
    camera._position = camera._target = {1, 2, 3};
    // Only the x of the position has a curve; everything else falls back to the fields.
    camera._curveVector = {curve};
    EXPECT_EQ(camera.calcPosition(0), _sVector3d(7, 2, 3));
    EXPECT_EQ(camera.calcTarget(0), _sVector3d(1, 2, 3));
    EXPECT_EQ(camera.calcFovY(0), 0);
    EXPECT_EQ(SceneProperty()._magicWord, 0x544D4130);
}

TEST(NodeRecord, SlerpFollowsTheReferenceOnlyWhenAsked) {
    const auto aboutY = [](float angle) {
        return _sQuaternion::fromAxisAngle(_sVector3d::unitPY, angle);
    };
    // Goes half the way from the unit rotation and returns a matrix, because a quaternion and its
    // negative are the same rotation and must compare equal. The variable q is both input and
    // result.
    const auto halfway = [&](const _sQuaternion& to, const _sQuaternion* reference) {
        _sQuaternion q = _sQuaternion::unit;
        SceneElementProperty::slerp(q, to, q, 0.5f, reference);
        return _sMatrix34::fromQuaternion(q);
    };
    const _sQuaternion behind = aboutY(-2);
    // Half of 3 radians. With the default epsilon, neither the sign of the target nor the
    // reference changes this.
    const _sMatrix34 shortWay = _sMatrix34::rotationY(1.5f);
    EXPECT_TRUE(test::near(halfway(-aboutY(3), nullptr), shortWay));
    EXPECT_TRUE(test::near(halfway(aboutY(3), &behind), shortWay));
    EXPECT_TRUE(test::near(halfway(-aboutY(3), &behind), shortWay));

    Environment::_invSlerpEpsilon = 0.5f;
    // Now the reference at -2 counts. The other way round to 3 is 3 - 2 pi, and half of it is 1.5
    // - pi, about -1.64, which lies nearer to -2 than 1.5 does.
    EXPECT_TRUE(test::near(halfway(aboutY(3), &behind), _sMatrix34::rotationY(1.5f - _sMath::PI)));
    // The setting is static, so it goes back to 0 for the tests that follow.
    Environment::_invSlerpEpsilon = 0;
}

TEST(CustomParameters, AreFoundByIndexAndByFirstName) {
    kit::ClipBuilder clip("clip", 10);
    // Rises by 0.5 a frame, so frame 2 gives 1 and frame 6 gives 3.
    clip.parameter("set", "alpha").key(0, 0).key(8, 4).linear();
    clip.parameter("set", "beta") = 5;
    clip.parameter("set", "again") = 6;
    // Holds its own reference, so the set survives the temporary database that build returned.
    const auto property = clip.build()->_customParameterSetVector[0];
    // Gives two entries the name "alpha"; the lookup by name must stop at the first, while index 2
    // still reaches this one.
    property->_customParameterVector[2]->_name = "alpha";
    property->_customParameterVector.push_back(nullptr);

    CustomParameterSet set(property.get());
    // Serves the calls that pass no frame of their own.
    set.currentFrame = 2;
    EXPECT_EQ(set.getValue("alpha"), 1);
    EXPECT_EQ(set.getValue("alpha", 6), 3);
    EXPECT_EQ(set.getValue("beta"), 5);
    EXPECT_EQ(set.getValue(2), 6);
    // Index 3 is the null entry and index 4 lies past the end; both yield 0, as does an unknown
    // name, whose search passes the null entry too.
    EXPECT_EQ(set.getValue(3), 0);
    EXPECT_EQ(set.getValue(4), 0);
    EXPECT_EQ(set.getValue("gamma"), 0);
}

} // namespace
} // namespace oxa
