/*
 * Streams texture data that is stored apart from its scene, and compares the result with an
 * ordinary upload of the same bytes. The first tests feed one image directly, in pieces of many
 * sizes or with a header it must refuse. The callback tests drive a `SeparateStream` in its
 * required order: header, scene objects, image data, cancel. The object step runs on the thread
 * pool and is called again for its result.
 */
#include "engine/database/separate_stream.h"
#include "engine/runtime/system.h"
#include "foundation/thread/thread_pool.h"
#include "tests/engine/database/database_fixture.h"

namespace {

using namespace _sSerial;
using namespace test;
using dds::fourCC;
using State = SeparateStream::State;

using SeparateImage = DatabaseTest;

// The size is the whole range the image takes from the stream, header included, and must be set
// before the first read.
peltrano::Ref<_sTextureImage> separateImage(size_t size) {
    auto image = peltrano::create<_sTextureImage>();
    image->setSeparateImageSize(uint32_t(size));
    return image;
}

/// Offers `step` more bytes at a time, together with those that were not taken.
size_t feed(_sTextureImage& image, const ByteVector& data, size_t step) {
    // `end` is how much has been offered and `consumed` how much was taken; the bytes between them
    // are offered again. The loop ends even if the image takes nothing, because `end` moves on.
    // Use it only with data the image accepts, since a result of -1 would be added like a count.
    size_t consumed = 0;
    for (size_t end = 0; end < data.size() && !image.isSeparateImageLoadFinish();) {
        end = std::min(end + step, data.size());
        // An exact copy, so that a memory checker can notice a read past the piece.
        const ByteVector piece(data.data() + consumed, data.data() + end);
        consumed += size_t(image.readSeparateImage(piece.data(), uint32_t(piece.size())));
    }
    return consumed;
}

void expectSameTexels(const _sTextureImage& streamed, const ByteVector& data) {
    const auto whole = peltrano::create<_sTextureImage>();
    ASSERT_TRUE(whole->createFromMemory(data.data(), uint32_t(data.size())));
    for (uint32_t face = 0; face < (whole->isCubemap() ? 6 : 1); ++face) {
        // Five levels is the most used here, by the 16 x 16 image. Images with fewer are compared
        // at the absent levels as well.
        for (int level = 0; level < 5; ++level) {
            EXPECT_EQ(readTexels(streamed.textureTarget, streamed.textureId, face, level),
                      readTexels(whole->textureTarget, whole->textureId, face, level));
        }
    }
}

TEST_F(SeparateImage, PiecesOfAnySizeGiveTheWholeUpload) {
    dds::Header cube = ddsHeader(8, 8, 4, fourCC("DXT5"));
    cube.caps2 = dds::kCaps2Cubemap;
    // Payload sizes are written out level by level. The 10 x 6 image needs 3 x 2 blocks because
    // partial blocks count as whole ones, and the small levels still take one block each.
    const ByteVector images[] = {
        withNoise(ddsHeader(8, 4, 4), (32 + 8 + 2 + 1) * 4),
        withNoise(ddsHeader(16, 16, 5, fourCC("DXT1")), (16 + 4 + 1 + 1 + 1) * 8),
        withNoise(ddsHeader(10, 6, 1, fourCC("DXT3")), 6 * 16),
        withNoise(cube, 6 * (4 + 1 + 1 + 1) * 16),
    };
    for (const ByteVector& data : images) {
        // The steps cut the header apart, end exactly behind it at 128, split rows and blocks, and
        // offer everything at once.
        for (const size_t step : {1, 7, 24, 100, 128, 5000}) {
            SCOPED_TRACE(testing::Message() << "image " << &data - images << ", step " << step);
            const auto image = separateImage(data.size());
            EXPECT_EQ(feed(*image, data, step), data.size());
            EXPECT_TRUE(image->isSeparateImageLoadFinish());
            expectSameTexels(*image, data);
            EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        }
    }
}

TEST_F(SeparateImage, NeverConsumesPastItsRange) {
    const ByteVector data = withNoise(ddsHeader(8, 8, 1), 256);
    // The image needs 256 bytes of texels but its range ends after 50. It must stop there and
    // count as finished, leaving the rest of the stream alone.
    const auto image = separateImage(dds::kHeaderSize + 50);
    EXPECT_EQ(feed(*image, data, data.size()), dds::kHeaderSize + 50);
    EXPECT_TRUE(image->isSeparateImageLoadFinish());
    EXPECT_EQ(image->getSeprateImageNextOffset(), 0u);
    // A range of 100 bytes cannot even hold the header.
    EXPECT_EQ(separateImage(100)->readSeparateImage(data.data(), uint32_t(data.size())), -1);
}

TEST_F(SeparateImage, RefusedHeaderIsAnError) {
    dds::Header noBits = ddsHeader(4, 4, 1);
    noBits.bitCount = 0;
    for (const ByteVector& data :
         {ByteVector(300, 'x'), withNoise(noBits, 64), withNoise(ddsHeader(4, 4, UINT32_MAX), 64),
          withNoise(ddsHeader(4, 4, 1, fourCC("DXT4")), 64)}) {
        const auto image = separateImage(data.size());
        EXPECT_EQ(image->readSeparateImage(data.data(), uint32_t(data.size())), -1);
        // The header must be refused before a GL texture is made.
        EXPECT_EQ(image->textureId, 0u);
    }
}

class SeparateCallbacks : public DatabaseTest {
protected:
    ~SeparateCallbacks() override { _sSystem::pThreadPool = nullptr; }

