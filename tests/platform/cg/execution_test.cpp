// Compiled programs run on the OpenGL driver and are held against the same formula in C++.

#include "engine/render/gl/gl_api.h"
#include "platform/cg/compiler.h"
#include "tests/support/graphics.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Float4 = std::array<float, 4>;

// Every w is positive because cases divide by it, take its logarithm and raise it to fractional
// powers. The other components mix signs, a zero z and an equal x and y, so that both outcomes of
// the comparisons below occur.
constexpr Float4 kInputs[] = {
    {0.25f, -1.5f, 2.75f, 4}, {-3.5f, 0.5f, 0, 1}, {7, 7, -0.125f, 2}, {0, 2, 6, 3}};
// The pixel is cleared to this before each draw, so reading it back means that no fragment was
// written.
constexpr Float4 kUntouched = {-9, -9, -9, -9};

struct Case {
    const char* source; ///< Defines float4 f(float4 v).
    // A plain function pointer is enough because the lambdas capture nothing; their auto
    // parameters become float on conversion.
    Float4 (*expected)(float x, float y, float z, float w);
};

using std::sqrt;

// clang-format off
const Case kCases[] = {
    {"float4 f(float4 v) { v.zx = -v.xy * 2; v.w /= 4; return v.wzyx + float4(1, v.yy, 0.5); }",
     [](auto x, auto y, auto, auto w) { return Float4{w / 4 + 1, -2 * x + y, 2 * y, -2 * y + .5f}; }},
    {"float4 f(float4 v) { return float4(sin(v.x), cos(v.y), exp(v.z), log(v.w)); }",
     [](auto x, auto y, auto z, auto w) {
         return Float4{std::sin(x), std::cos(y), std::exp(z), std::log(w)}; }},
    {"float4 f(float4 v) { return float4(sqrt(abs(v.x)), pow(v.w, v.y), fmod(v.x, 2), ceil(v.z)); }",
     [](auto x, auto y, auto z, auto w) {
         // fmod keeps the sign of its first argument: an x of -3.5 gives -1.5, not 0.5.
         return Float4{sqrt(std::abs(x)), std::pow(w, y), std::fmod(x, 2.f), std::ceil(z)}; }},
    {"float4 f(float4 v) { int n = v.x; int d = v.w; return float4(n, n / d, 6 / d, n % 3); }",
     [](auto x, auto, auto, auto w) {
         // Conversion to int drops the fraction toward zero, and integer division does the same.
         // The input with x 7 and w 2 gives 7, 3, 3 and 1; an x of -3.5 becomes -3.
         const int n = int(x), d = int(w), quotient = n / d, six = 6 / d;
         return Float4{float(n), float(quotient), float(six), float(n % 3)}; }},
    {"float4 f(float4 v) { return float4(v.x == v.y, v.x < 0 || !v.z, v.w > 1 && v.y <= 2,"
     "                                   any(v.xz > 5) ? 1 / v.w : v.z != 0 ? 1 / v.z : 8); }",
     [](auto x, auto y, auto z, auto w) {
         // The second input has z 0 and neither x nor z above 5, so it falls through both
         // conditions to 8 without dividing by z.
         return Float4{float(x == y), float(x < 0 || z == 0), float(w > 1 && y <= 2),
                       x > 5 || z > 5 ? 1 / w : z != 0 ? 1 / z : 8}; }},
    {"static const float2x3 m = {{1, 2, 3}, {4, 5, 6}};"
     "float4 f(float4 v) { return float4(mul(m, v.xyz), mul(v.xy, m).z, mul(m, transpose(m))[0].y); }",
     [](auto x, auto y, auto z, auto) {
         // The last component is row 0 times row 1 of the matrix: 1 * 4 + 2 * 5 + 3 * 6 = 32,
         // whatever the input.
         return Float4{x + 2 * y + 3 * z, 4 * x + 5 * y + 6 * z, 3 * x + 6 * y, 32}; }},
    {"float4 f(float4 v) { return float4(cross(v.xyz, float3(0, 0, 1)).xy, normalize(v.zw).y,"
     "                                   lerp(v.x, v.y, saturate(v.z))); }",
     [](auto x, auto y, auto z, auto w) {
         return Float4{y, -x, w / sqrt(z * z + w * w), x + (y - x) * std::clamp(z, 0.f, 1.f)}; }},
    {"struct P { float2 a; float b[2]; };"
     "void swap(inout float a, inout float b) { float t = a; a = b; b = t; }"
     "float g(float a) { return 1; } float g(float2 a) { return a.y; }"
     "float4 f(float4 v) { P p = (P)0; p.a = v.xy; p.b[1] = g(v.zw) + g(v.z);"
     "    if (p.a.x > p.a.y) swap(p.a.x, p.a.y); else p.b[0]++; return float4(p.a, p.b[0], p.b[1]); }",
     [](auto x, auto y, auto, auto w) {
         // The third component is 1 only where the else branch ran, which includes equal x and y;
         // otherwise it keeps the zero from the cast.
         return Float4{std::min(x, y), std::max(x, y), float(x <= y), w + 1}; }},
    {"float4 f(float4 v) { float sum = 0;"
     "    for (int i = 0; i < 4; ++i) { if (v[i] < 0) return float4(i, sum, 0, 0); sum += v[i]; }"
     "    return sum; }",
     [](auto x, auto y, auto z, auto w) {
         const float all = x + y + z + w;
         // The first input returns in the second turn with {1, 0.25, 0, 0}, the third with {2, 14,
         // 0, 0}. A negative w has no branch here because no input has one.
         return x < 0 ? Float4{} : y < 0 ? Float4{1, x} : z < 0 ? Float4{2, x + y}
                                                                : Float4{all, all, all, all}; }},
    {"#define N 2\n#define TWICE(a) ((a) * N)\n#if defined(M) || N * 2 != 4\n#error no\n"
     "#elif !defined M\nfloat4 f(float4 v) { return TWICE(TWICE(v + 1)); }\n#else\n@\n#endif\n",
     [](auto x, auto y, auto z, auto w) { return Float4{4 * x + 4, 4 * y + 4, 4 * z + 4, 4 * w + 4}; }},
};
// clang-format on

