/*
 * Sends the standard constants to the vertex and fragment program of a shader pair. The renderer
 * sets the public fields first; load() then takes both programs' constant tables and passes them
 * to one function per group. Light and material values go to both programs, while the other groups
 * go to the vertex program alone. A slot number means the same constant in every table, so the
 * small send helpers need only a table, a slot and a value.
 */
#include "engine/render/shader/shader_constant.h"

#include "engine/render/shader/shader.h"
#include "engine/render/shader/shader_program.h"

#include <algorithm>
#include <cmath>

// The order must match the Slot enum, because a name's position is its slot: "vUVOffset0" is entry
// 15, as kUVOffset0 is, and "vUVScale0" is entry 23.
const std::array<const char*, _sShaderConstant::kSlotCount> _sShaderConstant::aConstantName = {
    "vCameraPosition", "vCameraDirection", "mtxWorld",       "mtxWorldView",  "mtxWorldViewProj",
    "sLightNumber",    "aLightDirection",  "aHalfVector",    "aLighting",     "fShininess",
    "fOpacity",        "aDiffuseColor",    "aSpecularColor", "vAmbientColor", "vConstantColor",
    "vUVOffset0",      "vUVOffset1",       "vUVOffset2",     "vUVOffset3",    "vUVOffset4",
    "vUVOffset5",      "vUVOffset6",       "vUVOffset7",     "vUVScale0",     "vUVScale1",
    "vUVScale2",       "vUVScale3",        "vUVScale4",      "vUVScale5",     "vUVScale6",
    "vUVScale7",       "sUVSetIndex0",     "sUVSetIndex1",   "sUVSetIndex2",  "sUVSetIndex3",
    "sUVSetIndex4",    "sUVSetIndex5",     "sUVSetIndex6",   "sUVSetIndex7",  "aVertexBlend",
    "sMaxInfluence",   "vFogParameter"};

namespace {

using Table = _sShaderConstantTable;
using LightVectors = std::array<_sVector4d, _sShaderConstant::kMaxLights>;

constexpr uint32_t kRowsPerBlendMatrix = 3;

bool declares(const Table* table, uint32_t slot) {
    return table->getSlot(slot)->exists();
}

void send(const Table* table, uint32_t slot, const _sVector4d& value) {
    table->setVector(table->getSlot(slot), value);
}

void sendMatrix(const Table* table, uint32_t slot, const _sMatrix44& value) {
    table->setMatrix44(table->getSlot(slot), false, &value);
}

/// One vector per light that the program's array has room for.
void sendPerLight(const Table* table, uint32_t slot, const LightVectors& values) {
    // The smaller of the program's array size and kMaxLights is sent, so an array of 2 gets two
    // vectors and a larger one never reads past the four values.
    const Table::ShaderParam* const param = table->getSlot(slot);
    table->setVectorArray(param, std::min(param->count, _sShaderConstant::kMaxLights),
                          values.data());
}

/// Sends a material colour times the colour of each light, and zero for lights that do not exist.
void sendLitColors(const Table* table, uint32_t slot, const _sVector4d& material,
                   const LightVectors& lights, uint32_t lightCount) {
    if (!declares(table, slot)) {
        return;
    }
    LightVectors colors;
    // `lightCount` must not exceed kMaxLights, which lightCount() ensures by clamping.
    for (uint32_t i = 0; i < lightCount; ++i) {
        colors[i] = {multiply(material.xyz(), lights[i].xyz()), 0};
    }
    sendPerLight(table, slot, colors);
}

/// Sends one value per texture unit, up to the first unit that the program does not declare.
template <class ValueOfUnit>
void sendPerUnit(const Table* table, uint32_t firstSlot, ValueOfUnit valueOf) {
    // Relies on the slots of one group being consecutive. A program that declares units 0 and 2
    // but not 1 receives only unit 0.
    for (uint32_t unit = 0; unit < _sShaderConstant::kUvSlots && declares(table, firstSlot + unit);
         ++unit) {
        send(table, firstSlot + unit, valueOf(unit));
    }
}

_sVector4d uvVector(const _sVector4d& value) {
    return {value.x, value.y, 0, 0};
}

_sVector4d scalarVector(float value) {
    return {value, 0, 0, 0};
}

} // namespace

_sShaderConstant::_sShaderConstant()
    : ambientLight(Vector::one), materialDiffuse(Vector::one), materialSpecular(Vector::one),
      materialAmbient(Vector::one), constantColor(Vector::one) {
    // Scales and colours start at one, which leaves the other factor of their products unchanged.
    textureUVScale.fill(Vector::one);
    modelUVScale.fill(Vector::one);
    blendMatrix.fill(_sMatrix34::zero);
}

// Use this rather than writing worldMatrix directly, or inverseWorldMatrix would still belong to
// the previous world.
void _sShaderConstant::setWorldMatrix(const _sMatrix34& world) {
    worldMatrix = world;
    inverseWorldMatrix = world.inverseUnmirrored();
}

// The pair must have both programs, as their tables are fetched without a check.
void _sShaderConstant::load(const _sShader* pair) {
    const Table* const vt = pair->getVertexShader()->getShaderConstTable();
    const Table* const pt = pair->getPixelShader()->getShaderConstTable();
    execCamera(vt, pt);
    execWorldViewProjection(vt, pt);
    execLight(vt, pt);
    execUVAnim(vt, pt);
    execBlendMatrix(vt, pt);
    execFog(vt, pt);
}

