#pragma once

#include <cstdint>

class _sShader;

namespace _sSerial {

/// Where a scene database finds the shaders of its render states. The shader manager implements
/// it; while none is installed, states get no shader and are drawn with the base one.
class ShaderLookup {
public:
    static inline ShaderLookup* installed = nullptr;

    /// Each answers null when it has no such shader.
    virtual _sShader* getShaderByName(const char* name) = 0;
    virtual _sShader* getShaderByDesc(uint32_t desc) = 0;
    virtual _sShader* getReplacementShader(uint32_t desc) = 0;

    virtual const char* getShaderName(const _sShader& shader) const = 0;

protected:
    ~ShaderLookup() = default;
};

} // namespace _sSerial
