#pragma once

#include "engine/database/dds_texture.h"
#include "engine/database/file.h"
#include "engine/records/resource.h"

namespace _sSerial {

/// The DDS bytes of one image, and the one OpenGL texture that is made from them and that any
/// number of texture records borrow.
///
/// A whole image has its bytes in `file`. A separate image (`separateImageSize` not 0) gets them in
/// pieces from a second stream. All that touches OpenGL belongs to the main thread.
class _sTextureImage : public _sResource {
    PELTRANO_CLASS(_sTextureImage, _sResource);

public:
    /// What `readSeparateImage` answers when it gives up.
    static constexpr int32_t kReadError = -1;

    _sFile file;
    /// The number of levels that sampling may use; 0 sets no limit.
    uint8_t maxMipmapLevel = 0;
    /// Databases of one bank share the images whose file names are equal.
    peltrano::String fileName;
    /// Bytes in the separate stream, the header included.
    uint32_t separateImageSize = 0;
    uint32_t separateImageOffset = 0;

    uint32_t textureId = 0; ///< The OpenGL name; 0 while there is no texture.
    uint32_t textureTarget = 0;

    void preDestroy() override { terminate(true); }

    /// Makes the texture from `file`, once. False when there are no bytes or they end too early.
    bool initialize();
    /// Deletes the texture, and with `freeFile` the bytes too.
    void terminate(bool freeFile);
    /// Frees the bytes; the texture stays.
    void deleteTextureFile() { file.destroy(); }
    /// Replaces the texture by one made from DDS data. False, leaving none, when they end too
    /// early; an unsupported format gives an empty texture and counts as success.
    bool createFromMemory(const void* data, uint32_t size);
    /// Replaces the texture by an empty one for the 128-byte header of a separate image.
    bool createEmptyImage(const void* header);
    bool isCubemap() const { return cubemap; }

    void setFileName(const char* text) { fileName.set(text); }
    /// Null when the name is empty.
    const char* getFileName() const { return fileName.empty() ? nullptr : fileName.c_str(); }
    void setFile(const _sFile& blob) { file = blob; }
    _sFile& getFile() { return file; }
    void setFileSize(uint32_t size) { file.setFileSize(size); }
    uint32_t getFileSize() const { return file.getFileSize(); }
    uint8_t* getTexFile() const { return file.getBuffer(); }
    bool readFile(const char* path) { return file.readFile(path); }
    bool readFileFromMemory(const void* data, uint32_t size) {
        return file.readFileFromMemory(data, size);
    }
    void setMaxMipmapLevel(uint8_t level) { maxMipmapLevel = level; }
    uint8_t getMaxMipmapLevel() const { return maxMipmapLevel; }

    bool isSeparateImage() const { return separateImageSize != 0; }
    void setSeparateImageSize(uint32_t size) { separateImageSize = size; }
    uint32_t getSeparateImageSize() const { return separateImageSize; }
    void setSeparateImageOffset(uint32_t offset) { separateImageOffset = offset; }
    uint32_t getSeparateImageOffset() const { return separateImageOffset; }
    /// The bytes of this image's range of the stream that are not consumed yet.
    uint32_t getSeprateImageNextOffset() const { return separateImageSize - streamedSize; }
    bool isSeparateImageLoadFinish() const;

    /// Consumes the next piece of the stream and answers the bytes taken, or `kReadError`. Only a
    /// whole header and whole pixels or blocks are taken: offer the rest again with more after it.
    int32_t readSeparateImage(const void* data, uint32_t length);
    /// The same after the header, and within the current level.
    int32_t readSeparateSubImage(const void* data, int32_t length);
    /// The size of the current level in pixels and bytes; true when that level is uploaded.
    bool calcSeparateImageLODSize(uint32_t* width, uint32_t* height, uint32_t* size) const;
    /// Copies bytes to the current place in the current level and answers how many.
    uint32_t copySeparateSubImage(const void* data, uint32_t length);

    // The renderer sends a sampler value only when it changes. Each of these records the value as
    // the one on the OpenGL texture and answers whether it differs from the one before.
    bool isResetMagFilter(uint32_t filter) { return record(applied.lastMagFilter, filter); }
    bool isResetMinMipFilter(uint32_t min, uint32_t mip) {
        const bool minChanged = record(applied.lastMinFilter, min);
        return record(applied.lastMipFilter, mip) || minChanged;
    }
    bool isResetWrapU(uint32_t wrap) { return record(applied.lastWrapU, wrap); }
    bool isResetWrapV(uint32_t wrap) { return record(applied.lastWrapV, wrap); }
    bool isResetAnisoNumber(uint32_t number) { return record(applied.lastAnisoNumber, number); }
    bool isResetLODBias(float bias) { return record(applied.lastLODBias, bias); }

private:
    struct AppliedSampler {
        static constexpr uint32_t kNone = UINT32_MAX;

        uint32_t lastMagFilter = kNone;
        uint32_t lastMinFilter = kNone;
        uint32_t lastMipFilter = kNone;
        uint32_t lastWrapU = kNone;
        uint32_t lastWrapV = kNone;
        uint32_t lastAnisoNumber = kNone;
        float lastLODBias = -1.0f;
    };

    template <class T>
    static bool record(T& last, T value) {
        return std::exchange(last, value) != value;
    }

    void deleteTexture();
    dds::Extent currentLevel() const;
    /// The bytes of one block of compressed data, or else of one pixel.
    uint32_t cellSize() const;
    void advanceStream(uint32_t count, uint32_t levelSize);

    bool initialized = false;
    bool cubemap = false;
    AppliedSampler applied;

    dds::StreamLayout layout;
    uint32_t streamedSize = 0; ///< The header included.
    uint32_t levelOffset = 0;
    uint32_t streamLevel = 0;
    uint32_t streamFace = 0;
};

} // namespace _sSerial
