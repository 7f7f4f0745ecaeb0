/*
 * Loads DDS images built in memory and compares what OpenGL then holds with colours worked out by
 * hand. A table of samples, one per pixel format, feeds makeImage, which spreads each over a mip
 * chain of one or six faces; one test reads every level back and another cuts the same data short
 * at each length. The rest try headers that ask for too much, images that are not supported, level
 * counts and raw pixels. Refused data must return false, while an unsupported image returns true
 * with a texture that has no level.
 */
#include "tests/engine/database/database_fixture.h"

namespace {

using namespace _sSerial;
using namespace test;
using dds::fourCC;

using DdsTexture = DatabaseTest;
using Rgba = std::array<int, 4>;

/// The smallest piece of an image in one format, and the colour that it stands for.
struct Sample {
    // Matters for a coded format too: the same DXT1 block reads back transparent with 0 here and
    // opaque with 24.
    uint32_t bitCount;
    // In the order alpha, red, green, blue.
    dds::Masks masks;
    // 0 for plain pixels described by the masks, otherwise four letters or a small number.
    uint32_t code;
    ByteVector bytes; ///< A pixel, or a block of compressed data.
    Rgba color;       ///< Luminance reads back as red.
};

// The first colour is 0xF81F, full red and blue in 5:6:5, and index bits of zero choose it for all
// 16 pixels.
const ByteVector kMagentaBlock = {0x1F, 0xF8, 0, 0, 0, 0, 0, 0};
// The first colour, 0, is not above the second, 0xFFFF, which selects the DXT1 mode where index 3
// is transparent black; every index here is 3.
const ByteVector kHoleBlock = {0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

ByteVector operator+(ByteVector a, const ByteVector& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Bytes are little-endian and each channel is scaled to 0..255. In the first row 0xE1 has red 7 of
// 7, green 0 and blue 1 of 3, which gives 255, 0, 85. In the 10-bit row the bytes form 0x7FF00200:
// alpha 1 of 3 is 85, red is full and blue 512 of 1023 is 128. The row with code 116 holds the
// floats 1, 0.5, 0 and 0.25.
const Sample kSamples[] = {
    {8, {0, 0xE0, 0x1C, 0x03}, 0, {0xE1}, {255, 0, 85, 255}},
    {8, {0xFF, 0, 0, 0}, 0, {77}, {0, 0, 0, 77}},
    {16, {0, 0xF800, 0x7E0, 0x1F}, 0, {0x10, 0xF8}, {255, 0, 132, 255}},
    {16, {0, 0x7C00, 0x3E0, 0x1F}, 0, {0x10, 0x7C}, {255, 0, 132, 255}},
    {16, {0x8000, 0x7C00, 0x3E0, 0x1F}, 0, {0x10, 0x7C}, {255, 0, 132, 0}},
    {16, {0xF000, 0xF00, 0xF0, 0xF}, 0, {0x34, 0x12}, {0x22, 0x33, 0x44, 0x11}},
    {16, {0, 0xF00, 0xF0, 0xF}, 0, {0x34, 0x12}, {0x22, 0x33, 0x44, 255}},
    {32, {0xFF000000, 0xFF0000, 0xFF00, 0xFF}, 0, {10, 40, 70, 100}, {70, 40, 10, 100}},
    {32, {0, 0xFF0000, 0xFF00, 0xFF}, 0, {10, 40, 70, 100}, {70, 40, 10, 255}},
    {32, {0xC0000000, 0x3FF00000, 0xFFC00, 0x3FF}, 0, {0, 0x02, 0xF0, 0x7F}, {255, 0, 128, 85}},
    {8, {0, 0xFF, 0, 0}, 0, {77}, {77, 0, 0, 255}},
    {16, {0xFF00, 0xFF, 0, 0}, 0, {77, 200}, {77, 0, 0, 200}},
    {32, {0, 0xFFFF, 0xFFFF0000, 0}, 0, {77, 77, 200, 200}, {77, 0, 0, 200}},
    {0, {}, fourCC("DXT1"), kMagentaBlock, {255, 0, 255, 255}},
    {0, {}, fourCC("DXT1"), kHoleBlock, {0, 0, 0, 0}},
    {24, {}, fourCC("DXT1"), kHoleBlock, {0, 0, 0, 255}},
    {0, {}, fourCC("DXT3"), ByteVector(8, 0x55) + kMagentaBlock, {255, 0, 255, 0x55}},
    {0, {}, fourCC("DXT5"), ByteVector{90, 0, 0, 0, 0, 0, 0, 0} + kMagentaBlock, {255, 0, 255, 90}},
    {0, {}, 113, {0, 0x3C, 0, 0x38, 0, 0, 0, 0x34}, {255, 128, 0, 64}},
    {0,
     {},
     116,
     {0, 0, 0x80, 0x3F, 0, 0, 0, 0x3F, 0, 0, 0, 0, 0, 0, 0x80, 0x3E},
     {255, 128, 0, 64}},
};

constexpr int kSide = 8;
constexpr int kLevels = 4;

// Face 0 is marked at levels 0, 2 and 3, face 1 at levels 1 and 2, so data that lands on the wrong
// face or level can be told apart.
bool isMarked(uint32_t face, int level) {
    return (face + uint32_t(level)) % 3 != 1;
}

// Coded images, the float ones included, stop after the sides 8 and 4, because the next side, 2,
// is smaller than a block.
int uploadedLevels(const Sample& sample) {
    return sample.code != 0 ? 2 : kLevels;
}

struct SampleImage {
    ByteVector data;
    size_t neededSize = 0; ///< Up to the end of the last level that is uploaded.
};

/// A full mip chain whose marked levels hold the sample, and whose others hold zeros.
SampleImage makeImage(const Sample& sample, uint32_t faces) {
    dds::Header header = ddsHeader(kSide, kSide, kLevels, sample.code);
    header.bitCount = sample.bitCount;
    header.masks = sample.masks;
    header.caps2 = faces > 1 ? dds::kCaps2Cubemap : 0;
    SampleImage image{kit::encodeDdsHeader(header)};
    // Four letters packed into 32 bits exceed 0xFF, while 0, 113 and 116 do not and are stored
    // pixel by pixel.
    const bool compressed = sample.code > 0xFF;
    for (uint32_t face = 0; face < faces; ++face) {
        for (int level = 0; level < kLevels; ++level) {
            // Blocks are 4 x 4 and rounded up, so the sides 8, 4, 2 and 1 take 2, 1, 1 and 1
            // blocks.
            const int side = compressed ? ((kSide >> level) + 3) / 4 : kSide >> level;
            for (int i = 0; i < side * side; ++i) {
                image.data = image.data + (isMarked(face, level) ? sample.bytes
                                                                 : ByteVector(sample.bytes.size()));
            }
            if (level < uploadedLevels(sample)) {
                // Taken ahead of the padding, so a file may end right after its last uploaded
                // texel. On a cubemap the last face decides, and the levels skipped on earlier
                // faces still count.
                image.neededSize = image.data.size();
            }
            // Levels start on multiples of four bytes: a single 8-bit pixel is followed by three
            // bytes of 0xEE, which would show up if they were read as texels.
            image.data.resize((image.data.size() + 3) / 4 * 4, 0xEE);
        }
    }
    return image;
}

bool isAll(const ByteVector& texels, const Rgba& color) {
    for (size_t i = 0; i < texels.size(); ++i) {
        // One step of difference is allowed for rounding. An empty vector passes for any colour,
        // so callers check the size first.
        if (std::abs(texels[i] - color[i % 4]) > 1) {
            return false;
        }
    }
    return true;
}

/// From a block of exactly that size, so that a sanitizer sees any read past it.
bool create(_sTextureImage& image, const ByteVector& data, size_t size = SIZE_MAX) {
    const ByteVector exact(data.data(), data.data() + std::min(size, data.size()));
    return image.createFromMemory(exact.data(), uint32_t(exact.size()));
}

GLint maxLevelOf(const _sTextureImage& image) {
    GLint level = 0;
    glBindTexture(image.textureTarget, image.textureId);
    glGetTexParameteriv(image.textureTarget, GL_TEXTURE_MAX_LEVEL, &level);
    return level;
}

TEST_F(DdsTexture, EveryFormatReadsBackPerFaceAndLevel) {
    for (const Sample& sample : kSamples) {
        for (const uint32_t faces : {1u, 6u}) {
            SCOPED_TRACE(testing::Message() << "row " << &sample - kSamples << ", faces " << faces);
            const auto image = peltrano::create<_sTextureImage>();
            ASSERT_TRUE(create(*image, makeImage(sample, faces).data));
            EXPECT_EQ(image->isCubemap(), faces == 6);
            // The last level must match what was uploaded, or OpenGL would treat the shorter chain
            // as incomplete.
            EXPECT_EQ(maxLevelOf(*image), uploadedLevels(sample) - 1);
            for (uint32_t face = 0; face < faces; ++face) {
                for (int level = 0; level < kLevels; ++level) {
                    const ByteVector texels =
                        readTexels(image->textureTarget, image->textureId, face, level);
                    const size_t side = level < uploadedLevels(sample) ? kSide >> level : 0;
                    ASSERT_EQ(texels.size(), side * side * 4);
                    // Zeros read back with alpha 0, or with 255 where the format has no alpha or,
                    // as in DXT1, a zero block is opaque black.
                    EXPECT_TRUE(isMarked(face, level)
                                    ? isAll(texels, sample.color)
                                    : isAll(texels, {0, 0, 0, 0}) || isAll(texels, {0, 0, 0, 255}))
                        << "face " << face << ", level " << level;
                }
            }
            EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        }
    }
}

TEST_F(DdsTexture, EveryTruncationOfTheUploadedLevelsIsRefused) {
    // One image serves all attempts, so a refused load must also drop the texture of the
    // successful one before it.
    const auto image = peltrano::create<_sTextureImage>();
    for (const Sample& sample : kSamples) {
        for (const uint32_t faces : {1u, 6u}) {
            const SampleImage whole = makeImage(sample, faces);
            EXPECT_TRUE(create(*image, whole.data, whole.neededSize));
            // Starts after the magic number, since data without it counts as unsupported and is
            // not refused.
            for (size_t size = sizeof dds::kMagic; size < whole.neededSize; ++size) {
                ASSERT_FALSE(create(*image, whole.data, size)) << &sample - kSamples << " " << size;
                ASSERT_EQ(image->textureId, 0u);
            }
        }
    }
}

TEST_F(DdsTexture, HeadersThatPromiseMoreThanTheDataHoldAreRefused) {
    // 16 pixels of 8 bits would fit in the 48 bytes, but the masks reach over 32 bits, which needs
    // 64.
    dds::Header wideMasks = ddsHeader(4, 4, 1);
    wideMasks.bitCount = 8;
    // 48 bytes are one block for each of the six faces, enough for the first level but not for the
    // rest.
    dds::Header endlessCube = ddsHeader(4, 4, UINT32_MAX, fourCC("DXT1"));
    endlessCube.caps2 = dds::kCaps2Cubemap;
    const auto image = peltrano::create<_sTextureImage>();
    // The 1 x 1 image has data for 12 levels of 4 bytes. The last one needs 2^30 * 2^30 * 16 =
    // 2^64 bytes, which wraps to 0 in 64 bits and would seem to fit.
    for (const dds::Header& header : {wideMasks, endlessCube, ddsHeader(1, 1, UINT32_MAX),
                                      ddsHeader(0x40000000, 0x40000000, 1, 116)}) {
        EXPECT_FALSE(create(*image, withNoise(header, 48)));
    }
}

TEST_F(DdsTexture, UnsupportedImagesGiveAnEmptyTexture) {
    dds::Header rgb8 = ddsHeader(4, 4, 1);
    rgb8.bitCount = 24;
    dds::Header oddMasks = ddsHeader(4, 4, 1);
    oddMasks.masks.red = 0xF;
    // Makes code 113 unsupported here; SetUp restores it for the next test.
    dds::glSupport.halfFloatPixel = false;
    // The 2 x 8 image is narrower than a block and has no data at all, yet it must succeed like
    // the others.
    for (const ByteVector& data :
         {withNoise(rgb8, 256), withNoise(oddMasks, 256), withNoise(ddsHeader(4, 4, 0), 256),
          withNoise(ddsHeader(4, 4, 1, fourCC("DXT2")), 256),
          withNoise(ddsHeader(2, 8, 1, fourCC("DXT1")), 0), withNoise(ddsHeader(4, 4, 1, 113), 256),
          ByteVector(200, 'x')}) {
        const auto image = peltrano::create<_sTextureImage>();
        EXPECT_TRUE(create(*image, data));
        EXPECT_NE(image->textureId, 0u);
        EXPECT_TRUE(readTexels(GL_TEXTURE_2D, image->textureId).empty());
    }
}

TEST_F(DdsTexture, LevelCountsAndWholeBlocks) {
    dds::Header unflagged = ddsHeader(4, 4, 0);
    // Without the flag the count of 0 is not valid, unlike in the second case, where it is and
    // means no levels.
    unflagged.flags = 0;
    struct Case {
        dds::Header header;
        // Exactly what the uploaded levels take, so reading one block or level more would be
        // refused.
        size_t dataSize;
        int levels; ///< that are uploaded
    };
    // The 64 x 16 image has 16 x 4, 8 x 2 and 4 x 1 blocks, 84 of 8 bytes; the next level, 8 x 2
    // pixels, is lower than a block.
    const Case cases[] = {
        {unflagged, 4 * 4 * 4, 1},                                    // no count means one
        {ddsHeader(4, 4, 0), 0, 0},                                   // a valid count of none
        {ddsHeader(64, 16, 7, fourCC("DXT1")), (64 + 16 + 4) * 8, 3}, // down to 16 x 4
        {ddsHeader(12, 6, 2, fourCC("DXT1")), 3 * 2 * 8, 1},          // 3 x 2 whole blocks
        {ddsHeader(20, 4, 3, fourCC("DXT5")), 5 * 16, 1},             // 5 x 1 whole blocks
        {ddsHeader(6, 6, 1, 116), 6 * 6 * 16, 1},                     // float needs no blocks
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &test - cases);
        const auto image = peltrano::create<_sTextureImage>();
        ASSERT_TRUE(create(*image, withNoise(test.header, test.dataSize)));
        // Goes one level past the last, which must read back empty.
        for (int level = 0; level <= test.levels; ++level) {
            const dds::Extent extent = test.header.extent().atLevel(uint32_t(level));
            const size_t texels = level < test.levels ? size_t(extent.width) * extent.height : 0;
            EXPECT_EQ(readTexels(GL_TEXTURE_2D, image->textureId, 0, level).size(), texels * 4);
        }
        if (test.levels > 0) {
            EXPECT_EQ(maxLevelOf(*image), test.levels - 1);
        }
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
}

TEST_F(DdsTexture, RawPixelsAreAlphaFirst) {
    const ByteVector argb = {1, 2, 3, 4, 5, 6, 7, 8};
    uint32_t target = 0;
    uint32_t texture = 0;
    // Three pixels need 12 bytes and only 8 are there.
    EXPECT_FALSE(dds::createTextureFromMem(argb, 3, 1, target, texture));
    ASSERT_TRUE(dds::createTextureFromMem(argb, 2, 1, target, texture));
    EXPECT_EQ(readTexels(target, texture), (ByteVector{2, 3, 4, 1, 6, 7, 8, 5}));
    // No image object owns this texture, and TearDown would report it as left behind.
    glDeleteTextures(1, &texture);
}

} // namespace
