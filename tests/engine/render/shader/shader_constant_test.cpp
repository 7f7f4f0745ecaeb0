/*
 * Tests how the constant table reads parameter lines from compiled shader text, and which values
 * reach the registers when a shader is loaded. The table test works on text alone. The others fill
 * the shared shader constants, load a small program made on the spot, and read its parameters back
 * through GL or draw with it. Constants are uploaded while the shader is loaded, so the record has
 * to be filled before that.
 */
#include "engine/render/gl/extensions.h"
#include "engine/render/gl/gl_api.h"
#include "engine/render/gl/render.h"
#include "engine/render/shader/shader_manager.h"
#include "tests/support/graphics.h"

namespace {

using Param = _sShaderConstantTable::ShaderParam;

TEST(ShaderConstantTable, ReadsParameterLines) {
    _sShaderConstantTable table;
    // The text covers the odd cases too: a name declared twice, an array whose first element is
    // unused, attributes out of range, a register without a number, empty lines and a last line
    // that breaks off.
    table.initialize("!!ARBvp1.0\n"
                     "#var float4x4 mtxWorld :  : c[0], 4 : -1 : 1\n"
                     "#var float4x4 mtxWorld :  : c[40], 4 : -1 : 1\n"
                     "#var sampler2D map :  : texunit 3 : -1 : 1\n"
                     "#var float3 a[0] :  : c[12] : -1 : 0\n"
                     "#var float3 a[1] :  : c[13] : -1 : 1\n"
                     "#var float3 a[2] :  : c[14] : -1 : 1\n"
                     "#var float4 in.Color : $vin.ATTR3 : ATTR3 : 0 : 1\n"
                     "#var float2 in.Uv1 : $vin.TEXCOORD1 : TEXCOORD1 : 0 : 1\n"
                     "#var float in.Uv2 : $vin.TEXCOORD2 : TEXCOORD2 : 0 : 1\n"
                     "#var float in.Far : : ATTR40 : 0 : 1\n"
                     "#var float empty : : c[] : 0 : 1\n"
                     "#var \n#var :::::\n#var float cut : : c[1",
                     true);
    const std::pair<const char*, Param> cases[] = {
        {"mtxWorld", {0, 1, 4, 4, Param::kRegister}},
        {"map", {3, 1, 2, 1, Param::kTextureUnit}},
        {"a", {13, 2, 3, 1, Param::kRegister}},
        {"in.Color", {3, 1, 4, 1, Param::kVertexAttribute}},
        {"in.Uv1", {9, 1, 2, 1, Param::kVertexAttribute}},
        {"in.Uv2", {-1, 1, 1, 1, Param::kVertexAttribute}},
        {"in.Far", {-1, 1, 1, 1, Param::kVertexAttribute}},
        {"empty", {-1, 1, 1, 1, Param::kRegister}},
        {"cut", {-1, 9, 9, 9, 9}},
    };
    const auto fields = [](const Param& p) {
        return std::tuple(p.index, p.count, p.components, p.registers, p.kind);
    };
    for (const auto& [name, expected] : cases) {
        Param param{9, 9, 9, 9, 9};
        table.getParameter(name, &param);
        EXPECT_EQ(fields(param), fields(expected)) << name;
    }
    EXPECT_EQ(table.getSlot(_sShaderConstant::kWorld)->registers, 4u);
    // The text does not name this matrix, so its slot stays empty.
    EXPECT_FALSE(table.getSlot(_sShaderConstant::kWorldView)->exists());
}

class ShaderConstants : public test::GraphicsTest {
protected:
    /// Loads the constants for a vertex program that declares `registers`, from register 0 on.
    void loadFor(const std::vector<std::string>& registers) {
        std::string text = "!!ARBvp1.0\n";
        // The position in the list is the register, so at(i) reads what was loaded for
        // registers[i].
        for (size_t i = 0; i < registers.size(); ++i) {
            text += "#var float4 " + registers[i] + " :  : c[" + std::to_string(i) + "] : -1 : 1\n";
        }
        // The one instruction makes the program complete. It reads a register past the declared
        // ones and nothing is drawn with it.
        text +=
            "MOV result.position, program.local[" + std::to_string(registers.size()) + "];\nEND\n";
        _sShaderManager& manager = *_sScene::pShaderManager;
        // A failed ASSERT leaves this helper but not the calling test, which would go on with
        // whatever program was loaded before.
        ASSERT_TRUE(manager.addVertexShaderFromCompiledCode("probe", text.c_str()));
        ASSERT_TRUE(manager.addShader("probe", "probe", "ps_C"));
        manager.loadShader(manager.getShaderByName("probe"));
    }

    // Reads from the vertex program that is bound at the moment, so loadFor() has to come first.
    static std::array<float, 4> at(GLuint index) {
        std::array<float, 4> value{};
        glGetProgramLocalParameterfvARB(GL_VERTEX_PROGRAM_ARB, index, value.data());
        return value;
    }

