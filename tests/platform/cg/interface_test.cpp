/*
 * Compiles short sources through the cg functions and compares the parameter listing, the error
 * messages and the error callback with what is expected. The fixture gives each test its own
 * context, and its compile helper returns either the program text or the error text, so that
 * successes and failures are both checked as strings. The last test calls the functions directly
 * because it needs the handles themselves. The tests run no program and create no OpenGL context.
 */
#include "platform/cg/cg.h"

#include <string>

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

class ShaderCompiler : public testing::Test {
protected:
    ShaderCompiler() { cgSetErrorCallback(nullptr); }
    ~ShaderCompiler() override { cgDestroyContext(context); }

    /// The program's text, or the error's.
    std::string compile(const std::string& source, CGprofile profile) {
        const CGprogram program =
            cgCreateProgram(context, CG_SOURCE, source.c_str(), profile, "main", nullptr);
        // A null program means failure. Fetching the error also clears it, so it does not carry
        // over to the next compile.
        return program ? cgGetProgramString(program, CG_COMPILED_PROGRAM)
                       : cgGetErrorString(cgGetError());
    }

    CGcontext context = cgCreateContext();
};

TEST_F(ShaderCompiler, DescribesEveryParameter) {
    // The undeclared name in broken must not stop the compile, as main never calls that function.
    const std::string text =
        compile("float4x4 mtxWorld; float4 unused; float3 lights[2];"
                "struct Input { float4 Position : POSITION; float3 Normal : NORMAL; float2 Uv : "
                "TEXCOORD2; };"
                "float4 broken() { return nothing; }"
                "float4 main(Input _Input) : POSITION { float2 dead = _Input.Uv * 2;"
                "    return mul(mtxWorld, _Input.Position) * dot(_Input.Normal, lights[1]); }",
                CG_PROFILE_ARBVP1);
    // The final number tells whether the result depends on the parameter: Uv gets 0 although main
    // reads it, because dead goes nowhere. The matrix fills c[0] to c[3], so lights starts at
    // c[4], while unused gets no register. lights[0] counts as used along with lights[1].
    EXPECT_THAT(text, HasSubstr("\n#var float4x4 mtxWorld :  : c[0], 4 : -1 : 1\n"
                                "#var float4 unused :  :  : -1 : 0\n"
                                "#var float3 lights[0] :  : c[4] : -1 : 1\n"
                                "#var float3 lights[1] :  : c[5] : -1 : 1\n"
                                "#var float4 _Input.Position : $vin.POSITION : ATTR0 : 0 : 1\n"
                                "#var float3 _Input.Normal : $vin.NORMAL : ATTR2 : 0 : 1\n"
                                "#var float2 _Input.Uv : $vin.TEXCOORD2 : ATTR10 : 0 : 0\n"));
    EXPECT_THAT(compile("sampler2D t : TEXUNIT3;"
                        "float4 main(float2 uv : TEXCOORD0) : COLOR { return tex2D(t, uv); }",
                        CG_PROFILE_ARBFP1),
                HasSubstr("\n#var sampler2D t :  : texunit 3 : -1 : 1\n"));
}

TEST_F(ShaderCompiler, WhatItCannotCompileIsAnErrorWithItsLine) {
    // Each text stands on the second line of the program. The long run of parentheses has to end
    // in the nesting error rather than exhaust the stack, and table[4] is the first index past the
    // end.
    const std::pair<std::string, const char*> cases[] = {
        {"v = w;", "'w' is not declared"},
        {"v = v.xy;", "cannot convert float2 to float4"},
        {"v.xx = v.yz;", "cannot assign to a component twice"},
        {"v = v.xyz + v.xy;", "cannot combine float3 and float2"},
        {"v = table[4];", "the index is outside float4[4]"},
        {"v = table[v.x];", "only a vertex program's uniform array"},
        {"table[0] = v;", "cannot assign to 'table'"},
        {"float a; v *= a;", "a value is used before it is set"},
        {"for (int i = 0; i < v.x; i++) {}", "the number of turns of a loop must be constant"},
        {"while (true) {}", "the program is too long"},
        {"for (int i = 0; i < 2; i++) break;", "'break' is not supported"},
        {"v = main(v);", "nested too deeply"},
        {"v = " + std::string(100'000, '(') + ";", "nested too deeply"},
        {"v = refract(v, v, 1);", "there is no function refract(float4, float4, int)"},
        {"v = v & 1;", "expected ';' before '&'"},
        {"#include \"other.cg\"", "#include is not supported"},
        {"#if 1", "#if without #endif"},
        {"/*", "the comment does not end"},
    };
    for (const auto& [statement, message] : cases) {
        const std::string source =
            "float4 table[4]; float4 main(float4 v : TEXCOORD0) : COLOR {\n" + statement +
            "\nreturn v; }";
        EXPECT_THAT(compile(source, CG_PROFILE_ARBFP1),
                    HasSubstr(std::string("line 2: ") + message));
    }
}

TEST_F(ShaderCompiler, BadHandlesAndProfilesReachTheErrorCallback) {
    // Static because a callback without captures can reach no local variable; it is reset below in
    // case the test is repeated in one process.
    static int calls;
    calls = 0;
    cgSetErrorCallback([] { ++calls; });
    const char* source = "float4 main() : COLOR { return 1; }";
    EXPECT_FALSE(cgCreateProgram(nullptr, CG_SOURCE, source, CG_PROFILE_ARBFP1, "main", nullptr));
    EXPECT_FALSE(cgCreateProgram(context, CG_SOURCE, source, CG_PROFILE_FP40, "main", nullptr));
    const CGprogram program =
        cgCreateProgram(context, CG_SOURCE, source, CG_PROFILE_ARBFP1, "main", nullptr);
    cgDestroyProgram(program);
    // The second call is deliberate: the handle is no longer valid, which makes the third error
    // after the null context and the refused profile.
    cgDestroyProgram(program);
    cgSetErrorCallback(nullptr);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(cgGetError(), CG_INVALID_PROGRAM_HANDLE_ERROR);
    // Reading the error above has reset it.
    EXPECT_EQ(cgGetError(), CG_NO_ERROR);
}

} // namespace
