/*
 * Checks the packet queue between adding models, callbacks or primitives and drawing them: how
 * sort keys are built, in what order packets run, and what happens when a list, the shared store
 * or a primitive buffer is full. Nothing here is drawn with OpenGL. Packets are read straight from
 * the view after queuing, still in the order they were added. Much of the state is static, so the
 * fixture and the tests set it back by hand.
 */
#include "content/kit/scene_builder.h"
#include "engine/render/scene/packet.h"
#include "engine/render/scene/standard_model.h"
#include "tests/support/near.h"
#include "tests/support/view.h"

#include <random>

#include <gmock/gmock.h>

using _sSerial::_sState;
using testing::ElementsAre;

namespace {

constexpr float kTriangle[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};

class Packets : public testing::Test {
protected:
    // Builds a model of two opaque shapes with a common state and a translucent third. No scene is
    // loaded, so the header has to be initialised here.
    Packets() {
        const kit::Mesh quad = kit::Mesh::quad(1, 1);
        _sState* solid = scene.addState("solid");
        header = scene.addModel(
            "mixed", {{quad, solid},
                      {quad, solid},
                      {quad, scene.addState("glass", {.fillType = _sState::kTranslucent})}});
        header->initialize();
        model.initialize(header);
        _sPrimitive::pSceneManagerCurrent = &view;
        _sScene::bPacketOverflow = false;
    }
    ~Packets() override { _sScene::setDrawEnabled(true); }

    /// Kind, first shape and shape count.
    std::vector<std::array<uint32_t, 3>> shapeRuns() const {
        std::vector<std::array<uint32_t, 3>> runs;
        // Asking past the last packet gives null, which ends the loop.
        for (uint32_t i = 0; const scenePacket* packet = view.getPacket(i); ++i) {
            runs.push_back(
                {view.getPacketSortAttr(packet), packet->shapes.first, packet->shapes.count});
        }
        return runs;
    }

    static void drawTriangle(uint32_t vertices = 3) {
        _sPrimitive::drawPrimitive(kTriangle, vertices, _sAttribute::kTRANSFORM_CAMERA,
                                   _sScene::kPRIMITIVE_TYPE_TRIANGLES, _sAttribute::kVERTEX_P);
    }

    static void count(void* calls) { ++*static_cast<int*>(calls); }

