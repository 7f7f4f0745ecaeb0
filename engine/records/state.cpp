/*
 * Lists the stored fields of a material, then handles what the list can't: values worked out after
 * reading and members that only exist at run time. `postDeserialize` settles the constant colour
 * and the name sum, and `userCopy` carries the run-time members to a clone.
 */
#include "engine/records/state.h"

#include "engine/database/texture.h"
#include "engine/records/library.h"
#include "engine/records/math_fields.h"
#include "foundation/object/reflect.h"

namespace _sSerial {

PELTRANO_DEFINE_CLASS(_sSerial::_sState, Lib_sSerial) {
    PELTRANO_OPTIONAL_FIELD(fillType);
    PELTRANO_OPTIONAL_FIELD(alphaRef);
    PELTRANO_OPTIONAL_FIELD(depthTest);
    PELTRANO_OPTIONAL_FIELD(depthBias);
    PELTRANO_OPTIONAL_FIELD(depthBiasRate);
    PELTRANO_OPTIONAL_FIELD(depthBiasSlope);
    PELTRANO_OPTIONAL_FIELD(cullMode);
    PELTRANO_OPTIONAL_FIELD(lightingModel);
    PELTRANO_OPTIONAL_FIELD(maxInfluence);
    PELTRANO_OPTIONAL_FIELD(uvSet);
    PELTRANO_OPTIONAL_FIELD(blendMode);
    PELTRANO_OPTIONAL_FIELD(blendSrc);
    PELTRANO_OPTIONAL_FIELD(blendDst);
    PELTRANO_OPTIONAL_FIELD(shininess);
    PELTRANO_OPTIONAL_FIELD(opacity);
    PELTRANO_OPTIONAL_FIELD(ambient);
    PELTRANO_OPTIONAL_FIELD(diffuse);
    PELTRANO_OPTIONAL_FIELD(specular);
    PELTRANO_OPTIONAL_FIELD(emission);
    PELTRANO_OPTIONAL_FIELD(constant);
    PELTRANO_FIELD(shaderDesc);
    PELTRANO_FIELD(extraShaderDesc);
    PELTRANO_FIELD(shaderName);
    PELTRANO_OPTIONAL_FIELD(texture);
    PELTRANO_OPTIONAL_FIELD(textureRef);
    PELTRANO_OPTIONAL_FIELD(shaderParameter0);
    PELTRANO_OPTIONAL_FIELD(shaderParameter1);
    PELTRANO_OPTIONAL_FIELD(userParameter);
}

bool _sState::postDeserialize(int version) {
    constexpr int kLastVersionWithOwnConstant = 0x20050221;
    constexpr uint8_t kModelWithWhiteConstant = 3;
    // The library's own `kVersion`, 0x20050222, passes this test, so the constant is replaced; at
    // 0x20050221 or below the stored one stays.
    if (version > kLastVersionWithOwnConstant) {
        constant = lightingModel == kModelWithWhiteConstant ? _sColor8::white : emission;
    }

    // Start afresh, or a second call would add to the old sum.
    lNameSum = 0;
    for (const char* character = fullName.c_str(); *character; ++character) {
        // Plain `char` is signed on some platforms only; the cast gives the same sum on all, with
        // byte 0xE9 counting as -23. "AB" and "BA" both give 131, so equal sums don't prove equal
        // names.
        lNameSum += static_cast<signed char>(*character);
    }
    return true;
}

void _sState::userCopy(const peltrano::Object* source) {
    // The cast is unchecked: `source` must be a `_sState`.
    const auto& state = static_cast<const _sState&>(*source);
    // Only pointers are copied, so the clone shares the shader and the callback data.
    pAttachedShader = state.pAttachedShader;
    fpCallBack = state.fpCallBack;
    pCallBackData = state.pCallBackData;
    fpPostCallBack = state.fpPostCallBack;
    pPostCallBackData = state.pPostCallBackData;
    ulStateFlags = state.ulStateFlags;
}

} // namespace _sSerial
