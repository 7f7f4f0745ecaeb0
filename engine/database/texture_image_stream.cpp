// The filling of a separate image's texture from the pieces of its stream.

#include "engine/database/texture_image.h"
#include "engine/runtime/debug.h"
#include "engine/runtime/opengl.h"

#include <algorithm>

namespace _sSerial {
namespace {

constexpr uint32_t kTextureUnitCount = 16;

// Without multitexturing this does nothing, and the calls that follow act on the only unit.
void selectTextureUnit(uint32_t unit) {
    if (dds::glSupport.multiTexture) {
        glActiveTextureARB(GL_TEXTURE0 + unit);
    }
}

void bindOnFirstUnit(GLenum target, GLuint texture) {
    selectTextureUnit(0);
    if (texture != 0) {
        glEnable(target);
        glBindTexture(target, texture);
    } else {
        glDisable(target);
    }
}

// Leaves the last unit active, so code that binds afterwards has to select its unit first, as
// `bindOnFirstUnit` does.
void disableAllUnits() {
    for (uint32_t unit = 0; unit < kTextureUnitCount; ++unit) {
        selectTextureUnit(unit);
        glDisable(GL_TEXTURE_2D);
    }
}

/// A rectangle of a level, in cells: blocks of compressed data, or else pixels.
struct Patch {
    uint32_t x;
    uint32_t y;
    uint32_t columns;
    uint32_t rows;
};

/// The largest rectangle that starts at cell `first` and takes no more than `available` cells.
Patch nextPatch(uint32_t first, uint32_t available, uint32_t cellsPerRow) {
    const uint32_t x = first % cellsPerRow;
    const uint32_t y = first / cellsPerRow;
    if (x == 0 && available >= cellsPerRow) {
        return {x, y, cellsPerRow, available / cellsPerRow};
    }
    return {x, y, std::min(available, cellsPerRow - x), 1};
}

void uploadPatch(GLenum target, uint32_t level, dds::Extent extent, const dds::StreamLayout& layout,
                 const Patch& patch, const uint8_t* data) {
    if (!layout.compressed) {
        glTexSubImage2D(target, GLint(level), GLint(patch.x), GLint(patch.y),
                        GLsizei(patch.columns), GLsizei(patch.rows), layout.glFormat,
                        GLenum(layout.glType), data);
        return;
    }
    // The last block of a row or column may reach over the edge of the level.
    const uint32_t x = patch.x * dds::kBlockSide;
    const uint32_t y = patch.y * dds::kBlockSide;
    // In a level 10 pixels wide with blocks of 4, the third block starts at x = 8 and is given a
    // width of min(4, 2) = 2. The byte count passed below still covers whole blocks.
    const uint32_t width = std::min(patch.columns * dds::kBlockSide, extent.width - x);
    const uint32_t height = std::min(patch.rows * dds::kBlockSide, extent.height - y);
    glCompressedTexSubImage2DARB(target, GLint(level), GLint(x), GLint(y), GLsizei(width),
                                 GLsizei(height), layout.glFormat,
                                 GLsizei(patch.columns * patch.rows * layout.blockSize), data);
}

} // namespace

// A flat texture ends when its level counter reaches the level count. A cube map's counter returns
// to 0 there, so the face counter ends it instead. Using up the byte range ends both, even in the
// middle of a level.
bool _sTextureImage::isSeparateImageLoadFinish() const {
    return streamedSize == separateImageSize || streamFace >= dds::kCubeFaceCount ||
           streamLevel >= layout.levelCount;
}

int32_t _sTextureImage::readSeparateImage(const void* data, uint32_t length) {
    // The answer is signed and negative values mean failure, so no more than INT32_MAX bytes are
    // taken at once.
    length = std::min<uint32_t>(length, INT32_MAX);
    uint32_t consumed = 0;
    if (streamedSize == 0) {
        // Nothing is kept of a partial header; the caller has to offer it again from its first
        // byte.
        if (length < dds::kHeaderSize) {
            return 0;
        }
        if (separateImageSize < dds::kHeaderSize || !createEmptyImage(data)) {
            _sDebug::putConsole(
                "_sTextureImage::readSeparateImage() can not create empty texture.");
            return kReadError;
        }
        streamedSize = consumed = dds::kHeaderSize;
    }
    // One call stays within one level, so the loop is what carries a piece across levels and
    // faces. It ends at 0: the piece is used up, the image is finished, or less than a whole cell
    // is left.
    while (const int32_t count = readSeparateSubImage(static_cast<const uint8_t*>(data) + consumed,
                                                      int32_t(length - consumed))) {
        consumed += uint32_t(count);
    }
    return int32_t(consumed);
}

int32_t _sTextureImage::readSeparateSubImage(const void* data, int32_t length) {
    if (length <= 0 || isSeparateImageLoadFinish()) {
        return 0;
    }
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t levelSize = 0;
    const bool uploaded = calcSeparateImageLODSize(&width, &height, &levelSize);
    const uint32_t rangeLeft = getSeprateImageNextOffset();
    // The count stops at the end of the level, of the piece and of the image's range, whichever
    // comes first.
    uint32_t count = std::min({levelSize - levelOffset, uint32_t(length), rangeLeft});
    // A range that ends inside a cell is used up without a copy, or it would never finish.
    if (uploaded && rangeLeft >= cellSize()) {
        // The copy rounds down to whole cells, so the count may shrink, even to 0. Where the copy
        // is skipped, the count stands and the bytes are passed over.
        count = copySeparateSubImage(data, count);
    }
    advanceStream(count, levelSize);
    return int32_t(count);
}

bool _sTextureImage::calcSeparateImageLODSize(uint32_t* width, uint32_t* height,
                                              uint32_t* size) const {
    const dds::Extent level = currentLevel();
    *width = level.width;
    *height = level.height;
    *size = uint32_t(level.byteSize(layout.blockSize, layout.compressed));
    // Compressed levels too small to hold a whole block are not uploaded, but their size is still
    // needed to step over their bytes.
    return !layout.compressed || level.holdsWholeBlock();
}

// Reads the stream position without moving it; `advanceStream` has to follow, or the next piece
// would overwrite the same cells.
uint32_t _sTextureImage::copySeparateSubImage(const void* data, uint32_t length) {
    bindOnFirstUnit(textureTarget, textureId);
    dds::Extent level;
    uint32_t levelSize = 0;
    if (!calcSeparateImageLODSize(&level.width, &level.height, &levelSize) || levelSize == 0) {
        return 0;
    }
    // The bytes of a strip one pixel high, divided by those of a cell, give the cells in one row.
    const uint32_t cellsPerRow =
        uint32_t(dds::Extent{level.width, 1}.byteSize(layout.blockSize, layout.compressed)) /
        cellSize();
    const uint32_t firstCell = levelOffset / cellSize();
    const uint32_t cellCount = std::min(length, levelSize - levelOffset) / cellSize();

    // The stream has no padding between rows. At OpenGL's default alignment of 4, a row of 9 bytes
    // would be read as 12 and shift all rows after it.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Takes at most three rounds: the rest of a started row, all whole rows at once, and the start
    // of a last row.
    for (uint32_t done = 0; done < cellCount;) {
        const Patch patch = nextPatch(firstCell + done, cellCount - done, cellsPerRow);
        uploadPatch(dds::faceTarget(textureTarget, streamFace), streamLevel, level, layout, patch,
                    static_cast<const uint8_t*>(data) + done * cellSize());
        done += patch.columns * patch.rows;
    }
    const uint32_t copied = cellCount * cellSize();
    if (copied == length) {
        disableAllUnits();
    }
    return copied;
}

dds::Extent _sTextureImage::currentLevel() const {
    return dds::Extent{layout.width, layout.height}.atLevel(streamLevel);
}

// For uncompressed data `blockSize` covers a block's worth of pixels: 64 bytes over 16 pixels make
// a cell of 4 bytes.
uint32_t _sTextureImage::cellSize() const {
    return layout.compressed ? layout.blockSize : layout.blockSize / dds::kBlockPixels;
}

void _sTextureImage::advanceStream(uint32_t count, uint32_t levelSize) {
    streamedSize += count;
    levelOffset += count;
    if (count == 0 || levelOffset < levelSize) {
        return;
    }
    levelOffset = 0;
    // A cube map's stream holds all levels of one face before the next face begins.
    if (++streamLevel == layout.levelCount && cubemap) {
        streamLevel = 0;
        ++streamFace;
    }
}

} // namespace _sSerial
