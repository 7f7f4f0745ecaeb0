#include "content/generator/icons.h"
#include "tests/support/temporary_directory.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <png.h>

namespace {

/// The pixels of the icon of `size` that `writeIcons` wrote, as RGBA.
std::vector<uint8_t> readIcon(const test::TemporaryDirectory& dir, int size) {
    const std::string path =
        dir / (std::to_string(size) + "x" + std::to_string(size) + "/apps/hvzgame.png");
    png_image file{};
    file.version = PNG_IMAGE_VERSION;
    std::vector<uint8_t> pixels;
    if (png_image_begin_read_from_file(&file, path.c_str()) != 0) {
        file.format = PNG_FORMAT_RGBA;
        pixels.resize(PNG_IMAGE_SIZE(file));
        if (png_image_finish_read(&file, nullptr, pixels.data(), 0, nullptr) == 0) {
            pixels.clear();
        }
    }
    png_image_free(&file);
    return pixels;
}

// A task bar's icon is drawn for its size: the sight's strokes fall on whole pixels and so show
// the player's blue itself, where the title art shrunk to that size blurs it into the sky.
TEST(Icons, TheSmallOnesShowTheSightInWholePixels) {
    const test::TemporaryDirectory dir;
    ASSERT_TRUE(content::writeIcons(dir.path()));
    for (const int size : {16, 24}) {
        const std::vector<uint8_t> pixels = readIcon(dir, size);
        ASSERT_EQ(pixels.size(), size_t(size * size * 4)) << size;
        int blue = 0;
        for (size_t at = 0; at < pixels.size(); at += 4) {
            blue += pixels[at] == 0x49 && pixels[at + 1] == 0xA8 && pixels[at + 2] == 0xFF &&
                    pixels[at + 3] == 0xFF;
        }
        // The title art shrunk shows not one pixel of it; the sight, drawn, shows a dozen and more.
        EXPECT_GE(blue, size / 2) << size;
    }
}

} // namespace
