/*
 * Poses a model node and feeds the colour and texture offset tracks of a database to its model.
 * Names are matched to handlers once, in the public constructor; each update then walks the stored
 * pairs of track and handler without any lookup. The pairs point into the database's vectors, so
 * these must not be resized or destroyed while an animator or one of its clones is in use.
 */
#include "anim/animators/model_animator_primitive.h"

#include "anim/anim_database.h"
#include "anim/fixed_point.h"
#include "engine/database/shape_header.h"
#include "engine/render/scene/model.h"

namespace oxa {
namespace {

using HandlerLookup = int32_t (_sModel::*)(const char*) const;

/// The first `capacity` tracks whose name the model has a handler for.
template <class Track>
auto bindByName(const std::vector<Track>& tracks, const _sModel& model, HandlerLookup handlerOf,
                size_t capacity) {
    std::vector<ModelAnimatorPrimitive::Binding<Track>> bindings;
    for (const Track& track : tracks) {
        // The limit counts bound tracks, not distinct names. With a capacity of 2 and tracks A, A,
        // B that all have handlers, both A tracks are bound and B is left out.
        if (bindings.size() == capacity)
            break;
        if (track.name.empty())
            continue;
        const int32_t handler = (model.*handlerOf)(track.name.c_str());
        if (handler != _sModel::kNoHandler)
            bindings.push_back({&track, handler});
    }
    return bindings;
}

/// Levels outside 0 to 1 wrap around; they are not clamped.
uint8_t toByte(float level) {
    // A level of 1 gives 255; a level of 2 gives 510, which wraps to 254.
    return wrapTo<uint8_t>(level * 255.0f);
}

// The track has a single alpha. It is set on its own and also packed into each of the four
// colours, so it has to be computed before `colorOf` captures it.
void applyColors(const MaterialColorPropertyPrimitive& track, float frame, _sModel& model,
                 int32_t handler) {
    using Track = MaterialColorPropertyPrimitive;
    float level = 0.0f;
    track.calcAlpha(level, frame);
    const uint8_t alpha = toByte(level);
    const auto colorOf = [&](void (Track::*calc)(_sVector3d&, float) const) {
        _sVector3d rgb;
        (track.*calc)(rgb, frame);
        return _sColor8(toByte(rgb.x), toByte(rgb.y), toByte(rgb.z), alpha);
    };
    model.setAlphaByHandler(alpha, handler);
    model.setDiffuseColorByHandler(colorOf(&Track::calcDiffuseColor), handler);
    model.setAmbientColorByHandler(colorOf(&Track::calcAmbientColor), handler);
    model.setSpecularColorByHandler(colorOf(&Track::calcSpecularColor), handler);
    model.setConstantColorByHandler(colorOf(&Track::calcConstantColor), handler);
}

} // namespace

ModelAnimatorPrimitive::ModelAnimatorPrimitive(const SceneNodePropertyPrimitive* record,
                                               _sSceneNode* node, const AnimDatabase* database)
    : TransformAnimatorPrimitive(record, node), model_(modelOf(*node)) {
    // The header supplies the limits for both lists. Without one they stay empty, and updates only
    // move the node.
    const _sSerial::_sShapeHeader* header = model_->getShapeHeader();
    if (!header)
        return;
    // Colour tracks are limited by the number of state names and offset tracks by the number of
    // texture names.
    colorTracks_ = bindByName(database->_materialColorPrimitiveVector, *model_,
                              &_sModel::getColorHandler, header->stateNameList.size());
    uvTracks_ = bindByName(database->_texturePrimitiveVector, *model_, &_sModel::getUVHandler,
                           header->textureNameList.size());
}

// Needs no database: the copied pairs refer to the same tracks as the source's, and only the node
// and model differ.
ModelAnimatorPrimitive::ModelAnimatorPrimitive(const ModelAnimatorPrimitive& source,
                                               _sSceneNode* node)
    : TransformAnimatorPrimitive(source.getRecord(), node), model_(modelOf(*node)),
      colorTracks_(source.colorTracks_), uvTracks_(source.uvTracks_) {}

void ModelAnimatorPrimitive::update(float frame, bool swapLR, const SkeletonFilter* filter) {
    // The qualified call runs the base's pose step directly; an unqualified one would come back to
    // this override. The mirror flag and the filter affect the pose alone, not the colours or
    // offsets.
    TransformAnimatorPrimitive::update(frame, swapLR, filter);
    for (const auto& [track, handler] : colorTracks_)
        applyColors(*track, frame, *model_, handler);
    for (const auto& [track, handler] : uvTracks_) {
        _sVector2d offset;
        track->calcUVOffset(offset, frame);
        model_->setUVOffsetByHandler(offset, handler);
    }
}

std::unique_ptr<TransformAnimatorPrimitive> ModelAnimatorPrimitive::clone(_sSceneNode* node) const {
    // The copying constructor would store a null model here, and `update` would dereference it for
    // every binding. A plain transform animator still moves such a node.
    if (!modelOf(*node))
        return TransformAnimatorPrimitive::clone(node);
    // `std::make_unique` cannot reach the private constructor, hence the direct `new`.
    return std::unique_ptr<TransformAnimatorPrimitive>(new ModelAnimatorPrimitive(*this, node));
}

} // namespace oxa
