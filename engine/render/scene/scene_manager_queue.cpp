// Adding packets to a view, and the key that orders them.
#include "engine/database/shape_header.h"
#include "engine/records/shape.h"
#include "engine/records/state.h"
#include "engine/render/scene/camera.h"
#include "engine/render/scene/light.h"
#include "engine/render/scene/model.h"
#include "engine/render/scene/packet.h"
#include "engine/render/scene/primitive.h"
#include "engine/render/scene/scene_manager.h"

#include <algorithm>
#include <iterator>

namespace {

// A key is   kind:4 group:16 state:17 depth:27   front to back,
//       or   kind:4 group:16 (1 - depth):27 state:17   back to front.
constexpr int kKindShift = 60;
// Equals kStateBits + kDepthBits, so the group starts directly above the 44 bits that state and
// depth share in either layout. A change to one width has to move the shifts with it.
constexpr int kGroupShift = 44;
constexpr int kStateBits = 17;
constexpr int kDepthBits = 27;
// Kinds repeat in bands of three, and the remainder picks the layout of the key. The last overlay
// uses 5 * 3 = 15, the highest kind that four bits can hold.
constexpr uint32_t kKindsPerBand = 3;
constexpr uint32_t kLastGroup = 0xFFFF;

// Queued geometry is clamped between these two, which leaves the exact ends 0 and 1 to the
// callbacks. At an end, quantise can return 2^27, one more than the depth field holds.
constexpr float kNearestDepth = _sMath::EPSILON;
constexpr float kFarthestDepth = 1.0f - _sMath::EPSILON;

struct CallbackPlace {
    uint32_t type;
    uint32_t kind;
    uint32_t group;
    float depth;
};

// Each place is meant to fall at an edge of its kind. Depth 1 in a back to front kind quantises to
// 0, so BEFORE_TRANSPARENT gets the lowest key of its kind.
constexpr CallbackPlace kCallbackPlaces[] = {
    {_sSceneManager::kCALLBACK_BEFORE_SCREEN, _sSceneManager::kSORT_SCREEN_OPAQUE, 0, 0.0f},
    {_sSceneManager::kCALLBACK_OVERLAY_1, 2 * kKindsPerBand, 0, 0.0f},
    {_sSceneManager::kCALLBACK_OVERLAY_2, 3 * kKindsPerBand, 0, 0.0f},
    {_sSceneManager::kCALLBACK_OVERLAY_3, 4 * kKindsPerBand, 0, 0.0f},
    {_sSceneManager::kCALLBACK_OVERLAY_4, 5 * kKindsPerBand, 0, 0.0f},
    {_sSceneManager::kCALLBACK_BEFORE_OPAQUE, _sSceneManager::kSORT_OPAQUE, 0, 0.0f},
    {_sSceneManager::kCALLBACK_BEFORE_TRANSPARENT, _sSceneManager::kSORT_TRANSPARENT, 0, 1.0f},
    {_sSceneManager::kCALLBACK_AFTER_OPAQUE, _sSceneManager::kSORT_OPAQUE, kLastGroup, 1.0f},
    // This depth carries through the group into the kind: level with BEFORE_SCREEN.
    {_sSceneManager::kCALLBACK_AFTER_TRANSPARENT, _sSceneManager::kSORT_TRANSPARENT, kLastGroup,
     0.0f},
};

uint64_t callbackKey(uint32_t type) {
    for (const CallbackPlace& place : kCallbackPlaces) {
        if (place.type == type) {
            return _sSceneManager::getSortKey(place.depth, place.kind, place.group, 0);
        }
    }
    // A type without a place gets the lowest key there is.
    return 0;
}

/// NaN becomes `lowest`.
float clampDepth(float depth, float lowest, float highest) {
    return depth > lowest ? std::min(depth, highest) : lowest;
}

// Maps 0 to 1 onto 0 to 2^27; 0.5 gives 67108864. The floor at 0 matters because a negative int
// widened to 64 bits would set the bits of group and kind as well.
uint64_t quantise(float depth) {
    return static_cast<uint64_t>(std::max(0, _sMath::toInt(depth * (1 << kDepthBits))));
}

// Yields 0 for a shape without a state. The sum comes back whole and getSortKey cuts it to 17
// bits, so two states may share a value; that affects only the order, as the key serves for
// nothing else here.
uint32_t stateChecksum(const _sModel& model, uint16_t shapeIndex) {
    const _sSerial::_sShapeHeader* header = model.getShapeHeader();
    if (!header || shapeIndex >= header->shape.size()) {
        return 0;
    }
    const _sSerial::_sShape* shape = header->shape[shapeIndex].get();
    return shape && shape->state ? static_cast<uint32_t>(shape->state->lNameSum) : 0;
}

} // namespace

