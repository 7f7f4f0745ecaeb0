#pragma once

#include "engine/math/fwd.h"

#include <cstdint>

class _sShader;

/// A shader manager without programs: every request is accepted and has no effect.
class _sShaderManagerBase {
public:
    /// Bit of `flag`: keep progress messages off the console.
    static constexpr uint32_t kQuiet = 0x1;
    static inline uint32_t flag = kQuiet;

    virtual ~_sShaderManagerBase() = default;

    virtual bool initialize() = 0;
    virtual void terminate() = 0;

    virtual bool setInt(const char*, const int32_t*) { return true; }
    virtual bool setFloat(const char*, const float*) { return true; }
    virtual bool setVector(const char*, const _sVector4d*) { return true; }
    virtual bool setMatrix34(const char*, const _sMatrix34*) { return true; }
    virtual bool setMatrix44(const char*, const _sMatrix44*) { return true; }
    virtual _sShader* getShaderByDesc(uint32_t) { return nullptr; }
    virtual void loadShader(const _sShader*) {}
};