    // Runs the header and object steps. The first object call starts the read and returns 0 while
    // it is under way; any other value is already the outcome. After the pool is idle, the second
    // call collects the result: the number of image bytes to stream, or -1.
    int32_t readObjects(ByteVector& bytes) {
        const auto size = int32_t(bytes.size());
        _sSceneDatabase::readSeparateImageHeaderCallback(&stream, bytes.data(), size);
        const int32_t first =
            _sSceneDatabase::readSeparateImageNormalCallback(&stream, bytes.data(), size);
        pool.waitIdle();
        return first != 0
                   ? first
                   : _sSceneDatabase::readSeparateImageNormalCallback(&stream, bytes.data(), size);
    }
    int32_t cancel() {
        return _sSceneDatabase::readSeparateImageCancelCallback(&stream, nullptr, 0);
    }

    tovel::ThreadPool pool{1};
    // Declared after the pool and so destroyed before it.
    SeparateStream stream;
};

TEST_F(SeparateCallbacks, ReadASceneAndThenItsImages) {
    _sSystem::pThreadPool = &pool;
    const ByteVector first = withNoise(ddsHeader(4, 4, 1), 64 + 20); // with an unused tail
    const ByteVector second = withNoise(ddsHeader(8, 8, 1, fourCC("DXT1")), 32);
    kit::SceneBuilder scene = crateScene();
    ByteVector images;
    for (const ByteVector* data : {&first, &second}) {
        _sTextureImage* image = scene.addDdsTexture("separate", *data)->textureImage;
        // Removes the embedded file before the scene is serialized, so that the texels can come
        // only from the stream.
        image->deleteTextureFile();
        image->setSeparateImageSize(uint32_t(data->size()));
        // Offsets count from the start of the whole file, with 1000 as the place of the first
        // image. The unused tail lies within the first image's range, so it has to be skipped for
        // the second to start correctly.
        image->setSeparateImageOffset(uint32_t(1000 + images.size()));
        images.insert(images.end(), data->begin(), data->end());
    }
    ByteVector objects = scene.bytes();

    // The first 16 bytes are enough to learn the size of the object part.
    EXPECT_EQ(_sSceneDatabase::readSeparateImageHeaderCallback(&stream, objects.data(), 16),
              int32_t(objects.size()));
    ASSERT_EQ(readObjects(objects), int32_t(images.size()));
    EXPECT_EQ(stream.state, State::DatabaseUp);
    _sSceneDatabase& loaded = *stream.database;
    EXPECT_EQ(loaded.getSeparateImageOffset(), 1000u);

    // Holds back the last 16 bytes, which belong to the second image.
    const int32_t split = int32_t(images.size()) - 16;
    EXPECT_EQ(_sSceneDatabase::readSeparateImageStreamCallback(&stream, images.data(), split),
              split);
    // The first image is complete by now, but textures get their GL names only when all images are
    // in.
    EXPECT_EQ(loaded.getTexture(1)->glTextureId, 0u);
    // Here -1 means that nothing more is wanted, as the state `Complete` shows.
    EXPECT_EQ(_sSceneDatabase::readSeparateImageStreamCallback(&stream, &images[split], 16), -1);
    EXPECT_EQ(stream.state, State::Complete);
    // Texture 0 is the crate's own and is not streamed.
    for (const int i : {1, 2}) {
        EXPECT_EQ(loaded.getTexture(i)->glTextureId, loaded.getTextureImage(i)->textureId);
        expectSameTexels(*loaded.getTextureImage(i), i == 1 ? first : second);
    }
    EXPECT_EQ(cancel(), 0);
    EXPECT_EQ(stream.database, nullptr);
}

TEST_F(SeparateCallbacks, FailedReadEndsTheStream) {
    ByteVector objects = crateScene().bytes();
    EXPECT_EQ(readObjects(objects), -1) << "without a thread pool";
    _sSystem::pThreadPool = &pool;
    // Cut in half, the objects fail on the pool, so the error comes from the second call.
    objects.resize(objects.size() / 2);
    EXPECT_EQ(readObjects(objects), -1);
    EXPECT_EQ(cancel(), -1);
    EXPECT_EQ(stream.state, State::Cancelled);
}

TEST_F(SeparateCallbacks, HeaderOfTheOtherByteOrderIsSwapped) {
    // Bytes 8 to 11 hold 1000 in big-endian order (0x03E8). The callback adds the 16 bytes of the
    // header itself, which makes 1016.
    ByteVector header = {'X', 'T', 'L', 'P', 0, 0, 0, 0, 0, 0, 0x03, 0xE8, 0, 0, 0, 0};
    EXPECT_EQ(_sSceneDatabase::readSeparateImageHeaderCallback(&stream, header.data(), 16), 1016);
    EXPECT_EQ(stream.state, State::HeaderRead);
}

} // namespace
