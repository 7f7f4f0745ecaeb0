#pragma once

#include "engine/math/matrix.h"
#include "engine/math/vector.h"

#include <array>
#include <cstdint>

class _sShader;
class _sShaderConstantTable;

/// The current values of the standard shader constants. The renderer fills in what changes from
/// draw to draw; load() sends all that a pair declares.
class _sShaderConstant {
public:
    using Vector = _sVector4d;
    using Table = _sShaderConstantTable;

    static constexpr uint32_t kMaxLights = 4;
    static constexpr uint32_t kTextureUnits = 16;
    /// The texture units whose UV transform programs can read.
    static constexpr uint32_t kUvSlots = 8;
    static constexpr uint32_t kMaxBlendMatrices = 96;

    /// Where each constant lies in every program's table.
    enum Slot : uint32_t {
        kCameraPosition,
        kCameraDirection,
        kWorld,
        kWorldView,
        kWorldViewProj,
        kLightNumber,
        kLightDirection,
        kHalfVector,
        kLighting,
        kShininess,
        kOpacity,
        kDiffuseColor,
        kSpecularColor,
        kAmbientColor,
        kConstantColor,
        kUVOffset0,
        kUVScale0 = kUVOffset0 + kUvSlots,
        kUVSetIndex0 = kUVScale0 + kUvSlots,
        kVertexBlend = kUVSetIndex0 + kUvSlots,
        kMaxInfluence,
        kFogParameter,
        kSlotCount
    };
    /// The constants' names in shader sources, by slot.
    static const std::array<const char*, kSlotCount> aConstantName;

    _sShaderConstant();

    /// Sets the world matrix and its inverse. A mirroring or singular matrix counts as unrotated.
    void setWorldMatrix(const _sMatrix34& world);

    /// Sends every constant that the pair's programs declare. Both must be bound.
    void load(const _sShader* pair);

    // The groups of load(), for the tables of the bound vertex and fragment program.

    void execCamera(const Table* vt, const Table* pt) const;
    void execWorldViewProjection(const Table* vt, const Table* pt) const;
    void execLight(const Table* vt, const Table* pt);
    void execUVAnim(const Table* vt, const Table* pt) const;
    void execBlendMatrix(const Table* vt, const Table* pt) const;
    void execFog(const Table* vt, const Table* pt) const;

    // Camera and lights are in the model's space; directions point towards them.
    Vector cameraPosition{};
    Vector cameraDirection{};
    _sMatrix34 worldMatrix;
    _sMatrix34 viewMatrix;
    _sMatrix44 projectionMatrix;
    _sMatrix34 inverseWorldMatrix;

    int32_t lightNumber = 0;
    std::array<Vector, kMaxLights> lightDirection{};
    std::array<Vector, kMaxLights> halfVector{}; ///< computed by load()
    std::array<int32_t, kMaxLights> lighting{};
    std::array<Vector, kMaxLights> lightDiffuse{};
    std::array<Vector, kMaxLights> lightSpecular{};
    Vector ambientLight;

    float shininess = 5.0f;
    float opacity = 1.0f;
    Vector materialDiffuse;
    Vector materialSpecular;
    Vector materialAmbient;
    Vector materialEmission{};
    Vector constantColor;

    std::array<Vector, kTextureUnits> textureUVOffset{};
    std::array<Vector, kTextureUnits> textureUVScale;
    std::array<Vector, kTextureUnits> modelUVOffset{};
    std::array<Vector, kTextureUnits> modelUVScale;
    std::array<int32_t, kTextureUnits> uvSetIndex{};
    _sVector2d screenOffset{}; ///< normalised device coordinates

    std::array<_sMatrix34, kMaxBlendMatrices> blendMatrix{};
    int32_t blendMatrixNumber = 0;
    uint32_t maxInfluence = 2;

    float fogOffset = 0.0f; ///< fog value at the eye; 1 is clear
    float fogScale = 0.0f;  ///< its change per unit of depth

private:
    uint32_t lightCount() const;
    void updateHalfVectors();
};
