/*
 * Runs the GL utility functions in a live context: loading assembly programs, compiling and
 * linking shader objects, and making textures from raw files or DDS headers. The fixture writes
 * the contents a test chooses to a temporary file and returns its path for the loaders that read
 * files. Results come back through output arguments, so the tests check what these hold after a
 * failure as well as after a success, and ask GL itself where it can confirm the outcome.
 */
#include "content/kit/dds.h"
#include "engine/render/gl/gl_api.h"
#include "engine/render/gl/gl_util.h"
#include "tests/support/graphics.h"
#include "tests/support/temporary_directory.h"

#include <fstream>
#include <vector>

namespace {

class GlUtil : public test::GraphicsTest {
protected:
    // Every call writes to the same path, so the contents of an earlier call are replaced. The
    // stream is a temporary and is closed at the end of its statement, before the caller can open
    // the file.
    std::string file(const std::string& contents) {
        std::string path = directory / "file";
        std::ofstream(path) << contents;
        return path;
    }

    const zn::glh_util& util = *sGetGLU();
    test::TemporaryDirectory directory;
};

TEST_F(GlUtil, AFailedReloadKeepsTheOldProgram) {
    const std::string good = "!!ARBfp1.0\nMOV result.color, 1;\nEND\n";
    uint32_t program = 0;
    // The !!ARBfp1.0 header marks a fragment program, so the vertex loader has to refuse this
    // text.
    EXPECT_FALSE(util.createVertexShaderFromFile_LowLevel(file(good).c_str(), &program));
    EXPECT_FALSE(util.createPixelShaderFromFile_LowLevel("no such file", &program));
    EXPECT_EQ(program, 0u);
    ASSERT_TRUE(util.createPixelShaderFromFile_LowLevel(file(good).c_str(), &program));

    const uint32_t first = program;
    // A length of 10 cuts the text right after "!!ARBfp1.0", which leaves a program without an
    // END.
    EXPECT_FALSE(util.createPixelShader_LowLevel(10, good.c_str(), &program));
    EXPECT_EQ(program, first);
    EXPECT_TRUE(glIsProgramARB(program));
    // GL raises this error for a rejected program string. The utility leaves it pending for the
    // caller, and reading it here resets it.
    EXPECT_EQ(glGetError(), GLenum{GL_INVALID_OPERATION});
}

TEST_F(GlUtil, CompilesAndLinksShaderObjects) {
    uint32_t shader = 0;
    EXPECT_FALSE(util.createVertexShader_HighLevel(3, "bad", &shader));
    EXPECT_EQ(shader, 0u);
    const std::string path = file("void main() { gl_Position = gl_Vertex; }");
    ASSERT_TRUE(util.createVertexShaderFromFile_HighLevel(path.c_str(), &shader));
    // The handle names a shader and not a program object, so it can't be linked. It links below
    // once it is attached to a program.
    EXPECT_FALSE(util.linkShader_HighLevel(shader));

    const GLhandleARB program = glCreateProgramObjectARB();
    glAttachObjectARB(program, shader);
    EXPECT_TRUE(util.linkShader_HighLevel(program));
}

TEST_F(GlUtil, RawPixelsInAFileFollowItsHeader) {
    // Pixel data starts after these 50 bytes. The second pixel is 5 6 7 8 (\10 is octal for 8),
    // and its first byte ends up as the fourth colour component, giving (6, 7, 8, 5).
    const std::string header(50, 'h');
    uint32_t target = 0;
    uint32_t texture = 0;
    util.createTextureFromFile(file(header + "\1\2\3\4\5\6\7\10").c_str(), 2, 1, target, texture);
    EXPECT_EQ(test::Screenshot::ofTexture(texture).at(1, 0), _sColor8(6, 7, 8, 5));

    // The file ends before any pixel data. The handle from the first call must be replaced by 0,
    // not kept.
    util.createTextureFromFile(file("short").c_str(), 2, 1, target, texture);
    EXPECT_EQ(texture, 0u);
}

// A nonzero code marks the format as given by code, which also covers the plain numbers 113 and
// 116. With code 0, the bit count and masks describe the pixels.
dds::Header header(int width, int height, uint32_t levels, uint32_t code, uint32_t bitCount,
                   dds::Masks masks = {}) {
    return {.flags = dds::kFlagMipmapCount,
            .height = height,
            .width = width,
            .mipmapCount = levels,
            .pixelFlags = code != 0 ? dds::kPixelFlagsFourCC : 0,
            .code = code,
            .bitCount = bitCount,
            .masks = masks};
}

TEST_F(GlUtil, AnEmptyTextureReportsHowToFillIt) {
    struct Case {
        dds::Header header;
        uint32_t blockBytes;
        bool compressed;
        uint32_t format;
        int32_t type;
        int32_t levels; ///< allocated
    };
    // Type is set only for uncompressed formats. Starting from this value shows that the
    // compressed cases leave it alone.
    constexpr int32_t kUntouched = -7;
    dds::Header cube = header(8, 8, 4, dds::fourCC("DXT5"), 0);
    cube.caps2 = dds::kCaps2Cubemap;
    // Compressed textures stop at the last level whose sides are both at least 4: 16x8 with five
    // levels in its header gets just 16x8 and 8x4. For uncompressed formats blockBytes covers 4x4
    // pixels, so 32 bits a pixel give 16 * 4 = 64. A bit count of 24 selects DXT1 without alpha.
    const Case cases[] = {
        {header(16, 8, 5, dds::fourCC("DXT1"), 24), 8, true, GL_COMPRESSED_RGB_S3TC_DXT1_EXT,
         kUntouched, 2},
        {header(16, 8, 5, dds::fourCC("DXT1"), 0), 8, true, GL_COMPRESSED_RGBA_S3TC_DXT1_EXT,
         kUntouched, 2},
        {header(8, 8, 1, dds::fourCC("DXT3"), 0), 16, true, GL_COMPRESSED_RGBA_S3TC_DXT3_EXT,
         kUntouched, 1},
        {cube, 16, true, GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, kUntouched, 2},
        {header(8, 8, 4, 0, 8, {.alpha = 0xFF}), 16, false, GL_ALPHA, GL_UNSIGNED_BYTE, 4},
        {header(8, 4, 4, 0, 32, {0xFF000000, 0xFF0000, 0xFF00, 0xFF}), 64, false, GL_BGRA,
         GL_UNSIGNED_INT_8_8_8_8_REV, 4},
        {header(8, 8, 4, 113, 0), 128, false, GL_RGBA, GL_HALF_FLOAT_ARB, 4},
        {header(8, 8, 4, 116, 0), 256, false, GL_RGBA, GL_FLOAT, 4},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &test - cases);
        const std::vector<uint8_t> bytes = kit::encodeDdsHeader(test.header);
        uint32_t target = 0;
        uint32_t texture = 0;
        uint32_t blockBytes = 0;
        uint32_t levelCount = 0;
        uint32_t width = 0;
        uint32_t height = 0;
        // Starts as the opposite of the expected answer, so a missing write is noticed.
        bool compressed = !test.compressed;
        uint32_t format = 0;
        int32_t type = kUntouched;
        util.createEmptyTextureFromMem(bytes.data(), bytes.size(), target, texture, blockBytes,
                                       levelCount, width, height, compressed, format, type);
        ASSERT_NE(texture, 0u);
        EXPECT_EQ(target, test.header.isCubemap() ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D);
        EXPECT_EQ(blockBytes, test.blockBytes);
        // This is the count from the header, which may exceed the number of levels allocated.
        EXPECT_EQ(levelCount, test.header.mipmapCount);
        EXPECT_EQ(width, uint32_t(test.header.width));
        EXPECT_EQ(height, uint32_t(test.header.height));
        EXPECT_EQ(compressed, test.compressed);
        EXPECT_EQ(format, test.format);
        EXPECT_EQ(type, test.type);

        GLint maxLevel = 0;
        glGetTexParameteriv(target, GL_TEXTURE_MAX_LEVEL, &maxLevel);
        // GL treats a mipmapped texture as incomplete if a level up to this maximum is absent, so
        // it has to follow the allocated count.
        EXPECT_EQ(maxLevel, test.levels - 1);
        // The last cube face is the one a loop that ends too early would miss.
        const GLenum lastFace = test.header.isCubemap() ? GL_TEXTURE_CUBE_MAP_NEGATIVE_Z : target;
        // Goes one level past the allocated ones, where GL must report width 0. For the 16x8 case
        // the widths are 16, 8, 0.
        for (int32_t level = 0; level <= test.levels; ++level) {
            GLint levelWidth = 0;
            glGetTexLevelParameteriv(lastFace, level, GL_TEXTURE_WIDTH, &levelWidth);
            EXPECT_EQ(levelWidth, level < test.levels ? std::max(test.header.width >> level, 1) : 0)
                << "level " << level;
        }
        glDeleteTextures(1, &texture);
    }
}

} // namespace
