#pragma once

#include "content/kit/scene_builder.h"
#include "engine/runtime/opengl.h"
#include "tests/support/gl_context.h"

#include <gtest/gtest.h>

namespace test {

using ByteVector = std::vector<uint8_t>;

/// A bare OpenGL context. Each test must leave no database, name, texture or buffer behind.
class DatabaseTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    GlContext context_;
};

_sSerial::_sSceneDatabase* loadScene(const ByteVector& bytes, uint32_t bank = 0, uint32_t slot = 0);

/// One model of one quad, with an 8 x 8 texture in which every pixel differs.
kit::SceneBuilder crateScene(const std::string& name = "crate");

/// A header of 32-bit pixels, or with a `code` one of that coded format.
dds::Header ddsHeader(int width, int height, uint32_t levels, uint32_t code = 0);
/// The header followed by `size` bytes that depend on their position.
ByteVector withNoise(const dds::Header& header, size_t size);

/// A level as red, green, blue and alpha bytes; empty when it was never defined.
ByteVector readTexels(uint32_t target, uint32_t texture, uint32_t face = 0, int level = 0);
ByteVector readBuffer(uint32_t buffer);

} // namespace test
