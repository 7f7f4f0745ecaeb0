#pragma once

#include "tests/support/running_engine.h"
#include "tests/support/screenshot.h"

#include <gtest/gtest.h>

namespace test {

/// The engine with a window of the given size, a current OpenGL context and its own shaders.
class Graphics : public RunningEngine {
public:
    static constexpr int kDefaultSize = 64;

    explicit Graphics(int width = kDefaultSize, int height = kDefaultSize);

    /// Draws what the views have queued and returns the picture.
    Screenshot draw();
};

/// A fixture for tests that draw. An OpenGL error left behind fails the test.
///
///     class MyTest : public test::GraphicsTest {
///         MyTest() : GraphicsTest(320, 180) {}
///     };
class GraphicsTest : public testing::Test {
protected:
    explicit GraphicsTest(int width = Graphics::kDefaultSize, int height = Graphics::kDefaultSize)
        : graphics(width, height) {}

    void SetUp() override;
    void TearDown() override;

    Graphics graphics;
};

} // namespace test
