#pragma once

#include "engine/math/color.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace test {

/// Pixels read back from OpenGL. Coordinates count from the top-left corner.
class Screenshot {
public:
    /// The window as the last draw phase left it. Take it before the buffers are swapped: after
    /// `_sScene::execute`, or from the game phase.
    static Screenshot ofWindow();
    /// The lower left corner of whatever surface is selected.
    static Screenshot ofSurface(int width, int height);
    /// Level 0 of a 2D texture, with v = 1 at the top, as a view draws into it.
    static Screenshot ofTexture(uint32_t glTextureId);

    int width() const { return width_; }
    int height() const { return height_; }
    _sColor8 at(int x, int y) const { return pixels_.at(size_t(height_ - 1 - y) * width_ + x); }
    _sColor8 centre() const { return at(width_ / 2, height_ / 2); }
    /// The pixels whose red, green and blue are each within `tolerance` of the colour's.
    int count(_sColor8 color, int tolerance = 2) const;
    /// The pixels of a rectangle, right and bottom edges excluded, that pass a test.
    template <class Test>
    int countIn(int left, int top, int right, int bottom, Test passes) const {
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                count += passes(at(x, y)) ? 1 : 0;
            }
        }
        return count;
    }

    /// The pixels of the square of half side `half` round (x, y), clipped to the picture, whose
    /// colour differs from the other picture's by more than `tolerance`.
    int differingAround(const Screenshot& other, int x, int y, int half, int tolerance = 8) const;

    /// Writes an opaque PNG file.
    bool savePng(const std::string& path) const;

    bool operator==(const Screenshot&) const = default;

private:
    Screenshot(int width, int height);

    int width_;
    int height_;
    std::vector<_sColor8> pixels_; ///< bottom row first
};

/// For `EXPECT_TRUE(test::sameColor(shot.at(x, y), _sColor8::red))`. Alpha is not compared.
testing::AssertionResult sameColor(_sColor8 actual, _sColor8 expected, int tolerance = 2);

} // namespace test
