#include "engine/render/gl/gl_api.h"
#include "engine/render/gl/gl_util.h"
#include "tests/support/graphics.h"
#include "tests/support/temporary_directory.h"

#include <fstream>

namespace {

class GlUtil : public test::GraphicsTest {
protected:
    std::string file(const std::string& contents) {
        const std::string path = directory / "file";
        std::ofstream(path) << contents;
        return path;
    }

    const zn::glh_util& util = *sGetGLU();
    test::TemporaryDirectory directory;
};

TEST_F(GlUtil, AFailedReloadKeepsTheOldProgram) {
    const std::string good = "!!ARBfp1.0\nMOV result.color, 1;\nEND\n";
    uint32_t program = 0;
    EXPECT_FALSE(util.createVertexShaderFromFile_LowLevel(file(good).c_str(), &program));
    EXPECT_FALSE(util.createPixelShaderFromFile_LowLevel("no such file", &program));
    EXPECT_EQ(program, 0u);
    ASSERT_TRUE(util.createPixelShaderFromFile_LowLevel(file(good).c_str(), &program));

    const uint32_t first = program;
    EXPECT_FALSE(util.createPixelShader_LowLevel(10, good.c_str(), &program));
    EXPECT_EQ(program, first);
    EXPECT_TRUE(glIsProgramARB(program));
    EXPECT_EQ(glGetError(), GLenum{GL_INVALID_OPERATION});
}

TEST_F(GlUtil, CompilesAndLinksShaderObjects) {
    uint32_t shader = 0;
    EXPECT_FALSE(util.createVertexShader_HighLevel(3, "bad", &shader));
    EXPECT_EQ(shader, 0u);
    const std::string path = file("void main() { gl_Position = gl_Vertex; }");
    ASSERT_TRUE(util.createVertexShaderFromFile_HighLevel(path.c_str(), &shader));
    EXPECT_FALSE(util.linkShader_HighLevel(shader));

    const GLhandleARB program = glCreateProgramObjectARB();
    glAttachObjectARB(program, shader);
    EXPECT_TRUE(util.linkShader_HighLevel(program));
}

TEST_F(GlUtil, RawPixelsInAFileFollowItsHeader) {
    const std::string header(50, 'h');
    uint32_t target = 0;
    uint32_t texture = 0;
    util.createTextureFromFile(file(header + "\1\2\3\4\5\6\7\10").c_str(), 2, 1, target, texture);
    EXPECT_EQ(test::Screenshot::ofTexture(texture).at(1, 0), _sColor8(6, 7, 8, 5));

    util.createTextureFromFile(file("short").c_str(), 2, 1, target, texture);
    EXPECT_EQ(texture, 0u);
}

} // namespace
