/*
 * Collects animated channels for bones, materials, textures, cameras and parameter sets, and turns
 * them into an animation database. The lookups create a track on first use and answer a reference,
 * through which the caller fills it. Nothing is baked until build runs, so settings and tracks may
 * come in any order before it. Records take one of two forms: compact ones hold their curves as
 * values, announced by flags, and object ones hold them as objects in numbered slots.
 */
#include "content/kit/clip_builder.h"

#include "anim/anim_database.h"
#include "content/kit/curve_baker.h"
#include "foundation/serial/serializer.h"

namespace kit {
namespace {

using peltrano::create;
using peltrano::Ref;

// The first use of a name creates the track and later uses continue it. Adding to the end of a
// deque leaves references handed out earlier valid, which a vector would not promise.
template <class Track>
Track& findOrAdd(std::deque<Track>& tracks, const std::string& name) {
    for (Track& track : tracks)
        if (track.name == name)
            return track;
    return tracks.emplace_back(Track{name});
}

/// What a record's constant is set to. Some readers look at nothing else, as when they place an
/// object by a track, so an animated channel gives its first value.
template <class T>
T firstValue(const Channel<T>& channel) {
    // A function outranks keys, and keys outrank the constant. The function is asked for frame 0,
    // but the first key counts wherever it lies: with keys at 10 and 20, the value is that of 10.
    if (channel.function())
        return channel.function()(0.0f);
    return channel.keys().empty() ? channel.constant() : channel.keys().front().value;
}

// How near fitted keys come to every frame, when a clip is compacted.
constexpr float kPlaceTolerance = 0.01f; ///< Units.
constexpr float kScaleTolerance = 0.001f;
constexpr float kTurnTolerance = 0.001f; ///< Of each component of a unit quaternion.
// Half a step of an 8-bit color component, about 0.002.
constexpr float kColorTolerance = 0.5f / 255;

/// Adds a channel to a compact record, in the order of the flags, and answers its constant.
template <class T, class... Tolerance>
T addChannel(oxa::CompactTrack& record, uint16_t flag, const Channel<T>& channel,
             const CurveBaker& baker, Tolerance... tolerance) {
    // Flag and track are added together, so a constant channel leaves neither. With only rotation
    // and scale animated, tracks[0] is the rotation and tracks[1] the scale.
    if (channel.isAnimated()) {
        record.flags |= flag;
        record.tracks.push_back(baker.track(channel, tolerance...));
    }
    return firstValue(channel);
}

template <class Object, class Values>
Ref<oxa::AnimCurve> curveObject(Values Object::*member, const Values& values) {
    const Ref<Object> curve = create<Object>();
    (*curve).*member = values;
    return curve;
}

/// Stores compact curves in the slots of an element, a component each.
struct SlotWriter {
    void operator()(const oxa::AnimCurveFloatPrimitive& curve) {
        *slot++ = curveObject(&oxa::AnimCurveFloat::_vecKeys, curve.keys);
    }
    void operator()(const oxa::AnimCurveShortPrimitive& curve) {
        *slot++ = curveObject(&oxa::AnimCurveShort::_vecKeys, curve.keys);
    }
    void operator()(const oxa::AnimCurveFloatPlotPrimitive& curve) {
        *slot++ = curveObject(&oxa::AnimCurveFloatPlot::_vecVals, curve.samples);
    }
    void operator()(const oxa::AnimCurveShortPlotPrimitive& curve) {
        *slot++ = curveObject(&oxa::AnimCurveShortPlot::_vecVals, curve.samples);
    }
    void operator()(const CurveBaker::Scalar& curve) { std::visit(*this, curve); }
    template <class Keyed, class Plot, oxa::CurveType Type, size_t Components>
    void operator()(const oxa::CompoundCurve<Keyed, Plot, Type, Components>& curve) {
        // The visit uses this very writer, not a copy, so the slot moves on with each component:
        // three components from slot 3 on fill 3, 4 and 5.
        for (const auto& component : curve.components)
            std::visit(*this, component);
    }

