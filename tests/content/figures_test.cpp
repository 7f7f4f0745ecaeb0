// Rigs and clips as the game gets them: through their files, played by the animation library.

#include "anim/anim_database.h"
#include "anim/scene_object.h"
#include "content/kit/figure/creature.h"
#include "content/kit/figure/human.h"
#include "content/kit/game_shaders.h"
#include "content/kit/model/tangents.h"
#include "content/kit/modelling.h"
#include "content/kit/scene_builder.h"
#include "engine/render/scene/model_node.h"
#include "engine/render/scene/tree.h"
#include "engine/render/shader/shader_desc.h"
#include "engine/vertex/vertex_array.h"
#include "engine/vertex/vertex_layout.h"
#include "tests/support/graphics.h"
#include "tests/support/view.h"

#include <array>
#include <cstring>
#include <set>

namespace {

using namespace kit;

// Builds a rig and a clip with the kit, loads both as the game does and keeps the playing object
// for the tests to look into. A test calls play() first, since follow(), framesPlanted() and
// skin() all read the object that it makes. Each further play() replaces that object, so
// references into the old one, such as the model from skin() or a LoadedShape made from it, end
// there, and whatever is to be compared across two clips has to be copied out before.
class Figures : public test::GraphicsTest {
protected:
    ~Figures() override {
        // Members are destroyed only after this body has run, so without the explicit reset the
        // object, which holds animation resources, would outlive the database system that
        // terminate() shuts down.
        object.reset();
        oxa::AnimDatabase::terminate();
    }

    void play(const Rig& rig, const ClipBuilder& clip, bool swapped = false) {
        SceneBuilder scene(rig.name());
        rig.addTo(scene);
        // The clip is turned into bytes here, so anything added to the builder afterwards does not
        // reach the object.
        const std::vector<uint8_t> file = clip.bytes();
        object = std::make_unique<oxa::SceneObject>(&view, scene.load(), false, 0, 1, 1, 1);
        object->addResource(oxa::AnimDatabase::createFromMemory(file.data(), file.size(), 0), 0,
                            true, swapped);
        object->startAnimation(oxa::Animation::kLOOP, 0);
    }

    /// Where a point that lies at `rest` on a bone is in a frame.
    Vec3 follow(const Rig& rig, const std::string& bone, const Vec3& rest, int frame) {
        // The frame is a position in the clip and not a step: framesPlanted() asks for the same
        // frame twice in a row and expects the same place.
        object->update(float(frame));
        const Matrix& world = object->getTree()->getNodeByName(bone.c_str())->mtxW;
        // The inverse of the rest matrix takes the point into the bone's own space, and the node's
        // world matrix brings it out again where the bone is now. For a bone in its rest pose the
        // two cancel and the point comes back unchanged.
        return (world * rig.joints()[size_t(rig.indexOf(bone))].rest.inverse())
            .transformPoint(rest);
    }

    /// The longest run of frames in which the point does not move.
    int framesPlanted(const Rig& rig, const std::string& bone, const Vec3& rest, int frames) {
        // Counts steps between neighbouring frames, each moving less than 0.05. Steps that are
        // still, still, moving, still give runs of 1, 2, 0, 1 and so an answer of 2. The step from
        // the last frame back to the first is not looked at, so a stance that spans the loop's
        // seam counts as two runs.
        int longest = 0;
        for (int frame = 1, run = 0; frame < frames; ++frame) {
            const Vec3 before = follow(rig, bone, rest, frame - 1);
            run = distance(before, follow(rig, bone, rest, frame)) < 0.05f ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        return longest;
    }

    /// The skinned model, on the root, as the game loaded it.
    const _sModel& skin() const {
        // The cast is not checked at run time. It holds because the rig's model is on the root,
        // which is node 0.
        return *static_cast<_sModelNode*>(object->getTree()->getNode(0))->getModel();
    }

    test::View view;
    std::unique_ptr<oxa::SceneObject> object;
};

namespace Layout = _sSerial::VertexLayout;

/// The vertices of one shape of a loaded model, as bytes of its layout.
struct LoadedShape {
    // Holds references into the model and copies nothing, so it is good only as long as the object
    // that owns the model.
    explicit LoadedShape(const _sModel& model, size_t shape = 0)
        : header(*model.getShapeHeader()), state(*header.shape[shape]->state),
          geometry(*header.shape[shape]->displayList->geometry) {}