    test::PrimitiveBuffers buffers;
    kit::SceneBuilder scene{"packets"};
    _sSerial::_sShapeHeader* header;
    test::View view;
    _sStandardModel model;
};

TEST_F(Packets, KeysPackKindGroupStateAndDepth) {
    // From the top, the key holds 4 bits of kind, 16 of group, 17 of state and 27 of depth. The
    // state 0xFFFE0003 is cut to its low 17 bits, 3, and 3 << 27 plus 0.25 * 2^27 makes
    // 0x1A000000.
    EXPECT_EQ(view.getSortKey(0.25f, 1, 2, 0xFFFE0003), 0x1000'2000'1A00'0000u);
    // For kind 5 the depth comes before the state and is reversed, so that distant packets go
    // first: 1 - 0.25 = 0.75 of 2^44 is 0xC0000000000, with the state 3 in the lowest bits.
    EXPECT_EQ(view.getSortKey(0.25f, 5, 2, 3), 0x5000'2C00'0000'0003u);

    // Type 0x102 gets kind 0 with the highest group and state 1, which puts it behind packets of
    // kind 0 in lower groups and ahead of kind 1. The unknown type 7 falls back to key 0.
    const std::pair<uint32_t, uint64_t> callbacks[] = {{0, 3ull << 60},
                                                       {4, 15ull << 60},
                                                       {0x100, 0},
                                                       {0x101, 2ull << 60},
                                                       {0x103, 3ull << 60},
                                                       {0x102, 0x0FFF'F000'0800'0000},
                                                       {7, 0}};
    for (const auto& [type, key] : callbacks) {
        view.addCallBack(type, nullptr, nullptr);
        EXPECT_EQ(view.getPacket(view.getPacketCount() - 1)->key, key) << type;
    }
}

TEST(PacketSort, AscendsAndLeavesEqualKeysInItsOwnOrder) {
    const auto sorted = [](const std::vector<uint64_t>& keys) {
        std::vector<scenePacket> packets(keys.size());
        std::vector<scenePacket*> list;
        for (size_t i = 0; i < keys.size(); ++i) {
            packets[i].key = keys[i];
            list.push_back(&packets[i]);
        }
        QuickSort(list.data(), 0, int(list.size()) - 1);
        std::vector<size_t> order;
        order.reserve(list.size());
        for (const scenePacket* packet : list) {
            order.push_back(packet - packets.data());
        }
        return order;
    };
    // The sort is not stable, and this exact order of equal keys is part of what is checked:
    // another algorithm would draw packets with equal keys in a different order.
    EXPECT_THAT(sorted({7, 7, 7, 7, 7}), ElementsAre(3, 4, 2, 0, 1));

    std::mt19937_64 random;
    for (size_t size = 0; size < 200; ++size) {
        std::vector<uint64_t> keys(size);
        // Only 16 different keys, so longer lists are full of duplicates. The generator has its
        // default seed and gives the same lists in every run. Size 0 calls the sort with a right
        // end of -1.
        std::generate(keys.begin(), keys.end(), [&] { return random() % 16 << 60; });
        const auto order = sorted(keys);
        EXPECT_TRUE(std::is_sorted(order.begin(), order.end(),
                                   [&](size_t a, size_t b) { return keys[a] < keys[b]; }));
    }
}

TEST_F(Packets, AModelIsQueuedByFillType) {
    using Run = std::array<uint32_t, 3>;
    view.addModel(&model);
    // The opaque pair shares one packet; the translucent shape needs its own, of kind 2.
    EXPECT_THAT(shapeRuns(), ElementsAre(Run{0, 0, 2}, Run{2, 2, 1}));

    view.restart();
    view.setEnableStateSort(true);
    model.enableForcedAlpha(true);
    view.addModel(&model);
    // State sorting gives each shape its own packet, and forced alpha makes all of them kind 2.
    EXPECT_THAT(shapeRuns(), ElementsAre(Run{2, 0, 1}, Run{2, 1, 1}, Run{2, 2, 1}));

    view.restart();
    // Without sort attributes the opaque run is also filed as kind 2, but is still kept apart from
    // the translucent one. The hidden and the uninitialised model add nothing.
    view.enableSortAttr(false);
    view.setEnableStateSort(false);
    model.enableForcedAlpha(false);
    view.addModel(&model);
    model.enableHide(true);
    view.addModel(&model);
    _sStandardModel uninitialised;
    view.addModel(&uninitialised);
    EXPECT_THAT(shapeRuns(), ElementsAre(Run{2, 0, 2}, Run{2, 2, 1}));
}

TEST_F(Packets, DepthIsTheBiasedShareOfTheFarDistance) {
    model.setWorldMatrix(_sMatrix34::fromTranslation({3, 0, -10}));
    model.setOrderingTableBias(5);
    // The eye is at z = 10 and the model 20 in front of it; the 3 sideways does not count. With
    // the bias, (20 + 5) / 100 = 0.25. Results above 1 are clamped, and NaN or a far distance of
    // zero give 0.
    EXPECT_FLOAT_EQ(view.getCameraDistance(&model), 0.25f);
    model.setOrderingTableBias(500);
    EXPECT_EQ(view.getCameraDistance(&model), 1);
    model.setOrderingTableBias(NAN);
    EXPECT_EQ(view.getCameraDistance(&model), 0);

    model.setOrderingTableBias(0);
    view.camera.fFar = 0;
    EXPECT_EQ(view.getCameraDistance(&model), 0);
    view.attachCamera(nullptr);
    view.restart();
    EXPECT_EQ(view.getCameraDistance(&model), 0);
    EXPECT_EQ(view.getViewMatrix(), view.camera.mtxView);
}

TEST_F(Packets, AFullListOrStoreRefuses) {
    test::View small(0, 2);
    // Twice the size of the store, so that the store shared by all views runs out before this list
    // does.
    test::View large(0, 2 * scenePacket::kStoreSize);
    // The model takes two packets, which fills the small list exactly and is not yet an overflow.
    small.addModel(&model);
    EXPECT_FALSE(_sScene::bPacketOverflow);
    small.addModel(&model);
    EXPECT_TRUE(std::exchange(_sScene::bPacketOverflow, false));
    EXPECT_EQ(small.getPacketCount(), 2u);

    for (uint32_t i = 0; i < scenePacket::kStoreSize; ++i) {
        large.addCallBack(0, nullptr, nullptr);
    }
    EXPECT_TRUE(_sScene::bPacketOverflow);
    // The small view still holds two packets of the store.
    EXPECT_EQ(large.getPacketCount(), scenePacket::kStoreSize - 2);
}

TEST_F(Packets, FullPrimitiveBuffersRefuse) {
    // Room for 36 + 24 = 60 bytes and two attributes. The first triangle takes 36, so the second
    // does not fit; one vertex of 12 bytes still does and uses up the last attribute.
    _sPrimitive::initializeWorkBuffer(sizeof kTriangle + 24, 2);
    // Setting up the buffers clears the current view, as the end of this test relies on.
    _sPrimitive::pSceneManagerCurrent = &view;
    drawTriangle();
    drawTriangle();
    EXPECT_TRUE(std::exchange(_sPrimitive::bBufferOverflow, false));
    drawTriangle(1);
    EXPECT_FALSE(_sPrimitive::getBufferOverflow());
    drawTriangle(1); // Fills the vertex buffer exactly, but finds no attribute.
    EXPECT_EQ(_sPrimitive::getUsedVertexSize(), _sPrimitive::getVertexMaxSize());
    EXPECT_TRUE(_sPrimitive::getBufferOverflow());
    EXPECT_EQ(view.getPacketCount(), 2u);

    _sPrimitive::initializeWorkBuffer(1 << 20, 1);
    _sPrimitive primitive;
    EXPECT_FALSE(primitive.setup(0, _sAttribute::kVERTEX_P, _sPrimitive::kMaxVertices + 1));
    drawTriangle(); // No current view.
    EXPECT_EQ(_sPrimitive::getUsedVertexSize(), 0u);
}

TEST_F(Packets, BillboardsFaceTheCamera) {
    view.camera.vEye = {10, 0, 0};
    view.camera.setLookAt();
    _sPrimitive::matrixCurrent = _sMatrix34::fromTranslation({5, 0, 0});
    const _sSerial::_sBillboardVertexPT quad{0, 0, 0, 2, 1, 0.1f, 0.2f, 0.3f, 0.4f};
    _sPrimitive::drawPolyTexBillboard3D(&quad, 1);

    const scenePacket::Primitive& queued = view.getPacket(0)->primitive;
    ASSERT_EQ(queued.count, 6);
    const auto* floats = static_cast<const float*>(queued.vertices);
    // Seen from +x, the camera's right is -z. The corners therefore lie at z = -1 and 1 for the
    // width of 2 and at y = 0.5 and -0.5 for the height of 1, moved to x = 5 by the matrix. Five
    // floats a vertex make these 15 the first of two triangles.
    EXPECT_THAT(std::vector(floats, floats + 15), ElementsAre(5, 0.5f, -1, 0.3f, 0.2f, //
                                                              5, 0.5f, 1, 0.1f, 0.2f,  //
                                                              5, -0.5f, 1, 0.1f, 0.4f));
}

TEST_F(Packets, AFrameThatIsNotDrawnStillResetsEverythingWithoutOpenGl) {
    int drawing = 0;
    int recycling = 0;
    auto doomed = std::make_unique<_sStandardModel>();
    doomed->initialize(header);
    view.addModel(&model);
    view.addModel(doomed.get());
    view.addCallBack(_sSceneManager::kCALLBACK_OVERLAY_1, count, &drawing);
    view.addCallBack(_sSceneManager::kCALLBACK_AFTER_TRANSPARENT, count, &recycling);
    drawTriangle();
    // The packet of this model stays queued after the model is gone, and the skipped frame must
    // cope with it.
    doomed.reset();

    _sScene::setDrawEnabled(false);
    _sScene::execute();
    EXPECT_EQ(drawing, 0);
    // Callbacks of this type run even when nothing is drawn, so that they can give back what the
    // frame used.
    EXPECT_EQ(recycling, 1);
    EXPECT_FALSE(model.hasFlag(_sModel::kFLAG_QUEUED));
    EXPECT_FALSE(view.isBeginPacketList());
    EXPECT_EQ(scenePacket::pPacketData, scenePacket::packet_list);
    EXPECT_EQ(_sPrimitive::getUsedVertexSize() + _sPrimitive::getUsedAttributeNumber(), 0u);
}

TEST_F(Packets, OnlyRegisteredViewsTouchTheSlotTable) {
    _sSceneManager::entrySceneManager(0, &view);
    _sSceneManager unregistered;
    EXPECT_FALSE(unregistered.initialize(_sScene::kViewSlots));
    // It never got a slot, so terminating it must not clear the entry in slot 0.
    unregistered.terminate();
    EXPECT_EQ(_sSceneManager::get(0), &view);
    _sSceneManager::eraseSceneManager(0);

    // The fixture's view has one of the slots from 1 up, and these take all the others.
    const std::vector<test::View> others(_sScene::kViewSlots - 2);
    EXPECT_EQ(others.back().getSlot(), _sScene::kViewSlots - 1);
    EXPECT_FALSE(unregistered.initialize(0));
}

} // namespace
