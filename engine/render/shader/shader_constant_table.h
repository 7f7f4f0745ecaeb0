#pragma once

#include "engine/math/fwd.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace _sSerial {
class _sTexture;
}

/// Where the parameters of one compiled program live, read from the "#var " lines of its text.
class _sShaderConstantTable {
public:
    struct ShaderParam {
        enum Kind : uint32_t { kTextureUnit, kVertexAttribute, kRegister, kNotFound };

        int32_t index = -1;      ///< register, texture unit or attribute; -1: no such parameter
        uint32_t count = 0;      ///< array elements
        uint32_t components = 0; ///< 1 to 4
        uint32_t registers = 0;  ///< per element
        uint32_t kind = kNotFound;

        bool exists() const { return index >= 0; }
    };

    /// Parses `text` and resolves the standard slots. Any text will do.
    bool initialize(const char* text, bool isVertex);
    void destroy();
    /// Adds the parameters that the program refers to.
    void parseAsm(const char* text);
    void parseLine(std::string_view line);

    /// Copies the parameter to `out`, or sets only its index to -1.
    void getParameter(const char* name, ShaderParam* out) const;
    /// Keeps a parameter in a slot. The slots after the standard ones are free for this; one at or
    /// beyond getSlotCount() is ignored.
    void addShaderParamID(const char* name, uint32_t slot);
    /// The first slots are those of _sShaderConstant::Slot. `slot` is below getSlotCount().
    const ShaderParam* getSlot(uint32_t slot) const { return &slots_[slot]; }
    uint32_t getSlotCount() const { return static_cast<uint32_t>(slots_.size()); }

    bool isVertex() const { return isVertex_; }
    /// Whether the registers are environment parameters, not the program's local ones.
    bool usesEnvParameters() const { return usesEnvParameters_; }

    // The setters write to the bound program, which must be this table's, and do nothing for a
    // parameter that does not exist. A scalar goes to x, with y, z and w zero.

    void setInt(const ShaderParam* param, int32_t value) const;
    void setFloat(const ShaderParam* param, float value) const;
    void setVector(const ShaderParam* param, const _sVector4d& value) const;
    /// One integer per register.
    void setIntArray(const ShaderParam* param, uint32_t count, const int32_t* values) const;
    /// `count` registers from four floats each.
    void setFloatArray(const ShaderParam* param, uint32_t count, const float* values) const;
    void setVectorArray(const ShaderParam* param, uint32_t count, const _sVector4d* values) const;
    /// Four registers: the rows, or with `transpose` the columns.
    void setMatrix44(const ShaderParam* param, bool transpose, const _sMatrix44* matrix) const;
    /// Does nothing: a sampler's unit is fixed by its declaration.
    void setTexture(const ShaderParam*, _sSerial::_sTexture*) const {}

private:
    bool fitsEnvParameters() const;

    std::map<std::string, ShaderParam, std::less<>> parameters_;
    std::vector<ShaderParam> slots_;
    bool isVertex_ = false;
    bool usesEnvParameters_ = false;
};