    static std::array<float, 4> vec(float x, float y = 0, float z = 0, float w = 0) {
        return {x, y, z, w};
    }
};

TEST_F(ShaderConstants, CombinesUvTransformsUpToTheFirstGapAndComputesTheFogPlane) {
    _sShaderConstant& c = _sRender::getShaderConstant();
    c.textureUVScale[0] = {2, 3, 0, 0};
    c.modelUVScale[0] = {5, 7, 0, 0};
    c.textureUVOffset[1] = {1, 1, 0, 0};
    c.fogOffset = 2;
    c.fogScale = -0.5f;
    _sRender::setMatrix(_sMatrix34::fromScale(4), _sMatrix34::fromTranslation({0, 0, -6}),
                        _sMatrix44::unit);
    _sRender::setScreenOffset({0.25f, 0});
    loadFor({"vUVScale0", "vUVOffset1", "vFogParameter", "sMaxInfluence", "mtxWorldViewProj"});
    // The scales of texture and model are multiplied: 2 * 5 = 10 and 3 * 7 = 21.
    EXPECT_EQ(at(0), vec(10, 21));
    // vUVOffset1 comes after a gap in the declared names, so the offset (1, 1) in the record is
    // not uploaded.
    EXPECT_EQ(at(1), vec(0));
    // The world scale and the view put a point at the distance 6 - 4z. The fog is 2 - 0.5 * (6 -
    // 4z) = 2z - 1, so the plane is (0, 0, 2, -1).
    EXPECT_EQ(at(2), vec(0, 0, 2, -1));
    EXPECT_EQ(at(3), vec(2, 1, 1, 1));
    // The first row has the world scale in x and the screen offset in its last place.
    EXPECT_EQ(at(4), vec(4, 0, 0, 0.25f));
}

TEST_F(ShaderConstants, ArraysStayWithinTheRecordAndTheDeclaration) {
    _sShaderConstant& c = _sRender::getShaderConstant();
    // Both counts in this test are larger than what the record can hold, so the upload has to stop
    // at the size of its arrays.
    c.lightNumber = 9;
    c.lightDiffuse.fill(_sVector4d::one);
    c.lighting = {1, 2, 3, 4};
    c.cameraDirection = {0, 0, 1, 0};
    // This direction is the exact opposite of the camera's, so their sum is zero and has no
    // direction of its own. Register 9 must then hold the x axis and not the result of a division
    // by zero.
    c.lightDirection[0] = {0, 0, -1, 1};
    c.blendMatrixNumber = 1000;
    c.blendMatrix.fill(_sMatrix34::unit);
    std::vector<std::string> registers(6, "aDiffuseColor[i]");
    registers.insert(registers.end(),
                     {"aLighting[0]", "aLighting[1]", "unrelated", "aHalfVector[0]"});
    // resize() appends 300 copies, which take the registers 10 to 309.
    registers.resize(10 + 300, "aVertexBlend[i]");
    loadFor(registers);
    // Six registers are declared for the lights, but the record has four: register 3 is filled and
    // register 4 stays zero.
    EXPECT_EQ(at(3), vec(1, 1, 1));
    EXPECT_EQ(at(4), vec(0));
    // Two registers are declared for lighting, and the second gets the second number. The register
    // after it belongs to another name and must stay untouched.
    EXPECT_EQ(at(7), vec(2));
    EXPECT_EQ(at(8), vec(0));
    EXPECT_EQ(at(9), vec(1));
    // The 96 matrices take three rows each, so 96 * 3 = 288 registers are filled. The last is the
    // third row of the unit matrix.
    EXPECT_EQ(at(10 + 287), vec(0, 0, 1));
    EXPECT_EQ(at(10 + 288), vec(0));
}

TEST_F(ShaderConstants, UseEnvironmentParametersWhereTheVendorPathHasRoom) {
    _sShaderManager& manager = *_sScene::pShaderManager;
    const auto loadWithRegister = [&](const std::string& index) {
        const std::string text = "!!ARBfp1.0\n#var float4 tint :  : c[" + index + "] : -1 : 1\n" +
                                 "ADD result.color, program.local[" + index + "], program.local[" +
                                 index + "];\nEND\n";
        EXPECT_TRUE(manager.addPixelShaderFromCompiledCode("tint", text.c_str()));
        return manager.getPixelShaderByName("tint")->getShaderConstTable();
    };
    manager.loadVertexShader(manager.getVertexShaderByName("vs"));
    manager.setShaderConstant(manager.getShaderByName("s"));
    // The flag is global and matters while a table is being made. Register 300 is too high for
    // environment parameters, so that table stays with local ones, while register 3 fits.
    zn::g_glh_helper.has_NV_vertex_program = true;
    EXPECT_FALSE(loadWithRegister("300")->usesEnvParameters());
    const _sShaderConstantTable* table = loadWithRegister("3");
    // Cleared before the ASSERT, which could otherwise leave the test with the flag still set for
    // those that follow.
    zn::g_glh_helper.has_NV_vertex_program = false;
    ASSERT_TRUE(table->usesEnvParameters());

    Param tint;
    table->getParameter("tint", &tint);
    manager.loadPixelShader(manager.getPixelShaderByName("tint"));
    // The program adds the value to itself, so 0.5 becomes full green. Its text names
    // program.local, so the colour is right only if the table and the loaded program agree on
    // where the parameter lives.
    table->setVector(&tint, {0, 0.5f, 0, 1});
    const _sPolyVertexP triangle[] = {{{-1, -1, 0}}, {{0, 1, 0}}, {{1, -1, 0}}};
    _sRender::drawVerticesUP(_sScene::kPRIMITIVE_TYPE_TRIANGLES, 3, triangle,
                             _sPolyVertexP::kElements);
    EXPECT_TRUE(test::sameColor(test::Screenshot::ofWindow().centre(), _sColor8::green));
}

} // namespace
