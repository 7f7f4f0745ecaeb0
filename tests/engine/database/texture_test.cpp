/*
 * Pins how a texture shares the GL texture of its image, how unlocking uploads a caller's buffer,
 * and how an image reports sampler changes. The image makes and ends the GL texture; the texture
 * object only takes over its id when it is initialized afterwards.
 */
#include "tests/engine/database/database_fixture.h"

namespace {

using namespace _sSerial;
using namespace test;

using Texture = DatabaseTest;

TEST_F(Texture, BorrowsItsImagesTextureOnceThereIsOne) {
    const auto texture = peltrano::create<_sTexture>();
    EXPECT_FALSE(texture->initialize());

    const auto image = peltrano::create<_sTextureImage>();
    texture->textureImage = image.get();
    // Starts at 0 so that the 1 expected after the second initialize must come from that call.
    texture->anisoNumber = 0;
    // An image that has no GL texture yet is no failure: the call succeeds and the id stays 0.
    EXPECT_TRUE(texture->initialize());
    EXPECT_EQ(texture->glTextureId, 0u);

    std::array<kit::Image, 6> faces;
    faces.fill(kit::Image(2, 2, _sColor8(0, 0, 0, 99)));
    const ByteVector cube = kit::encodeCubeDds(faces, {kit::DdsFormat::Alpha8});
    image->readFileFromMemory(cube.data(), uint32_t(cube.size()));
    // The image is initialized twice because a repeated call must succeed too, and the texture
    // comes last since it reads what the image has made.
    ASSERT_TRUE(image->initialize() && image->initialize() && texture->initialize());
    EXPECT_EQ(readTexels(texture->glTextureTarget, texture->glTextureId, 5, 1),
              (ByteVector{0, 0, 0, 99}));
    EXPECT_EQ(texture->textureFlags, kTEXTURE_FLAG_CUBEMAP);
    EXPECT_EQ(texture->wrapV, _sTexture::kWrapClamp);
    EXPECT_EQ(texture->anisoNumber, 1);

    texture->terminate();
    // Ending the borrower must leave the GL texture alive and its id readable, because the image
    // still uses it.
    EXPECT_TRUE(glIsTexture(texture->glTextureId));
    image->terminate(true);
    EXPECT_FALSE(image->initialize());
}

TEST_F(Texture, UnlockUploadsTheBufferInItsFormat) {
    const struct {
        uint8_t format;
        uint32_t texel;
        ByteVector rgba;
        // Defaults to the texel itself. RGB565 is the one case that expects the caller's buffer to
        // be rewritten, with red and blue swapped: 0xF800 becomes 0x001F.
        uint32_t texelAfterwards = texel;
    } kCases[] = {
        {kTEXTURE_FORMAT_RGB565, 0xF800, {255, 0, 0, 255}, 0x001F},
        {kTEXTURE_FORMAT_RGBA8, 0x01020304, {2, 3, 4, 1}},
        {kTEXTURE_FORMAT_RGBX8, 0x01020304, {2, 3, 4, 255}},
        {kTEXTURE_FORMAT_RGBA4, 0x1234, {0x22, 0x33, 0x44, 0x11}},
        {kTEXTURE_FORMAT_RGB5A1, 0xFC00, {255, 0, 0, 255}},
        {kTEXTURE_FORMAT_A8, 0x01020304, {0, 0, 0, 1}},
        {200, 0x01020304, {}},
    };
    for (const auto& [format, texel, rgba, texelAfterwards] : kCases) {
        const auto texture = peltrano::create<_sTexture>();
        glGenTextures(1, &texture->glTextureId);
        texture->glTextureTarget = GL_TEXTURE_2D;
        texture->initializeRenderTexture(1, 1, format, kTEXTURE_FLAG_OWN | kTEXTURE_FLAG_RENDER);
        // No lock buffer has been set yet, so this unlock has nothing to upload and must simply
        // return.
        texture->unlockImage(0);
        uint32_t buffer = texel;
        texture->setLockBuffer(&buffer);
        texture->unlockImage(0);
        // Format 200 is unknown, so no texels are expected. For RGBA4, 0x1234 holds alpha in its
        // top digit and each digit is doubled: 1, 2, 3, 4 read back as red 0x22, green 0x33, blue
        // 0x44, alpha 0x11.
        EXPECT_EQ(readTexels(GL_TEXTURE_2D, texture->glTextureId), rgba) << int(format);
        EXPECT_EQ(buffer, texelAfterwards);
        texture->terminate();
        EXPECT_EQ(texture->textureFlags, kTEXTURE_FLAG_OWN);
    }
}

TEST(TextureImage, ReportsOnlyChangedSamplerValues) {
    const auto image = peltrano::create<_sTextureImage>();
    // False on the first call, since -1 is the bias that a new image already holds. The other
    // calls return true once per new value and remember it; the min and mip filters count as one
    // pair, so a change in either is enough.
    EXPECT_FALSE(image->isResetLODBias(-1.0f));
    EXPECT_TRUE(image->isResetMagFilter(0));
    EXPECT_FALSE(image->isResetMagFilter(0));
    EXPECT_TRUE(image->isResetMinMipFilter(1, 1));
    EXPECT_FALSE(image->isResetMinMipFilter(1, 1));
    EXPECT_TRUE(image->isResetMinMipFilter(1, 3));
    EXPECT_TRUE(image->isResetMinMipFilter(0, 3));
}

} // namespace
