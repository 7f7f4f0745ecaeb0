/*
 * Fills the shader constants for a model and draws its shapes one at a time. Per model come the
 * matrices, camera, lights, blend matrices and fog; `drawShapeOnes` then adds what depends on the
 * shape, namely UV offsets, material and shader. These methods write to one shared constant block,
 * so a value stays in force until it is overwritten. The camera and light setters read the inverse
 * world matrix from that block, which must already belong to the model being drawn.
 */
#include "engine/render/scene/render_model.h"

#include "engine/database/shape_header.h"
#include "engine/database/texture.h"
#include "engine/records/state.h"
#include "engine/render/gl/render.h"
#include "engine/render/scene/callback.h"
#include "engine/render/scene/light.h"
#include "engine/render/scene/unit_color.h"
#include "engine/render/scene/vertex_blend_model.h"
#include "engine/render/shader/shader_constant.h"
#include "engine/render/shader/shader_desc.h"
#include "engine/render/shader/shader_manager.h"

#include <algorithm>

namespace {

_sShaderConstant& constants() {
    return *_sScene::pShaderManager->getShaderConstant();
}

/// The unit vector against a world-space direction, in model space. Unlike `normalized` it copes
/// with the short vectors that a large model scale leaves; only zero stays zero.
_sVector3d againstInModelSpace(const _sVector3d& direction) {
    const _sVector3d local = constants().inverseWorldMatrix.transformDirection(-direction);
    // If the model is scaled by 1000, a unit direction comes out 0.001 long; dividing by that
    // length makes it 1 again.
    const float length = local.length();
    return length > 0 ? local / length : _sVector3d::zero;
}

/// `perShape` is the model's entry for the shape, if it has one; it counts once `flag` is set.
_sVector4d materialColor(_sColor8 stateColor, const _sModel& model, _sModel::Flag flag,
                         const _sColor8* perShape) {
    // The state's colour goes in with alpha 0, while a per-shape colour keeps its own alpha, so
    // `w` can be non-zero only for the latter.
    const _sVector4d color =
        toUnitColor(perShape && model.hasFlag(flag) ? *perShape : stateColor.withAlpha(0));
    if (!model.isEnableFilterColor()) {
        return color;
    }
    // The filter scales red, green and blue but not `w`: 0.8 under a filter of 0.5 becomes 0.4.
    return {multiply(color.xyz(), toUnitColor(*model.getFilterColor()).xyz()), color.w};
}

/// Adds the offsets that the model keeps for the shape's textures on one UV set.
void addHandlerOffsets(_sVector2d& offset, const _sSerial::_sState& state, const _sModel& model,
                       int32_t shapeIndex, uint8_t set) {
    // The header is used unchecked; `setUVAnim` calls this only for a model that has one.
    const auto& handlerLists = model.getShapeHeader()->uvHandlerList;
    // The cast turns a negative index into a huge one, so this single test rejects both ends of
    // the range.
    if (static_cast<size_t>(shapeIndex) >= handlerLists.size()) {
        return;
    }
    const auto& handlers = handlerLists[shapeIndex];
    // Textures and handlers pair up by position, and the shorter list sets the limit: 3 textures
    // with 2 handlers give 2 pairs. Offsets of textures on the same UV set add up, so 0.25 and 0.5
    // move it by 0.75.
    for (size_t i = 0; i < std::min(state.texture.size(), handlers.size()); ++i) {
        const _sVector2d* extra = model.getUVOffsetByHandler(handlers[i]);
        if (extra && state.texture[i] && state.texture[i]->uvSetIndex == set) {
            offset += *extra;
        }
    }
}

} // namespace

void _sRenderModel::setMatrix(const _sMatrix34& world, const _sMatrix34& view,
                              const _sMatrix44& projection) {
    _sRender::setMatrix(world, view, projection);
}

// Both values are put into model space, so they hold for one world matrix and must be set again
// when it changes. The position is transformed as a point; the direction is reversed and brought
// to unit length.
void _sRenderModel::setCamera(const _sVector3d& position, const _sVector3d& direction) {
    constants().cameraPosition = {constants().inverseWorldMatrix.transformPoint(position), 1};
    constants().cameraDirection = {againstInModelSpace(direction), 0};
}