    uint32_t layout() const { return geometry.vertexDesc; }
    size_t count() const { return geometry.vertexNumber; }

    template <class T>
    T at(size_t vertex, uint32_t element) const {
        // Vertices lie one after another, each as long as the layout's stride: with a stride of 32
        // and an element at offset 12, vertex 2 has it at byte 76. The value is copied out since
        // raw bytes need not be aligned for T. The caller must ask only for an element that the
        // layout has, and with a T of its stored size.
        T value;
        const auto* bytes = static_cast<const uint8_t*>(geometry.vertexArray->getBuffer());
        std::memcpy(&value,
                    bytes + vertex * Layout::strideOf(layout()) +
                        Layout::offsetOf(layout(), element),
                    sizeof value);
        return value;
    }

    Vec3 position(size_t vertex) const { return at<Vec3>(vertex, Layout::kPosition); }
    /// Decoded from either width.
    _sVector4d shortVector(size_t vertex, uint32_t element) const {
        // The codes are signed 16-bit numbers, and 32767 stands for exactly 1.
        const auto codes = at<std::array<int16_t, 4>>(vertex, element);
        return {codes[0] / 32767.0f, codes[1] / 32767.0f, codes[2] / 32767.0f, codes[3] / 32767.0f};
    }

    const _sSerial::_sShapeHeader& header;
    const _sSerial::_sState& state;
    const _sSerial::_sGeometry& geometry;
};

TEST_F(Figures, FourBonesBendALongBodyRoundEachJoint) {
    const std::vector<std::string> chain = {"a", "b", "c", "d", "e", "f"};
    Rig rig("rope");
    // Six bones, 5 apart along x, with joints at 0, 5 and so on up to 25. The tube below runs on
    // to 30, so the last bone has a body too.
    rig.chain(chain, "", {0, 5, 0}, {5, 0, 0}).bonesPerVertex(4);
    std::vector<Knot> knots;
    for (int k = 0; k <= 30; ++k) {
        knots.push_back({{float(k), 5, 0}, 1});
    }
    rig.attachAlong(chain, tube(knots, kSand, 6));
    // The pose does not depend on the time it is given, so the rope is held curled for the whole
    // clip.
    const ClipBuilder curl = action(rig, "curl", 2, [&](float) {
        return Pose().curl(chain, {0, 0, 30});
    });
    play(rig, curl);
    const LoadedShape rope(skin());
    EXPECT_EQ(rope.state.shaderName.str(), shader::kSkinned4);
    // The loop below reads both weight words, so the test must not go on if either is missing from
    // the layout.
    ASSERT_TRUE(Layout::has(rope.layout(), Layout::kWeight0 | Layout::kWeight1));

    // Between the middles of two bones a vertex follows those two and the bones beyond them.
    int spread = 0;
    for (size_t i = 0; i < rope.count(); ++i) {
        const auto first = rope.at<std::array<uint8_t, 4>>(i, Layout::kWeight0);
        const auto second = rope.at<std::array<uint8_t, 4>>(i, Layout::kWeight1);
        // Each word holds two bone numbers and then their two weights. The four weights must add
        // up to exactly 255, a whole, or the skinned vertex would be scaled.
        EXPECT_EQ(first[2] + first[3] + second[2] + second[3], 255);
        const float x = rope.position(i).x;
        // The third bone lies between 10 and 15, so this picks rings round its middle, away from
        // its joints.
        if (x > 11 && x < 14) {
            std::set<uint8_t> bones;
            for (const auto& word : {first, second}) {
                for (int k = 0; k < 2; ++k) {
                    // A slot with no weight may hold any bone number, so it is not counted. The
                    // set counts a bone once even if two slots name it.
                    if (word[k + 2] > 0) {
                        bones.insert(word[k]);
                    }
                }
            }
            EXPECT_GE(bones.size(), 3u) << x;
            ++spread;
        }
    }
    // Makes sure that some vertices did lie in that stretch, as otherwise the check inside the
    // loop would pass without having looked at anything.
    EXPECT_GT(spread, 0);
}

TEST_F(Figures, ShortNormalsAndNormalMapsAreStoredAsTheirFormatsSay) {
    Rig rig("bumpy");
    rig.bone("body", "", {0, 0, 0}).shortNormals();
    const Look bumped = {.texture = {"paint", Image(4, 4, Color::white)},
                         .normalMap = {"bumps", normalMap(
                                                    8, [](float u, float) { return u; }, 1)}};
    rig.attach("body", cylinder(2, 4, kSand, 8), bumped);
    // Without a look of its own, this part cannot share a draw with the bumped one, so the model
    // gets two shapes.
    rig.attach("body", sphere(1, kLeaf).moved({0, 6, 0}));
    play(rig, still(rig, "still", 1));
    ASSERT_EQ(skin().getShapeHeader()->shape.size(), 2u);

    for (size_t shape = 0; shape < 2; ++shape) {
        const LoadedShape loaded(skin(), shape);
        SCOPED_TRACE(loaded.state.name.str());
        // The shape's number is not relied on to say which is which; its shader description does.
        // The bumped shape has a picture and a normal map, and tangents in place of vertex
        // colours. The other has colours and no tangents.
        const bool isBumped = (loaded.state.shaderDesc & shader_desc::kBump) != 0;
        EXPECT_EQ(isBumped, loaded.state.texture.size() == 2);
        EXPECT_TRUE(Layout::has(loaded.layout(), Layout::kShortNormal));
        EXPECT_FALSE(Layout::has(loaded.layout(), Layout::kNormal));
        EXPECT_EQ(Layout::has(loaded.layout(), Layout::kShortTangent), isBumped);
        EXPECT_EQ(Layout::has(loaded.layout(), Layout::kColor), !isBumped);
        for (size_t i = 0; i < loaded.count(); ++i) {
            const Vec3 normal = loaded.shortVector(i, Layout::kShortNormal).xyz();
            EXPECT_NEAR(normal.length(), 1, 1e-3f);
            if (isBumped) {
                const _sVector4d tangent = loaded.shortVector(i, Layout::kShortTangent);
                EXPECT_NEAR(tangent.xyz().length(), 1, 1e-3f);
                EXPECT_NEAR(dot(tangent.xyz(), normal), 0, 1e-3f);
                // This one is exact, since the stored codes 32767 and -32767 divide to just 1 and
                // -1. It carries only a sign, the side on which the third axis lies.
                EXPECT_EQ(std::fabs(tangent.w), 1.0f);
            }
        }
    }
}

TEST_F(Figures, NamedLooksTakeTheColoursAndTextureOffsetsOfTheirClips) {
    Rig rig("lamp");
    rig.bone("body", "", {0, 0, 0});
    rig.attach("body", box({1, 1, 1}, kSand));
    rig.attach("body", sphere(1).moved({0, 2, 0}),
               {.texture = {"glass", Image(2, 2, Color::white)}, .name = "bulb"});
    rig.attach("body", box({1, 1, 1}, kSand).moved({0, 4, 0}), {.gloss = 0.5f});
    ClipBuilder clip = still(rig, "glow", 20);
    // Frame 5, where the test looks, is halfway between the keys. The colour there is (0.5, 0.25,
    // 0), which times 255 is 127.5 and 63.75, cut down to 127 and 63. The texture offset below is
    // 0.5 by the same reckoning.
    clip.material("bulb").diffuse.key(0, {0, 0, 0}).key(10, {1, 0.5f, 0}).linear();
    clip.texture("glass").v.key(0, 0).key(10, 1).linear();
    clip.compact(Compaction::PackedKeys);
    // Done once the clip has its own colours, and before play() turns it into bytes.
    rig.holdLooks(clip);
    play(rig, clip);
    object->update(5);

    const _sModel& model = skin();
    const int32_t bulb = model.getColorHandler("bulb");
    ASSERT_GE(bulb, 0);
    EXPECT_EQ(*model.getDiffuseColorByHandler(bulb), _sColor8(127, 63, 0, 255));
    EXPECT_EQ(*model.getUVOffsetByHandler(model.getUVHandler("glass")), _sVector2d(0, 0.5f));

    // Once a clip colours one look, the model draws each shape by the colours that it keeps at
    // the shape's number: the looks that the clip does not animate keep those of their states.
    const auto& shapes = model.getShapeHeader()->shape;
    ASSERT_EQ(shapes.size(), 3u);
    for (size_t i = 0; i < shapes.size(); ++i) {
        const _sSerial::_sState& state = *shapes[i]->state;
        SCOPED_TRACE(state.name.str());
        // Alpha is set to 0 on both sides, so only red, green and blue are compared.
        const auto drawn = [&](const _sColor8* kept) { return kept->withAlpha(0); };
        // Here the shape's number itself serves as the handler, in place of one looked up by name.
        const int32_t shape = int32_t(i);
        if (state.name.str() == "bulb") {
            EXPECT_EQ(drawn(model.getDiffuseColorByHandler(shape)), _sColor8(127, 63, 0, 0));
            // The bulb's colours come from the clip and not from its state, so the comparisons
            // below do not apply to it.
            continue;
        }
        EXPECT_EQ(drawn(model.getDiffuseColorByHandler(shape)), state.diffuse.withAlpha(0));
        EXPECT_EQ(drawn(model.getAmbientColorByHandler(shape)), state.ambient.withAlpha(0));
        EXPECT_EQ(drawn(model.getSpecularColorByHandler(shape)), state.specular.withAlpha(0));
        EXPECT_EQ(drawn(model.getConstantColorByHandler(shape)), state.constant.withAlpha(0));
    }
}

TEST(Models, RefuseToDrawOneNamedLookInTwoCalls) {
    // Partly see-through, so it takes an opaque call and a blended one.
    Mesh glass = box({1, 1, 1}, kSand);
    for (size_t i = 0; i < 4; ++i)
        glass.vertices[i].color.a = 128;
    SceneBuilder scene("pane");
    // Shows first that the same mesh without a name does split into two looks, so that the refusal
    // below is due to the name.
    EXPECT_EQ(looksOf("pane", {{glass, {}}}).size(), 2u);
    // The statement runs in a child process, so its end does not stop the other tests and the
    // scene here stays as it was.
    EXPECT_DEATH(addModel(scene, "pane", {{glass, {.name = "glass"}}}),
                 "\"glass\" names two draw calls of one model");
}

TEST(Models, TangentsRunAlongTheTextureAndSayWhichWayItsSecondAxisRuns) {
    // A square facing +z, textured four ways: u along x or against it, v along y or against it.
    for (const float uSign : {1.0f, -1.0f}) {
        for (const float vSign : {1.0f, -1.0f}) {
            SCOPED_TRACE(testing::Message() << uSign << " " << vSign);
            Mesh square;
            for (const auto& [x, y] :
                 {std::pair{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}})
                square.add(
                    {.position = {x, y, 0}, .normal = Vec3::unitPZ, .uv = {uSign * x, vSign * y}});
            // Two triangles, both counter-clockwise when seen from +z, the side that the normals
            // face.
            square.indices = {0, 1, 2, 0, 2, 3};
            for (const Vertex& vertex : withTangents(square).vertices) {
                const Vec3 tangent = vertex.tangent.xyz();
                // What the bump shaders take for the direction in which v grows.
                const Vec3 binormal = cross(vertex.normal, tangent) * vertex.tangent.w;
                // With u along +x, the normal crossed with the tangent gives +y, so w must be 1
                // for v to grow upwards. With u turned round, the same product gives -y and w must
                // be -1. All four cases are needed to tell a right sign from a constant one.
                EXPECT_NEAR(distance(tangent, Vec3::unitPX * uSign), 0, 1e-5f);
                EXPECT_NEAR(distance(binormal, Vec3::unitPY * vSign), 0, 1e-5f);
            }
        }
    }
}

TEST_F(Figures, FeetStayPlantedWhileRootMotionCarriesTheBody) {
    Anatomy anatomy = Anatomy::spider();
    // Set before the creature is built from the anatomy. The legs listed in the anatomy keep their
    // unscaled sizes, so the foot is multiplied by the same 2 below.
    anatomy.scale = 2;
    anatomy.mirroring = Mirroring::LeftRight;
    const Creature spider("spider", anatomy);
    for (const float yaw : {0.0f, 10.0f}) {
        play(spider.rig, cycle(spider.rig, "walk", 60, spider.walk({0, 0, 12}, yaw, 2)));
        for (const Anatomy::Leg& leg : anatomy.legs) {
            // Bones of the left side are asked for by the suffix that mirroring gives them.
            // Fourteen still steps mean fifteen frames in one place.
            EXPECT_GE(framesPlanted(spider.rig, leg.lower + "_L", leg.foot * 2, 60), 14) << yaw;
        }
        // Halfway through the 60 frames, the root motion has carried the body 12 forward, the
        // length given to walk(). A turn of the walk must not change that.
        EXPECT_NEAR(follow(spider.rig, "offset", {}, 30).z, 12, 0.1f);
    }

    const Human human("human", {.height = 20});
    play(human.rig, cycle(human.rig, "walk", 60, human.walk(12)));
    // The ankle's own resting place is followed, and it has to stand still for nearly half of the
    // 59 steps.
    EXPECT_GE(framesPlanted(human.rig, "j_ankle_L", human.rig.position("j_ankle_L"), 60), 28);
}

TEST_F(Figures, ASwappedClipIsTheMirrorImageAndLeavesTheRootAlone) {
    const Human human("human", {.mirroring = Mirroring::LeftRight});
    const ClipBuilder clip = cycle(human.rig, "wave", 20, human.wave());
    // A point away from the wrist's joint, so that a wrong turn of the hand shows as well as a
    // wrong place.
    const Vec3 finger = human.rig.position("j_wrist_R") + Vec3(0.3f, -1, 0.5f);
    play(human.rig, clip);
    const Vec3 raised = follow(human.rig, "j_wrist_R", finger, 7);
    // Both this and the raised point are copies, as the second play() destroys the tree they are
    // read from.
    const Vec3 rootAxis = object->getTree()->getNode(0)->mtxL.axisX();
    EXPECT_GT(raised.y, 15);

    play(human.rig, clip, true);
    // The mirror image is checked on the other hand: the point is mirrored at rest, followed on
    // the left wrist, and must arrive at the mirror image of where the right one was.
    EXPECT_LT(distance(follow(human.rig, "j_wrist_L", mirrorX(finger), 7), mirrorX(raised)), 0.01f);
    // Or a blend between the two would spin the figure.
    EXPECT_GT(dot(object->getTree()->getNode(0)->mtxL.axisX(), rootAxis), 0.999f);
}

TEST(HitShapes, LieRoundTheirBonesMeshesInTheBonesSpace) {
    Rig rig("rig", Mirroring::LeftRight);
    const Vec3 joint(3, 8, 1), tip(9, 2, 5);
    rig.bone("leg", "", joint).attach("leg", limb(joint, tip, 1, 1));
    // A sphere this large reaches well past the leg. If the leg's shape took in the meshes of
    // other bones, its bounds would be far outside the limits below.
    rig.bone("other", "", Vec3()).attach("other", sphere(30));
    const Bounds shape = rig.hitShape("leg").bounds();
    const Bounds leg = rig.inBoneSpace("leg", rig.mesh("leg")).bounds();
    EXPECT_LT(distance(shape.low, leg.low), 1);
    EXPECT_LT(distance(shape.high, leg.high), 1);
    // In the bone's space the joint is the origin, so the middle of the limb lies half its length
    // away. From (3, 8, 1) to (9, 2, 5) is the root of 88, about 9.38, which puts the centre near
    // 4.69.
    EXPECT_NEAR(shape.centre().length(), distance(joint, tip) / 2, 0.2f);
}

} // namespace