void _sShaderConstant::execCamera(const Table* vt, const Table*) const {
    send(vt, kCameraPosition, cameraPosition);
    send(vt, kCameraDirection, cameraDirection);
}

void _sShaderConstant::execWorldViewProjection(const Table* vt, const Table*) const {
    const _sMatrix44 worldView(viewMatrix * worldMatrix);
    // The shift is applied after the projection, where a translation is multiplied by w. The later
    // division by w cancels that, so an offset of 0.5 moves the image by 0.5 at every depth.
    const _sMatrix44 shift(_sMatrix34::fromTranslation({screenOffset.x, screenOffset.y, 0}));
    sendMatrix(vt, kWorld, _sMatrix44(worldMatrix));
    sendMatrix(vt, kWorldView, worldView);
    sendMatrix(vt, kWorldViewProj, shift * projectionMatrix * worldView);
}

void _sShaderConstant::execLight(const Table* vt, const Table* pt) {
    const uint32_t lights = lightCount();
    const Vector ambient(
        multiply(ambientLight.xyz(), materialAmbient.xyz()) + materialEmission.xyz(), 0);
    // Half vectors are worked out only if one of the two programs reads them, and before the loop
    // that sends them.
    if (declares(vt, kHalfVector) || declares(pt, kHalfVector)) {
        updateHalfVectors();
    }
    send(vt, kLightNumber, scalarVector(static_cast<float>(lights)));
    for (const Table* table : {vt, pt}) {
        send(table, kShininess, scalarVector(shininess));
        send(table, kOpacity, scalarVector(opacity));
        sendLitColors(table, kSpecularColor, materialSpecular, lightSpecular, lights);
        sendLitColors(table, kDiffuseColor, materialDiffuse, lightDiffuse, lights);
        send(table, kAmbientColor, ambient);
        send(table, kConstantColor, constantColor);
        sendPerLight(table, kLightDirection, lightDirection);
        sendPerLight(table, kHalfVector, halfVector);
        const Table::ShaderParam* const flags = table->getSlot(kLighting);
        // Limited by the number of lights as well as by the array, so no flags go out for lights
        // that do not exist.
        table->setIntArray(flags, std::min(lights, flags->count), lighting.data());
    }
}

// The texture's and the model's transforms are combined per unit: offsets add up and scales
// multiply, so scales of 2 and 3 give 6.
void _sShaderConstant::execUVAnim(const Table* vt, const Table*) const {
    sendPerUnit(vt, kUVOffset0, [this](uint32_t unit) {
        return uvVector(textureUVOffset[unit] + modelUVOffset[unit]);
    });
    sendPerUnit(vt, kUVScale0, [this](uint32_t unit) {
        return uvVector(multiply(textureUVScale[unit], modelUVScale[unit]));
    });
    sendPerUnit(vt, kUVSetIndex0, [this](uint32_t unit) {
        return scalarVector(static_cast<float>(uvSetIndex[unit]));
    });
}

void _sShaderConstant::execBlendMatrix(const Table* vt, const Table*) const {
    send(vt, kMaxInfluence, {static_cast<float>(maxInfluence), 1, 1, 1});
    // A negative count becomes 0 and one of 120 becomes 96, the size of blendMatrix.
    const uint32_t matrices = std::clamp<int32_t>(blendMatrixNumber, 0, kMaxBlendMatrices);
    if (matrices != 0) {
        // The matrices lie in memory as the registers want them, row after row.
        const Table::ShaderParam* const param = vt->getSlot(kVertexBlend);
        // The count is in rows, not matrices: 96 matrices make 288 rows, cut down if the program's
        // array is shorter.
        vt->setFloatArray(param, std::min(param->count, matrices * kRowsPerBlendMatrix),
                          reinterpret_cast<const float*>(blendMatrix.data()));
    }
}

void _sShaderConstant::execFog(const Table* vt, const Table*) const {
    if (declares(vt, kFogParameter)) {
        // The view matrix's third row, carried through the world matrix, yields view-space z
        // straight from a model-space position. With the offset added to w, one dot product in the
        // program gives the fog value. Offset 1, scale -0.01 and z = -50 give 1 - 0.5 = 0.5.
        const Vector viewDepth = worldMatrix.premultiply(viewMatrix.row(2));
        send(vt, kFogParameter, viewDepth * -fogScale + Vector(0, 0, 0, fogOffset));
    }
}

// The light arrays hold four entries, so 6 lights count as 4 and a negative number as none.
uint32_t _sShaderConstant::lightCount() const {
    return std::clamp<int32_t>(lightNumber, 0, kMaxLights);
}

// Uses one camera direction for the whole model. Only entries of existing lights are renewed; the
// rest keep their values.
void _sShaderConstant::updateHalfVectors() {
    for (uint32_t i = 0; i < lightCount(); ++i) {
        _sVector3d toCamera = cameraDirection.xyz();
        // A light exactly opposite the camera would leave no direction.
        if (lightDirection[i].x == -toCamera.x) {
            toCamera.x += _sMath::EPSILON;
        }
        const _sVector3d sum = toCamera + lightDirection[i].xyz();
        const float length = sum.length();
        // A sum of length zero is stored as it is, which avoids a division by zero.
        halfVector[i] = {length > 0 ? sum / length : sum, 0};
    }
}