// Resolves the light slots chosen for the model when it is drawn. The count is cut to
// `kMaxLights`, the room in the constant arrays.
void _sRenderModel::setLight(const _sModel* model) {
    _sShaderConstant& out = constants();
    const LightSelection& selection = model->lightInfo;
    const uint32_t count = std::min<uint32_t>(selection.count, _sShaderConstant::kMaxLights);
    // Ambient light comes from the first selected slot alone. With no lights, or when that light
    // is gone, it is one in each component.
    const _sLight* first = count > 0 ? _sLight::get(selection.slots[0]) : nullptr;
    out.ambientLight = first ? first->vAmbient : _sVector4d::one;
    out.lightNumber = static_cast<int32_t>(count);

    for (uint32_t i = 0; i < count; ++i) {
        const _sLight* light = _sLight::get(selection.slots[i]);
        if (!light) {
            // It went away after the model was queued.
            out.lightDiffuse[i] = out.lightSpecular[i] = _sVector4d::zero;
        } else if (light->ulKind == _sLight::kKIND_DIRECTIONAL) {
            out.lightDirection[i] = {againstInModelSpace(light->vDirection), 1};
            out.lightDiffuse[i] = light->vDiffuse;
            out.lightSpecular[i] = light->vSpecular;
        }
    }
}

void _sRenderModel::setMaterial(const State* state, const _sModel* model, int32_t shapeIndex) {
    setMaterialConstant(state, model, shapeIndex);
    setMaterialAmbient(state, model, shapeIndex);
    setMaterialDiffuse(state, model, shapeIndex);
    setMaterialSpecular(state, model, shapeIndex);
    setOpacity(state, model, shapeIndex);
}

// Like the three setters after it, this pairs a state colour with the model's flag and per-shape
// entry for the same purpose. The entry may be null, which `materialColor` takes as no override.
void _sRenderModel::setMaterialConstant(const State* state, const _sModel* model,
                                        int32_t shapeIndex) {
    constants().constantColor =
        materialColor(state->constant, *model, _sModel::kFLAG_HANDLER_CONSTANT,
                      model->getConstantColorByHandler(shapeIndex));
}

void _sRenderModel::setMaterialAmbient(const State* state, const _sModel* model,
                                       int32_t shapeIndex) {
    constants().materialAmbient =
        materialColor(state->ambient, *model, _sModel::kFLAG_HANDLER_AMBIENT,
                      model->getAmbientColorByHandler(shapeIndex));
}

void _sRenderModel::setMaterialDiffuse(const State* state, const _sModel* model,
                                       int32_t shapeIndex) {
    constants().materialDiffuse =
        materialColor(state->diffuse, *model, _sModel::kFLAG_HANDLER_DIFFUSE,
                      model->getDiffuseColorByHandler(shapeIndex));
}

void _sRenderModel::setMaterialSpecular(const State* state, const _sModel* model,
                                        int32_t shapeIndex) {
    constants().materialSpecular =
        materialColor(state->specular, *model, _sModel::kFLAG_HANDLER_SPECULAR,
                      model->getSpecularColorByHandler(shapeIndex));
    // Taken from the state alone; neither the per-shape colours nor the filter affect it.
    constants().shininess = state->shininess;
}

// A per-shape alpha replaces the state's opacity and also shuts out the forced alpha. Otherwise
// forced alpha multiplies: a state opacity of 0.5 with a transparency of 0.5 gives 0.25, so a
// transparency of 1 changes nothing.
void _sRenderModel::setOpacity(const State* state, const _sModel* model, int32_t shapeIndex) {
    float opacity = _sColor8::toLevel(state->opacity);
    // Both tests matter: a shape without a handler entry falls through to the forced alpha even
    // when the flag is set.
    if (model->hasFlag(_sModel::kFLAG_HANDLER_ALPHA) && model->hasColorHandler(shapeIndex)) {
        opacity = _sColor8::toLevel(model->getAlphaByHandler(shapeIndex));
    } else if (model->isEnableForcedAlpha()) {
        opacity *= model->getTransparency();
    }
    constants().opacity = opacity;
}

