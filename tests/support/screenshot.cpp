/*
 * Copies pixels out of OpenGL and compares, counts or saves them. The rows stay in the order
 * OpenGL delivers them, bottom first; `at` turns them over for callers that count from the top,
 * and `savePng` does so through its stride. Colours are compared by `isClose`, which leaves alpha
 * out.
 */
#include "tests/support/screenshot.h"

#include "engine/render/gl/gl_api.h"
#include "engine/runtime/system.h"

#include <algorithm>
#include <cstdlib>

#include <png.h>

namespace test {
namespace {

bool isClose(_sColor8 a, _sColor8 b, int tolerance) {
    // The largest difference of a channel decides: (10, 20, 30) and (12, 20, 27) differ by 3, so
    // they are not close at a tolerance of 2. The subtraction is done in int, so it cannot wrap.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= tolerance;
}

std::string describe(_sColor8 color) {
    return "(" + std::to_string(color.r) + ", " + std::to_string(color.g) + ", " +
           std::to_string(color.b) + ")";
}

} // namespace

Screenshot::Screenshot(int width, int height)
    : width_(width), height_(height), pixels_(size_t(width) * height) {}

Screenshot Screenshot::ofWindow() {
    return ofSurface(static_cast<int>(_sSystem::ulWindowSizeX),
                     static_cast<int>(_sSystem::ulWindowSizeY));
}

Screenshot Screenshot::ofSurface(int width, int height) {
    Screenshot shot(width, height);
    // At four bytes a pixel each row is a multiple of 4 bytes long, OpenGL's default packing
    // alignment, so the rows lie in the vector without gaps.
    glReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE, shot.pixels_.data());
    return shot;
}

Screenshot Screenshot::ofTexture(uint32_t glTextureId) {
    // The binding is remembered and put back at the end, so that taking a picture does not change
    // what is drawn next.
    const GLint previous = getGlInteger(GL_TEXTURE_BINDING_2D);
    glBindTexture(GL_TEXTURE_2D, glTextureId);
    GLint width = 0;
    GLint height = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    Screenshot shot(width, height);
    // Writes the whole level, which is why the vector was sized from the level's own width and
    // height.
    glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_BYTE, shot.pixels_.data());
    glBindTexture(GL_TEXTURE_2D, previous);
    return shot;
}

int Screenshot::count(_sColor8 color, int tolerance) const {
    return static_cast<int>(std::ranges::count_if(
        pixels_, [&](_sColor8 pixel) { return isClose(pixel, color, tolerance); }));
}

int Screenshot::differingAround(const Screenshot& other, int x, int y, int half,
                                int tolerance) const {
    const int left = std::max(0, x - half);
    const int top = std::max(0, y - half);
    // Clipped to both pictures, as `at` is called on each. With x = 10 and half = 3 the columns
    // are 7 to 12; with x = 1 they are 0 to 3. A square wholly outside leaves the loops empty and
    // counts 0.
    const int right = std::min(std::min(width_, other.width_), x + half);
    const int bottom = std::min(std::min(height_, other.height_), y + half);
    int count = 0;
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column)
            count += !isClose(at(column, row), other.at(column, row), tolerance);
    }
    return count;
}

bool Screenshot::savePng(const std::string& path) const {
    std::vector<uint8_t> rgb;
    rgb.reserve(pixels_.size() * 3);
    for (const _sColor8 pixel : pixels_) {
        rgb.insert(rgb.end(), {pixel.r, pixel.g, pixel.b});
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width_;
    image.height = height_;
    image.format = PNG_FORMAT_RGB;
    // A negative stride tells libpng that the first row in memory is the bottom one. A picture 640
    // wide gives -1920.
    const int bottomUpStride = -width_ * 3;
    return png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), bottomUpStride, nullptr) !=
           0;
}

testing::AssertionResult sameColor(_sColor8 actual, _sColor8 expected, int tolerance) {
    if (isClose(actual, expected, tolerance)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << describe(actual) << " is not " << describe(expected);
}

} // namespace test