// The fields are added, not OR-ed, so that a full depth can carry upwards. For group 0xFFFF at
// depth 0, back to front, the depth part is 2^27 << 17 = 2^44, which is one more group; 0x10000 <<
// 44 is 2^60, one more kind.
uint64_t _sSceneManager::getSortKey(float depth, uint32_t kind, uint32_t group, uint32_t state) {
    const uint64_t band = (uint64_t{kind} << kKindShift) + (uint64_t{group} << kGroupShift);
    const uint64_t checksum = state & ((1u << kStateBits) - 1);
    // Back to front, the state sits in the lowest bits and only breaks ties between equal depths.
    // Front to back, it sits above the depth, so packets of one state stay together and depth
    // orders them within that state.
    const bool backToFront = kind % kKindsPerBand == kSORT_TRANSPARENT;
    return backToFront ? band + (quantise(1 - depth) << kStateBits) + checksum
                       : band + (checksum << kDepthBits) + quantise(depth);
}

uint64_t _sSceneManager::geometryKey(float depth, uint32_t kind, uint32_t group,
                                     uint32_t state) const {
    // With kNoSortByKind all geometry shares one kind, screen-space primitives included, and is
    // ordered by group and then back to front. The state is dropped.
    return has(kNoSortByKind) ? getSortKey(depth, kSORT_TRANSPARENT, group, 0)
                              : getSortKey(depth, kind, group, state);
}

uint32_t _sSceneManager::getPacketSortAttr(const scenePacket* packet) {
    // Reads the kind back from the key, so it reports what the key was built with:
    // kSORT_TRANSPARENT for all geometry under kNoSortByKind.
    return static_cast<uint32_t>(packet->key >> kKindShift);
}

void _sSceneManager::enablePacketIgnore(scenePacket* packet, bool ignore) {
    packet->ignored = ignore;
}

scenePacket* _sSceneManager::getPacket(uint32_t index) const {
    // The bound is the number of packets queued, not the size of the array, whose further entries
    // belong to no current packet. The index follows the order of adding until sortPacket has run.
    return index < packetCount_ ? packets_[index] : nullptr;
}

void _sSceneManager::sortPacket() {
    // The last argument is the index of the last packet, so an empty queue would pass -1.
    if (getPacket(0)) {
        QuickSort(packets_.data(), 0, static_cast<int>(packetCount_) - 1);
    }
}

float _sSceneManager::normalisedDepth(float distance) const {
    // Without a camera, or with a far distance of 0, everything counts as nearest and no division
    // by zero takes place.
    return camera_ && camera_->fFar != 0 ? distance / camera_->fFar : 0.0f;
}

// Reads the header and the world matrix without a test; addModel has checked both before it calls
// this.
float _sSceneManager::getCameraDistance(const _sModel* model) const {
    const _sSerial::_sShapeHeader& header = *model->getShapeHeader();
    const Matrix34& world = *model->getWorldMatrix();
    if (header.flag & _sSerial::_sShapeHeader::kFlagScreenSpace) {
        return clampDepth(world.translation().z, 0, 1);
    }
    const float z = (view_ * world).transformPoint(header.BSphere.xyz()).z;
    // View space looks along negative z, so a point ahead has a negative z. With z = -50, no bias
    // and a far distance of 200 the result is 0.25; a centre behind the camera is clamped to 0.
    return clampDepth(normalisedDepth(model->getOrderingTableBias() - z), 0, 1);
}

// Two limits apply: this view's own list and the packet pool, which is static and so common to all
// views. The overflow flag is only ever raised here, never cleared.
bool _sSceneManager::checkRoomForPacket() const {
    const bool room = packetCount_ < packets_.size() &&
                      scenePacket::pPacketData != std::end(scenePacket::packet_list);
    _sScene::bPacketOverflow |= !room;
    return room;
}

// Needs a successful checkRoomForPacket first, as it tests nothing itself. The caller must still
// set the type and the matching payload; both hold whatever the pool entry had before.
scenePacket& _sSceneManager::appendPacket(uint64_t key) {
    scenePacket& packet = *scenePacket::pPacketData++;
    packets_[packetCount_++] = &packet;
    packet.key = key;
    packet.ignored = false;
    return packet;
}