void _sRenderModel::setUVAnim(const _sVector2d& scale, const _sVector2d& offset, uint32_t set) {
    // A set with no texture unit is dropped, as it would index past the constant arrays.
    if (set < _sShaderConstant::kTextureUnits) {
        constants().modelUVScale[set] = {scale.x, scale.y, 0, 0};
        constants().modelUVOffset[set] = {offset.x, offset.y, 0, 0};
    }
}

void _sRenderModel::setUVAnim(const State* state, const _sModel* model, int32_t shapeIndex) {
    for (uint8_t set = 0; set < _sModel::kUVSets; ++set) {
        // A copy, so that adding handler offsets for this shape does not alter the model's own
        // offset or carry over to the next shape.
        _sVector2d offset = *model->getUVOffset(set);
        if (model->hasFlag(_sModel::kFLAG_HANDLER_UV_OFFSET) && model->getShapeHeader()) {
            addHandlerOffsets(offset, *state, *model, shapeIndex, set);
        }
        setUVAnim(*model->getUVScale(set), offset, set);
    }
}

// Matrices beyond `kMaxBlendMatrices` are not passed on. Entries past `count` keep their older
// contents, so `blendMatrixNumber` has to be set along with the list.
void _sRenderModel::setVertexBlend(const _sVertexBlendModel* model) {
    const uint32_t count =
        std::min(model->getVertexBlendMtxNumber(), _sShaderConstant::kMaxBlendMatrices);
    std::copy_n(model->getVertexBlendMtxList(), count, constants().blendMatrix.begin());
    constants().blendMatrixNumber = static_cast<int32_t>(count);
}

void _sRenderModel::setFog(const _sModel* model, float offset, float scale) {
    if (model->isEnableUseFog()) {
        constants().fogOffset = offset;
        constants().fogScale = scale;
    }
    // Called for both outcomes, so that a model without fog does not inherit the setting of the
    // one before; the old offset and scale then simply stay in the constants.
    _sRender::setEnableFog(model->isEnableUseFog());
}

// A state without an attached shader gets the manager's position-only shader, so the pointer
// passed to `loadShader` is not simply the state's null.
void _sRenderModel::execShader(const State* state) {
    constants().maxInfluence = state->maxInfluence;
    const _sShader* shader = state->pAttachedShader;
    _sRender::loadShader(
        shader ? shader : _sScene::pShaderManager->getShaderByDesc(shader_desc::kPosition), 0);
}

// Runs the callbacks in nested order: model before, state before, the shape itself, state after,
// model after. They run under user draw too, where the loading and drawing here are left out and a
// callback can draw instead.
void _sRenderModel::drawShapeOnes(const _sModel* model, const State* state,
                                  const _sSerial::_sDisplayList* displayList, int32_t shapeIndex) {
    // Set before the callbacks run, so that they can find out what is being drawn.
    _sRender::setCurrentModel(model);
    _sRender::setCurrentState(state);
    _sRender::setCurrentDisplayList(displayList);
    _sRender::setCurrentStateIndex(shapeIndex);

    // Asked again below, as a callback may switch user draw on or off.
    const auto drawnHere = [=] {
        // The state's flag takes over a single shape, the model's flag the whole model; either is
        // enough. The lambda copies the pointers, not the flags, so each call reads the present
        // values.
        return !(state->ulStateFlags & State::kUserDraw) && !model->isEnableUserDraw();
    };
    if (drawnHere()) {
        _sRender::loadState(state, model);
        setUVAnim(state, model, shapeIndex);
        setMaterial(state, model, shapeIndex);
        execShader(state);
    }
    model->precall();
    SceneCallback{state->fpCallBack, state->pCallBackData}();
    if (drawnHere()) {
        _sRender::loadDisplayList(displayList, nullptr);
    }
    SceneCallback{state->fpPostCallBack, state->pPostCallBackData}();
    model->postcall();

    // The pointers are cleared so that none outlasts the draw; the state index keeps its last
    // value.
    _sRender::setCurrentModel(nullptr);
    _sRender::setCurrentState(nullptr);
    _sRender::setCurrentDisplayList(nullptr);
}
