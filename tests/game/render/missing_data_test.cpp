// What the drawing set-up does with shaders, constants and models that are not there.
#include "engine/render/scene/standard_model.h"
#include "game/render/constant_params.h"
#include "game/render/shader_handles.h"
#include "game/render/shadow_flags.h"

#include <gtest/gtest.h>

namespace {

/// An entry that names a register but has no program: writing to it would crash.
acpShaderConstantParam unwritable() {
    acpShaderConstantParam entry;
    entry.param.index = 0;
    return entry;
}

TEST(ShaderConstants, OnlyFoundRegistersAreWrittenAndAGroupEndsWhereItsShaderDoes) {
    const _sVector4d vector{1, 2, 3, 4};
    acpShaderConstantParam{}.set(vector); // Never looked up: no register, no program.

    // The third entry lies just outside the group of two, so a write past the group's end would
    // reach it and crash. There is nothing to compare: the test passes by getting through.
    const std::vector<acpShaderConstantParam> entries{{}, {}, unwritable()};
    const ConstantGroup shadowGroup{std::span(entries).first(2)};
    const _sVector4d matrix[4] = {vector, vector, vector, vector};
    shadowGroup.set(1, matrix);
    for (size_t position = 2; position < 26; ++position) {
        shadowGroup.set(position, vector);
    }
}

TEST(ShaderConstants, AShaderThatIsMissingMatchesNothing) {
    // The water handle is itself null here, so a bare comparison would call a null shader water.
    ASSERT_EQ(g_pShaderWater, nullptr);
    EXPECT_FALSE(isWaterShader(nullptr));

    ShaderConstantParams params;
    params.constParams.assign(2, {});
    // This entry's shader is null too, and looking up null must not find it. The position then
    // ends at the size of the list, 1, which means not found.
    params.constParamList.push_back({nullptr, ConstantGroup(params.constParams)});
    size_t position = 0;
    EXPECT_TRUE(
        params.getShaderConstantParamTop(static_cast<const _sShader*>(nullptr), &position).empty());
    EXPECT_EQ(position, params.constParamList.size());
}

TEST(ShadowFlags, SkipWhatIsNotThere) {
    _sStandardModel unbound;
    // The casts pick the overload, since a bare nullptr would fit several.
    setStateShadowCasterReceiver(static_cast<_sSerial::_sSceneDatabase*>(nullptr), true);
    setStateShadowCaster(static_cast<_sModel*>(nullptr), false);
    setStateShadowReceiver(&unbound, true);
    setStateShadowCasterReceiverNoSelf(static_cast<_sTree*>(nullptr), false);
    setModelShadowCaster(static_cast<_sTree*>(nullptr), false);
    setModelShadowReceiver(static_cast<_sModel*>(nullptr), true);
    setStateShadowCaster("nothing.zfo", false);
    // The state functions work on a model's shapes, so without shapes they leave the model
    // untouched. The model version below stores a pointer to shared data on the model itself and
    // needs none.
    EXPECT_EQ(unbound.pUserData, nullptr);

    setModelShadowCasterReceiverNoSelf(&unbound, true);
    EXPECT_EQ(unbound.pUserData, &SUD_SCSR_NS);
    EXPECT_TRUE(unbound.isEnableUserDraw());
}

} // namespace
