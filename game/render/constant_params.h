#pragma once

#include "engine/math/vector4.h"
#include "engine/render/shader/shader_constant_table.h"

#include <span>
#include <vector>

class _sShader;

/// One constant of one program, found by name at start-up.
struct acpShaderConstantParam {
    static constexpr int32_t kNotLookedUp = -2;

    /// Writes to the program, which must be bound. Nothing happens when it has no such constant.
    void set(std::span<const _sVector4d> vectors) const;
    void set(const _sVector4d& vector) const { set(std::span(&vector, 1)); }

    _sShaderConstantTable::ShaderParam param{.index = kNotLookedUp};
    const _sShaderConstantTable* table = nullptr;
};

/// The constants of one shader, by position. Positions beyond its end are skipped.
class ConstantGroup {
public:
    ConstantGroup() = default;
    explicit ConstantGroup(std::span<const acpShaderConstantParam> entries) : entries_(entries) {}

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    void set(size_t position, std::span<const _sVector4d> vectors) const {
        if (position < size()) {
            entries_[position].set(vectors);
        }
    }
    void set(size_t position, const _sVector4d& vector) const {
        set(position, std::span(&vector, 1));
    }

private:
    std::span<const acpShaderConstantParam> entries_;
};

struct acpShaderConstantParamList {
    const _sShader* shader = nullptr; ///< Null, with an empty group, when it is not registered.
    ConstantGroup group;
};

/// Where the constants that the engine does not know of lie in the game's shaders.
class ShaderConstantParams {
public:
    /// The first entries of `constParams`: those of the post passes.
    enum PostConstant : size_t {
        kToneInitialSize,
        kToneIterativeSize,
        kToneFinalSize,
        kToneFinalAdaptation,
        kClearColor,
        kGlareA,
        kGlareB,
        kBlurHorizontal,                     ///< Size, offset and two of weights.
        kBlurVertical = kBlurHorizontal + 4, ///< The same.
        kFrameAddToneKey = kBlurVertical + 4,
        kPostConstantCount
    };

    /// Positions in a full group. A shadow group has only the first two.
    enum FullPosition : size_t {
        kShadowMatrixVertex,
        kShadowMatrixFragment,
        kWorldVertex,
        kWorldFragment,
        kWorldViewVertex,
        kWorldViewFragment,
        kScatteringVertex,                           ///< Five vectors.
        kScatteringFragment = kScatteringVertex + 5, ///< The same five.
        kWaveVertex = kScatteringFragment + 5,       ///< Two vectors.
        kWaveFragment = kWaveVertex + 2,             ///< Two others.
        kSpot = kWaveFragment + 2,                   ///< Angle, length and direction.
        kWaterLevel = kSpot + 3,                     ///< Two vectors.
        kSky = kWaterLevel + 2,
        kFullGroupSize
    };

    /// Positions in a spot group.
    enum SpotPosition : size_t { kSpotGroupSpot, kSpotGroupWorldView = 3 };

    /// Call once the shaders are loaded and replaced.
    void initConstantTableParam();
    void initConstantTableParamList();
    void terminateConstantTableParam();
    void terminateConstantTableParamList() { constParamList.clear(); }

    /// Empty for null and for a shader that is not listed. `position`, unless null, receives the
    /// place in `constParamList`, or that list's length.
    ConstantGroup getShaderConstantParamTop(const _sShader* shader,
                                            size_t* position = nullptr) const;
    ConstantGroup getShaderConstantParamTop(const char* shaderName,
                                            size_t* position = nullptr) const;

    /// The index becomes -1 when there is no such shader or constant.
    static void getVertexShaderParam(const char* shaderName, const char* constName,
                                     acpShaderConstantParam* out);
    static void getPixelShaderParam(const char* shaderName, const char* constName,
                                    acpShaderConstantParam* out);

    std::vector<acpShaderConstantParam> constParams;
    std::vector<acpShaderConstantParamList> constParamList;
};
