/*
 * Gives the database tests a clean start, small inputs and a way to read results back from OpenGL.
 * SetUp resets the global flags and capabilities, and TearDown checks for leftovers before it
 * clears the tables. The builders make a scene or image bytes in memory, and the readers copy a
 * texture level or a buffer into a byte vector for comparison.
 */
#include "tests/engine/database/database_fixture.h"

#include "engine/database/database_table.h"
#include "engine/runtime/system.h"

#include <random>

namespace test {

using namespace _sSerial;

void DatabaseTest::SetUp() {
    ASSERT_TRUE(context_.isReady());
    _sSystem::ulFlags = 0;
    // Undoes what an earlier test switched off, such as halfFloatPixel.
    dds::glSupport = {};
}

void DatabaseTest::TearDown() {
    EXPECT_EQ(DatabaseTable::slots, DatabaseTable::SlotList{});
    EXPECT_TRUE(DatabaseTable::names.empty());
    constexpr GLuint kNamesInUse = 2000;
    // Name 0 is no object, so the search covers 1 to 1999; a leftover with a higher name would go
    // unnoticed.
    for (GLuint name = 1; name < kNamesInUse; ++name) {
        EXPECT_FALSE(glIsTexture(name) || glIsBuffer(name)) << "left behind: " << name;
    }
    DatabaseTable::releaseAll();
    _sSystem::ulFlags = 0;
}

_sSceneDatabase* loadScene(const ByteVector& bytes, uint32_t bank, uint32_t slot) {
    return _sSceneDatabase::createFromMemory(bytes.data(), uint32_t(bytes.size()), bank, slot);
}

kit::SceneBuilder crateScene(const std::string& name) {
    kit::SceneBuilder scene(name);
    // x and y end at 7, and 7 * 30 = 210 still fits a byte, so no two pixels come out alike.
    _sTexture* wood = scene.addTexture("wood", kit::Image::generate(8, 8, [](int x, int y) {
                                           return _sColor8(uint8_t(x * 30), uint8_t(y * 30), 7);
                                       }));
    _sShapeHeader* lid =
        scene.addModel("lid", kit::Mesh::quad(2, 1), scene.addState("planks", {{wood}}));
    scene.addSkeleton("crate", {{.name = "root"}, {.name = "hinge", .model = lid}});
    return scene;
}

dds::Header ddsHeader(int width, int height, uint32_t levels, uint32_t code) {
    // The header takes height before width, the reverse of this function's parameters.
    dds::Header header{dds::kFlagMipmapCount, height, width, levels};
    if (code != 0) {
        header.pixelFlags = dds::kPixelFlagsFourCC;
        header.code = code;
    } else {
        header.bitCount = 32;
        header.masks = {0xFF000000, 0xFF0000, 0xFF00, 0xFF};
    }
    return header;
}

ByteVector withNoise(const dds::Header& header, size_t size) {
    ByteVector bytes = kit::encodeDdsHeader(header);
    // Default seeded, so each call yields the same bytes.
    std::minstd_rand noise;
    std::generate_n(std::back_inserter(bytes), size, [&] { return uint8_t(noise() >> 8); });
    return bytes;
}

ByteVector readTexels(uint32_t target, uint32_t texture, uint32_t face, int level) {
    const GLenum image = dds::faceTarget(target, face);
    GLint width = 0;
    GLint height = 0;
    glBindTexture(target, texture);
    glGetTexLevelParameteriv(image, level, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(image, level, GL_TEXTURE_HEIGHT, &height);
    // Four bytes a texel keep rows on OpenGL's default alignment of four, so no padding is written
    // past the end. An undefined level has a width and height of 0.
    ByteVector texels(size_t(width) * height * 4);
    if (!texels.empty()) {
        glGetTexImage(image, level, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    }
    return texels;
}

ByteVector readBuffer(uint32_t buffer) {
    GLint size = 0;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &size);
    ByteVector bytes(static_cast<size_t>(size));
    glGetBufferSubData(GL_ARRAY_BUFFER, 0, size, bytes.data());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return bytes;
}

} // namespace test