const std::string kVertexMain = "void main(float4 p : POSITION, float4 v : TEXCOORD0,"
                                "    out float4 position : POSITION, out float4 o : TEXCOORD1) {"
                                "    position = p; o = f(v); }";
// The input semantic has to match the TEXCOORD1 output of the vertex main, which carries the value
// between the stages.
const std::string kFragmentMain = "float4 main(float4 v : TEXCOORD1) : COLOR { return f(v); }";
const std::string kIdentity = "float4 f(float4 v) { return v; }";

// Draws a single pixel whose color is the function's result, with the input passed as a vertex
// attribute.
class ShaderExecution : public test::GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        GLuint frameBuffer = 0;
        GLuint pixel = 0;
        glGenFramebuffers(1, &frameBuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
        glGenRenderbuffers(1, &pixel);
        glBindRenderbuffer(GL_RENDERBUFFER, pixel);
        // Float storage keeps negative results and those above 1, which a normalized format would
        // clamp.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA32F, 1, 1);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pixel);
        glViewport(0, 0, 1, 1);
        // Each of these could alter or drop the pixel for reasons that have nothing to do with the
        // program.
        for (const GLenum capability : {GL_BLEND, GL_ALPHA_TEST, GL_CULL_FACE})
            glDisable(capability);
    }

    /// Makes each stage compute its function f.
    static void load(const std::string& vertex, const std::string& fragment) {
        // The main function is appended to the source, so a source that ends in a preprocessor
        // directive needs a final newline, or main would join that directive's line.
        load(GL_VERTEX_PROGRAM_ARB, cg::compile(vertex + kVertexMain, cg::Stage::Vertex, "main"));
        load(GL_FRAGMENT_PROGRAM_ARB,
             cg::compile(fragment + kFragmentMain, cg::Stage::Fragment, "main"));
    }

    static void load(GLenum target, const cg::Compiled& compiled) {
        ASSERT_EQ(compiled.error, "");
        GLuint program = 0;
        glGenProgramsARB(1, &program);
        glBindProgramARB(target, program);
        glProgramStringARB(target, GL_PROGRAM_FORMAT_ASCII_ARB, GLsizei(compiled.text.size()),
                           compiled.text.data());
        // The driver reports -1 when it accepts the program, otherwise the position of the error
        // in the text.
        ASSERT_EQ(getGlInteger(GL_PROGRAM_ERROR_POSITION_ARB), -1)
            << glGetString(GL_PROGRAM_ERROR_STRING_ARB) << compiled.text;
        glEnable(target);
    }

    static void expectResult(const Float4& input, const Float4& expected) {
        // Generic attribute 8 feeds TEXCOORD0, just as TEXCOORD2 is listed as ATTR10 in the
        // interface test.
        constexpr GLuint kTexCoord0 = 8;
        // Without the clear, a discarded fragment would leave the previous draw's result to be
        // read.
        glClearBufferfv(GL_COLOR, 0, kUntouched.data());
        // The attribute must be set before the rectangle is drawn. All four corners then carry the
        // same value, so interpolation across the pixel does not change it.
        glVertexAttrib4fv(kTexCoord0, input.data());
        glRectf(-1, -1, 1, 1);
        Float4 pixel;
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_FLOAT, pixel.data());
        // The tolerance is absolute, hence strict for large results: exp(6) is about 403, where it
        // allows roughly five parts in a million.
        for (size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(pixel[i], expected[i], 2e-3f) << "component " << i << ", x " << input[0];
    }
};

