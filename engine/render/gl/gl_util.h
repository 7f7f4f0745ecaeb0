#pragma once

#include <cstddef>
#include <cstdint>

namespace zn {

/// Builds OpenGL programs, shader objects and textures from memory or from files. Main thread
/// only, with the context current; problems are reported on the engine console.
class glh_util {
public:
    /// Prints `text` in pieces, one line each. Only an empty last piece is left out.
    void putConsoleSeparate(const char* text, char separator) const;

    /// Loads ARB program text into `*program`, or into a new program if that names none. On failure
    /// `*program` and the code behind it stay as they were.
    bool generateShader_LowLevel(uint32_t target, int32_t length, const char* text,
                                 uint32_t* program) const;
    bool createVertexShader_LowLevel(int32_t length, const char* text, uint32_t* program) const;
    bool createPixelShader_LowLevel(int32_t length, const char* text, uint32_t* program) const;
    bool generateShaderFromFile_LowLevel(uint32_t target, const char* path,
                                         uint32_t* program) const;
    bool createVertexShaderFromFile_LowLevel(const char* path, uint32_t* program) const;
    bool createPixelShaderFromFile_LowLevel(const char* path, uint32_t* program) const;

    /// Compiles GLSL text into `*object`, or into a new shader object if that names none of this
    /// type. On failure `*object` stays as it was.
    bool generateShader_HighLevel(uint32_t type, int32_t length, const char* text,
                                  uint32_t* object) const;
    bool createVertexShader_HighLevel(int32_t length, const char* text, uint32_t* object) const;
    bool createPixelShader_HighLevel(int32_t length, const char* text, uint32_t* object) const;
    bool generateShaderFromFile_HighLevel(uint32_t type, const char* path, uint32_t* object) const;
    bool createVertexShaderFromFile_HighLevel(const char* path, uint32_t* object) const;
    bool createPixelShaderFromFile_HighLevel(const char* path, uint32_t* object) const;
    bool linkShader_HighLevel(uint32_t program) const;

    /// Creates and binds a texture from `size` bytes: a DDS image, or else `width` x `height`
    /// pixels of alpha, red, green, blue. A refused image leaves a texture without levels.
    void createTextureFromMem(const void* data, size_t size, int32_t width, int32_t height,
                              uint32_t& target, uint32_t& texture) const;
    /// The same from a file, in which raw pixels follow a 50-byte header. A file that cannot be
    /// read makes no texture.
    void createTextureFromFile(const char* path, int32_t width, int32_t height, uint32_t& target,
                               uint32_t& texture) const;
    /// Creates and binds a texture with the levels of a DDS header and no contents, and reports how
    /// to upload them. `blockBytes` is the size of 4 x 4 pixels.
    void createEmptyTextureFromMem(const void* dds, size_t size, uint32_t& target,
                                   uint32_t& texture, uint32_t& blockBytes, uint32_t& levelCount,
                                   uint32_t& width, uint32_t& height, bool& compressed,
                                   uint32_t& format, int32_t& type) const;
};

} // namespace zn

/// The one utility object; never null.
zn::glh_util* sGetGLU();
