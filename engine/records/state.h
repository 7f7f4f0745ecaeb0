#pragma once

#include "engine/math/color.h"
#include "engine/records/parameter.h"
#include "engine/records/resource.h"

class _sShader;

namespace _sSerial {

class _sTexture;

/// A material: how the shapes that name it are drawn. Codes are as the file gave them, so whoever
/// indexes a table with one checks it first.
class _sState : public _sResource {
    PELTRANO_CLASS(_sState, _sResource);

public:
    // Values of `fillType`. A greater one is drawn as translucent but counted as opaque.
    static constexpr uint8_t kOpaque = 0;
    static constexpr uint8_t kPunchThrough = 1; ///< Drawn where alpha exceeds `alphaRef`.
    static constexpr uint8_t kTranslucent = 2;  ///< Blended, far to near, without depth writes.

    /// Bit of `ulStateFlags`: the callbacks draw the shape, and the renderer does nothing else.
    static constexpr uint32_t kUserDraw = 0x2;
    /// Entries of `texture` beyond this many are not bound.
    static constexpr size_t kMaxTextures = 16;

    using Callback = void (*)(void* data);

    bool postDeserialize(int version) override;
    /// A clone gets the shader, the callbacks and the flags, but not `pUserData` or `lNameSum`.
    void userCopy(const peltrano::Object* source) override;

    uint8_t fillType = kOpaque;
    uint8_t alphaRef = 0;
    uint8_t depthTest = 1;
    int8_t depthBias = 0;    ///< Steps of depth offset toward the eye.
    float depthBiasRate = 1; ///< Multiplies `depthBias`.
    float depthBiasSlope = 0;
    uint8_t cullMode = 1; ///< `_sScene::CULL_MODE`: back faces.
    uint8_t lightingModel = 1;
    uint8_t maxInfluence = 0; ///< The most bones that move one vertex.
    uint8_t blendMode = 0;    ///< `_sScene::BLEND_MODE`: add.
    uint8_t blendSrc = 4;     ///< `_sScene::BLEND_FACTOR`: source alpha.
    uint8_t blendDst = 5;     ///< `_sScene::BLEND_FACTOR`: one minus source alpha.
    float shininess = 20;
    uint8_t opacity = 255;
    _sColor8 ambient{192, 192, 192};
    _sColor8 diffuse = _sColor8::white;
    _sColor8 specular = _sColor8::white;
    _sColor8 emission = _sColor8::black; ///< Never seen: `constant` takes its place in the shaders.
    _sColor8 constant = _sColor8::white;
    uint32_t shaderDesc = 0; ///< Picks a built-in shader when `shaderName` names none.
    peltrano::String shaderName;
    peltrano::ObjectVector<_sTexture, false> texture; ///< One for each texture unit, from unit 0.

    // Kept for tools; the engine reads none of these.
    uint8_t uvSet = 0;
    uint32_t extraShaderDesc = 0;
    peltrano::ObjectVector<_sTexture, false> textureRef;
    _sVector4d shaderParameter0;
    _sVector4d shaderParameter1;
    peltrano::Vector<_sParameter> userParameter;

    // Not stored.
    _sShader* pAttachedShader = nullptr; ///< Set when the database comes up.
    Callback fpCallBack = nullptr;       ///< Runs after the state is applied, before the drawing.
    void* pCallBackData = nullptr;
    Callback fpPostCallBack = nullptr; ///< Runs after the drawing.
    void* pPostCallBackData = nullptr;
    void* pUserData = nullptr; ///< For whoever set the callbacks.
    uint32_t ulStateFlags = 0;
    int32_t lNameSum = 0; ///< A checksum of `fullName` as it was read, for sorting by material.
};

} // namespace _sSerial