TEST_F(ShaderExecution, BothStagesComputeWhatTheSourceSays) {
    for (const Case& test : kCases) {
        for (const bool inVertexStage : {true, false}) {
            SCOPED_TRACE(std::string(inVertexStage ? "vertex: " : "fragment: ") + test.source);
            // The stage that is not under test passes the value through, so a mismatch points to
            // the other one.
            load(inVertexStage ? test.source : kIdentity, inVertexStage ? kIdentity : test.source);
            for (const Float4& v : kInputs)
                expectResult(v, test.expected(v[0], v[1], v[2], v[3]));
        }
    }
}

TEST_F(ShaderExecution, AVertexProgramIndexesAnArrayOfMatricesAtRunTime) {
    load("float2x4 table[100] : register(c5);"
         "float4 f(float4 v) { return table[v.x][1] + table[(int)v.y + 1][0]; }",
         kIdentity);
    // Local parameters belong to the bound program, so this has to follow load. Each matrix takes
    // two registers from c5 on: row r of table[k] is register 5 + 2k + r and holds {2k + r, 1, 0,
    // 0}.
    for (int i = 0; i < 200; ++i)
        glProgramLocalParameter4fARB(GL_VERTEX_PROGRAM_ARB, 5 + i, float(i), 1, 0, 0);
    // Reaches the last register: table[99][1] holds 199 and table[1][0] holds 2.
    expectResult({99, 0}, {199 + 2, 2});
    // The index 3.5 selects matrix 3, whose second row holds 7; table[11][0] holds 22.
    expectResult({3.5f, 10}, {7 + 22, 2});
}

TEST_F(ShaderExecution, OnlyADiscardThatIsReachedDropsTheFragment) {
    load(kIdentity, "float4 f(float4 v) { if (v.x > 0) return 1; if (v.y > 0) discard;"
                    "                     clip(v.zw); return 2; }");
    // The first return wins, although y and the negative z and w would each drop the fragment
    // later.
    expectResult({1, 1, -1, -1}, {1, 1, 1, 1});
    expectResult({-1, 1, 1, 1}, kUntouched);
    // One negative component is enough for clip to drop the fragment.
    expectResult({-1, -1, 1, -1}, kUntouched);
    expectResult({-1, -1, 1, 1}, {2, 2, 2, 2});
}

} // namespace
