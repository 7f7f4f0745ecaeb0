/*
 * Brings up a scene database from data that arrives in pieces, then deals the image data behind it
 * out to the images in list order. The header callback works out how much to read, the normal
 * callback starts a `LoadObj` and polls it until there is a database, and the stream callback
 * feeds later pieces to `readSeparateImage`. One `SeparateStream` carries the request, the
 * database and the progress between calls, and its `state` tells the cancel callback what there is
 * to undo.
 */
#include "engine/database/separate_stream.h"

#include "engine/database/texture.h"
#include "engine/database/texture_image.h"
#include "engine/records/record_array.h"

#include <algorithm>
#include <cstring>

namespace _sSerial {
namespace {

using State = SeparateStream::State;

// What a callback answers in place of a byte count.
constexpr int32_t kCallAgain = 0;
// Means both the end and a failure. After the normal callback, `state` tells them apart:
// `DatabaseUp` on success, unchanged on failure.
constexpr int32_t kNoMore = -1;

constexpr int32_t kObjectHeaderSize = 16;
constexpr size_t kOffsetOfObjectSize = 8;
constexpr std::string_view kSwappedMagic = "XTLP";

// Destroys the request, so the cancel callback first makes sure that no read is running.
int32_t giveUp(SeparateStream& stream) {
    stream.request.reset();
    stream.state = State::Cancelled;
    return kNoMore;
}

} // namespace

uint32_t _sSceneDatabase::getSeparateImageOffset() const {
    const _sTextureImage* first =
        findRecord(textureImage, [](auto& image) { return image.getSeparateImageOffset() != 0; });
    return first ? first->getSeparateImageOffset() : 0;
}

uint32_t _sSceneDatabase::getSeparateImageSize() const {
    uint32_t size = 0;
    forEachRecord(textureImage, [&](auto& image) { size += image.getSeparateImageSize(); });
    return size;
}

bool _sSceneDatabase::isSeparateImageLoadFinish() const {
    return !findRecord(textureImage,
                       [](auto& image) { return !image.isSeparateImageLoadFinish(); });
}

int32_t _sSceneDatabase::readSeparateImage(const void* data, uint32_t length) {
    uint64_t consumed = 0;
    for (const peltrano::Ref<_sTextureImage>& image : textureImage) {
        // Skipping finished images lets each call resume at the image where the last piece ended.
        if (!image || image->isSeparateImageLoadFinish()) {
            continue;
        }
        const int32_t count = image->readSeparateImage(static_cast<const uint8_t*>(data) + consumed,
                                                       length - uint32_t(consumed));
        if (count == _sTextureImage::kReadError) {
            return count;
        }
        consumed += uint32_t(count);
        if (!image->isSeparateImageLoadFinish()) {
            return int32_t(consumed);
        }
        // The gap may reach past this piece, and the answer then exceeds `length`: with 1000 bytes
        // given, 900 used and a gap of 200, it is 1100. The 64-bit sum keeps the comparison from
        // wrapping.
        consumed += image->getSeprateImageNextOffset();
        if (consumed >= length) {
            break;
        }
    }
    // Textures whose image has just finished take its OpenGL texture now; those still streaming
    // are left for a later call.
    forEachRecord(texture, [](_sTexture& record) { record.initialize(); });
    return consumed <= INT32_MAX ? int32_t(consumed) : _sTextureImage::kReadError;
}

int32_t _sSceneDatabase::readSeparateImageHeaderCallback(void* context, void* data, int32_t size) {
    if (size < kObjectHeaderSize) {
        return kNoMore;
    }
    const std::string_view header(static_cast<const char*>(data), kObjectHeaderSize);
    uint32_t length = 0;
    std::memcpy(&length, header.data() + kOffsetOfObjectSize, sizeof length);
    if (header.starts_with(kSwappedMagic)) {
        // The length is then in the other byte order: 0x00010000 becomes 0x100, and the answer is
        // 16 + 256 = 272.
        length = __builtin_bswap32(length);
    }
    static_cast<SeparateStream*>(context)->state = State::HeaderRead;
    return int32_t(kObjectHeaderSize + length);
}

int32_t _sSceneDatabase::readSeparateImageNormalCallback(void* context, void* data, int32_t size) {
    SeparateStream& stream = *static_cast<SeparateStream*>(context);
    if (!stream.request) {
        stream.request = std::make_unique<LoadObj>(data, uint32_t(std::max(size, 0)), 0, kAnySlot);
        // Only the first call uses `data` and `size`; later ones just poll. If `create` answers
        // false there is nothing to wait for, and the result is collected at once.
        if (stream.request->create()) {
            return kCallAgain;
        }
    } else if (!stream.request->isFinished()) {
        return kCallAgain;
    }
    stream.database = stream.request->initialize(false);
    stream.request.reset();
    if (!stream.database) {
        return kNoMore;
    }
    stream.state = State::DatabaseUp;
    const uint32_t imageBytes = stream.database->getSeparateImageSize();
    return imageBytes != 0 ? int32_t(imageBytes) : kNoMore;
}

int32_t _sSceneDatabase::readSeparateImageStreamCallback(void* context, void* data, int32_t size) {
    SeparateStream& stream = *static_cast<SeparateStream*>(context);
    if (!stream.database) {
        return kNoMore;
    }
    if (stream.database->isSeparateImage()) {
        const int32_t consumed =
            stream.database->readSeparateImage(data, uint32_t(std::max(size, 0)));
        if (!stream.database->isSeparateImageLoadFinish()) {
            return consumed;
        }
    }
    stream.state = State::Complete;
    return kNoMore;
}

int32_t _sSceneDatabase::readSeparateImageCancelCallback(void* context, void* /*data*/,
                                                         int32_t /*size*/) {
    SeparateStream& stream = *static_cast<SeparateStream*>(context);
    switch (stream.state) {
    case State::Idle:
        return 0;
    case State::HeaderRead:
        // A read cannot be withdrawn while it runs.
        return stream.request && !stream.request->isFinished() ? kCallAgain : giveUp(stream);
    case State::DatabaseUp:
    case State::Complete:
        // Clearing the pointer keeps a second cancel from destroying the database again, and makes
        // the stream callback answer `kNoMore`.
        if (_sSceneDatabase* database = std::exchange(stream.database, nullptr)) {
            database->destroy();
        }
        return 0;
    default:
        return giveUp(stream);
    }
}

} // namespace _sSerial