void _sSceneManager::addModel(_sModel* model) {
    if (!model || model->isEnableHide() || !model->getShapeHeader() || !model->getWorldMatrix()) {
        return;
    }
    model->setFlag(_sModel::kFLAG_QUEUED, true);
    model->lightInfo = _sLight::LightInfo;
    const float depth = clampDepth(getCameraDistance(model), kNearestDepth, kFarthestDepth);

    // A header keeps its shapes in the order of the first three sort kinds.
    const _sSerial::_sShapeHeader& header = *model->getShapeHeader();
    const uint16_t counts[] = {header.opaqueCount, header.punchThroughCount,
                               header.translucentCount};
    uint32_t first = 0;
    for (uint32_t fill = 0; fill < std::size(counts) && first < header.shape.size(); ++fill) {
        const uint32_t kind = model->isEnableForcedAlpha() ? kSORT_TRANSPARENT : fill;
        // A key holds one state, so sorting by state takes a packet for each shape. Counts of 3, 0
        // and 2 give the packets (0, 3) and (3, 2) without state sorting and five single ones with
        // it.
        const uint16_t perPacket = has(kStateSort) ? 1 : counts[fill];
        // An empty run has end == first, so the loop body is skipped and the step of 0 cannot make
        // it endless.
        for (const uint32_t end = first + counts[fill]; first < end; first += perPacket) {
            addShapeList(model, static_cast<uint16_t>(first), perPacket, depth, kind);
        }
    }
}

void _sSceneManager::addShapeList(_sModel* model, uint16_t first, uint16_t count, float depth,
                                  uint32_t kind) {
    if (!checkRoomForPacket()) {
        return;
    }
    // The state of the first shape stands for the packet, which is exact because packets hold one
    // shape whenever kStateSort is on.
    const uint32_t state = has(kStateSort) ? stateChecksum(*model, first) : 0;
    scenePacket& packet = appendPacket(geometryKey(depth, kind, model->getSortGroup(), state));
    packet.type = scenePacket::kTYPE_SHAPES;
    packet.shapes = {model, first, count, depth};
}

void _sSceneManager::addPrimitive(_sPrimitive* primitive) {
    if (!primitive->getVertexList() || !checkRoomForPacket()) {
        return;
    }
    _sAttribute* attribute = primitive->entryAttribute();
    if (!attribute) {
        return;
    }
    // Writes into the primitive's own attribute. It does not affect the sort kind, which depends
    // on bAlphaBlend alone.
    if (forcedPunchThrough_) {
        attribute->bPunchThrough = true;
        attribute->ulThresholdNumber = forcedThreshold_;
    }

    const bool onScreen = attribute->ulTransformKind == _sAttribute::kTRANSFORM_SCREEN;
    const uint32_t opaqueKind = onScreen ? kSORT_SCREEN_OPAQUE : kSORT_OPAQUE;
    const uint32_t blendedKind = onScreen ? kSORT_SCREEN_TRANSPARENT : kSORT_TRANSPARENT;
    // The first vertex gives the depth of the whole primitive.
    const Vector3 position = primitive->getFirstPosition();
    const float depth =
        clampDepth(onScreen ? position.z : normalisedDepth(-view_.transformPoint(position).z),
                   kNearestDepth, kFarthestDepth);

    scenePacket& packet = appendPacket(geometryKey(
        depth, attribute->bAlphaBlend ? blendedKind : opaqueKind, attribute->usSortGroup, 0));
    packet.type = scenePacket::kTYPE_PRIMITIVE;
    packet.primitive = {primitive->getVertexList(), attribute,
                        static_cast<uint16_t>(primitive->getType()),
                        static_cast<uint16_t>(primitive->getVertexNumber()), depth};
    // Reached only when a packet was queued, and after the packet has taken the vertex list, type
    // and count from the primitive.
    primitive->terminate();
}

// The packet keeps `data` as a bare pointer, so its target must live until the callback has run.
// Callbacks of one type get equal keys, so the key does not order them among themselves.
void _sSceneManager::addCallBack(uint32_t type, void (*proc)(void*), void* data) {
    if (!checkRoomForPacket()) {
        return;
    }
    scenePacket& packet = appendPacket(callbackKey(type));
    packet.type = scenePacket::kTYPE_CALLBACK;
    packet.callback = {proc, data, type};
}