    // The next slot to fill. Slots for all components must exist before the first write.
    Ref<oxa::AnimCurve>* slot;
};

/// Adds a channel to a record in object form, from `firstSlot` on, and answers its constant.
template <class T>
T addChannel(oxa::SceneElementProperty& element, size_t firstSlot, const Channel<T>& channel,
             const CurveBaker& baker) {
    // A constant channel leaves its slots untouched, and one animated channel is enough to mark
    // the whole element as animated.
    if (channel.isAnimated()) {
        element._bHasAnim = true;
        SlotWriter{&element._curveVector[firstSlot]}(baker.bake(channel));
    }
    return firstValue(channel);
}

template <class Element>
Ref<Element> createElement(const std::string& name, size_t slotCount) {
    Ref<Element> element = create<Element>();
    element->_name = name;
    // Made at full size here, since addChannel writes through a pointer into this vector and does
    // not grow it.
    element->_curveVector.resize(slotCount);
    return element;
}

oxa::SceneNodePropertyPrimitive compactRecord(const ClipBuilder::Bone& bone,
                                              const CurveBaker& baker) {
    oxa::SceneNodePropertyPrimitive record;
    record.name = bone.name;
    record.sameNameIndex = bone.occurrence;
    record.translation =
        addChannel(record, record.kTranslation, bone.translation, baker, kPlaceTolerance);
    // Normalized here, since a constant or key is kept as the caller gave it.
    record.setRotation(
        addChannel(record, record.kRotation, bone.rotation, baker, kTurnTolerance).normalized());
    // The record has no field for visibility. The baker joins it with the scale, and the result is
    // stored as the scale channel.
    record.scale = addChannel(record, record.kScale, baker.hide(bone.scale, bone.visible), baker,
                              kScaleTolerance);
    return record;
}

oxa::MaterialColorPropertyPrimitive compactRecord(const ClipBuilder::Material& material,
                                                  const CurveBaker& baker) {
    oxa::MaterialColorPropertyPrimitive record;
    record.name = material.name;
    // Alpha passes no tolerance, so the baker is called without one; the texture offsets do the
    // same.
    record.alpha = addChannel(record, record.kAlpha, material.alpha, baker);
    record.diffuse = addChannel(record, record.kDiffuse, material.diffuse, baker, kColorTolerance);
    record.ambient = addChannel(record, record.kAmbient, material.ambient, baker, kColorTolerance);
    record.specular =
        addChannel(record, record.kSpecular, material.specular, baker, kColorTolerance);
    record.constant =
        addChannel(record, record.kConstant, material.constant, baker, kColorTolerance);
    return record;
}

oxa::TexturePropertyPrimitive compactRecord(const ClipBuilder::Texture& texture,
                                            const CurveBaker& baker) {
    oxa::TexturePropertyPrimitive record;
    record.name = texture.name;
    record.offsetU = addChannel(record, record.kOffsetU, texture.u, baker);
    record.offsetV = addChannel(record, record.kOffsetV, texture.v, baker);
    return record;
}

// Unlike the compact record, this one passes no tolerances and gives each channel fixed slots, so
// a constant channel leaves a gap instead of moving the later ones up.
Ref<oxa::SceneNodeProperty> objectRecord(const ClipBuilder::Bone& bone, const CurveBaker& baker) {
    using Node = oxa::SceneNodeProperty;
    Ref<Node> node = createElement<Node>(bone.name, Node::kSlotCount);
    node->sameNameIndex = bone.occurrence;
    node->_translation = addChannel(*node, Node::kTranslationSlot, bone.translation, baker);
    node->_quaternion = addChannel(*node, Node::kRotationSlot, bone.rotation, baker).normalized();
    node->_scale = addChannel(*node, Node::kScaleSlot, baker.hide(bone.scale, bone.visible), baker);
    return node;
}

Ref<oxa::CameraProperty> objectRecord(const ClipBuilder::Camera& camera, const CurveBaker& baker) {
    using Camera = oxa::CameraProperty;
    Ref<Camera> record = createElement<Camera>(camera.name, Camera::kSlotCount);
    record->_position = addChannel(*record, Camera::kPositionSlot, camera.position, baker);
    record->_upVector = addChannel(*record, Camera::kUpSlot, camera.up, baker);
    record->_target = addChannel(*record, Camera::kTargetSlot, camera.target, baker);
    record->_fovY = addChannel(*record, Camera::kFovYSlot, camera.fovY, baker);
    return record;
}

template <class ParameterSet>
Ref<oxa::CustomParameterSetProperty> parameterRecords(const ParameterSet& set,
                                                      const CurveBaker& baker) {
    auto record = create<oxa::CustomParameterSetProperty>();
    record->_name = set.name;
    for (const auto& [name, value] : set.parameters) {
        // A parameter is a single float, so one slot will do.
        const auto parameter = createElement<oxa::CustomParameter>(name, 1);
        parameter->_defaultValue = addChannel(*parameter, 0, value, baker);
        record->_customParameterVector.push_back(parameter);
    }
    return record;
}

} // namespace

// Sets all three channels to constants. That replaces each channel whole, so keys, functions and
// interpolation set earlier are lost: call this before adding keys.
ClipBuilder::Bone& ClipBuilder::Bone::rest(const _sMatrix34& local) {
    translation = local.translation();
    // The scale is taken out first, because a quaternion can only stand for the turn.
    rotation = _sQuaternion::fromMatrix(local.withoutScale());
    scale = local.scale();
    return *this;
}

ClipBuilder::ClipBuilder(std::string name, int frameCount)
    : name_(std::move(name)), frameCount_(std::max(frameCount, 0)) {}

ClipBuilder& ClipBuilder::loop() {
    loops_ = true;
    return *this;
}

ClipBuilder& ClipBuilder::compact(Compaction compaction) {
    compaction_ = compaction;
    return *this;
}

ClipBuilder& ClipBuilder::objectForm() {
    objectForm_ = true;
    return *this;
}

// Name and occurrence together identify a bone. The occurrence is stored in eight bits but
// compared as given, so it must lie within 0 to 255 for a later call to find the same bone.
ClipBuilder::Bone& ClipBuilder::bone(const std::string& name, int occurrence) {
    for (Bone& bone : bones_)
        if (bone.name == name && bone.occurrence == occurrence)
            return bone;
    return bones_.emplace_back(Bone{name, static_cast<uint8_t>(occurrence)});
}

ClipBuilder::Material& ClipBuilder::material(const std::string& name) {
    return findOrAdd(materials_, name);
}

ClipBuilder::Texture& ClipBuilder::texture(const std::string& name) {
    return findOrAdd(textures_, name);
}

ClipBuilder::Camera& ClipBuilder::camera(const std::string& name) {
    return findOrAdd(cameras_, name);
}

Channel<float>& ClipBuilder::parameter(const std::string& set, const std::string& name) {
    return findOrAdd(findOrAdd(parameterSets_, set).parameters, name).value;
}

Ref<oxa::AnimDatabase> ClipBuilder::build() const {
    Ref<oxa::AnimDatabase> database = create<oxa::AnimDatabase>();
    database->setName(name_.c_str());
    oxa::SceneProperty& header = *database->_pSceneProperty;
    header._frameNumber = frameCount_;
    // Every camera and bone is counted as animated too, even if its channels are constants, as
    // each gets a record either way.
    header._cameraNumber = header._cameraAnimationNumber = static_cast<int32_t>(cameras_.size());
    header._sceneNodeNumber = header._transformAnimationNumber =
        static_cast<int32_t>(bones_.size());
    header._customParameterSetNumber = static_cast<uint16_t>(parameterSets_.size());

    const CurveBaker baker(frameCount_, loops_, compaction_);
    // Leaves out the compaction, for bones marked exact. Only the compact form makes this choice;
    // the object form uses the clip's own baker for each bone.
    const CurveBaker exactBaker(frameCount_, loops_);
    for (const Bone& bone : bones_) {
        if (objectForm_)
            database->_sceneNodePropertyVector.push_back(objectRecord(bone, baker));
        else
            database->_sceneNodePrimitiveVector.push_back(
                compactRecord(bone, bone.exact ? exactBaker : baker));
    }
    // The chosen form concerns bones alone: materials and textures are always compact, cameras and
    // parameter sets always objects.
    for (const Material& material : materials_)
        database->_materialColorPrimitiveVector.push_back(compactRecord(material, baker));
    for (const Texture& texture : textures_)
        database->_texturePrimitiveVector.push_back(compactRecord(texture, baker));
    for (const Camera& camera : cameras_)
        database->_cameraPropertyVector.push_back(objectRecord(camera, baker));
    for (const ParameterSet& set : parameterSets_)
        database->_customParameterSetVector.push_back(parameterRecords(set, baker));
    return database;
}

std::vector<uint8_t> ClipBuilder::bytes() const {
    // A clip of 65535 frames or more gives an empty vector instead of a file, so callers should
    // check for that; 65534 is the longest that is encoded. build itself has no such limit.
    return frameCount_ < UINT16_MAX ? encode(*build()) : std::vector<uint8_t>();
}

std::vector<uint8_t> ClipBuilder::encode(oxa::AnimDatabase& database) {
    // An animation file is a plain object file. Its own extension is bound only along with the
    // registry of loaded databases, which writing one should not set up.
    return peltrano::Serializer().serializeToMemory(&database, "clip.pbo", database.getName());
}

} // namespace kit
