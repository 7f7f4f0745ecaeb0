/*
 * Pins the byte layout of primitive values and of LZW streams, and checks that reading past the
 * end and damaged streams are reported as failures. Small inputs are compared with literal bytes,
 * while larger ones come from a seeded generator and are packed and unpacked again.
 */
#include "foundation/stream/lzw.h"
#include "foundation/stream/primitive_operator.h"
#include "tests/support/diagnosis_log.h"

#include <random>

#include <gtest/gtest.h>

namespace peltrano {
namespace {

using Bytes = std::vector<uint8_t>;

// The fixed seed gives the same bytes on each run. An alphabet of 1 yields one long run of zeros,
// 256 allows every byte value, and 0 would divide by zero.
Bytes noise(size_t size, uint32_t alphabet) {
    std::mt19937 random(1);
    Bytes bytes(size);
    for (uint8_t& byte : bytes) {
        byte = static_cast<uint8_t>(random() % alphabet);
    }
    return bytes;
}

TEST(PrimitiveOperator, OrdersEachValueOnItsOwn) {
    PrimitiveOperator out(ByteOrder::Big);
    // The "a" is stored as length 2, counting its terminator, and the empty string as a bare
    // length 0. Raw data gets a length of four bytes instead of two.
    out << int16_t{-2} << 1.0f << true << String("a") << String();
    out.writeRawData("\1\2", 2);
    EXPECT_EQ(out.written(),
              (Bytes{0xFF, 0xFE, 0x3F, 0x80, 0, 0, 1, 0, 2, 'a', 0, 0, 0, 0, 0, 0, 2, 1, 2}));
}

TEST(PrimitiveOperator, TakesBothSpellingsOfTheEmptyStringAndStaysFailedAtTheEnd) {
    const Bytes bytes = {0, 0, 1, 0, 0, 7};
    PrimitiveOperator in(bytes, ByteOrder::Little);
    String bare = "old", terminated = "old";
    EXPECT_TRUE((in >> bare >> terminated).ok());
    EXPECT_TRUE(bare.empty() && terminated.empty());
    // One byte is left, too few for this value, so the result is 0 and the operator fails. The
    // next read gives 0 too, not the remaining 7.
    EXPECT_EQ(in.read<uint16_t>(), 0);
    EXPECT_EQ(in.read<uint8_t>(), 0);
    EXPECT_FALSE(in.ok());
}

// Codes are packed from the lowest bit up. Four codes of 9 bits make 36 bits, hence five bytes
// after the first four; 257 sets bits 9 and 17 of them.
TEST(Lzw, TheFormatIsPinned) {
    // The 9-bit codes 'a', 257 ("aa", used as it is defined), 'b' and the end.
    const Bytes stream = {'Q', 'S', 2, 0, 0x61, 0x02, 0x8A, 0x01, 0x08};
    const Bytes text = {'a', 'a', 'a', 'b'};
    EXPECT_EQ(compressLZW(text), stream);
    EXPECT_EQ(decompressLZW(stream), text);
}

TEST(Lzw, RoundTripsAcrossWidthChangesRestartsAndLongRuns) {
    for (const Bytes& bytes :
         {Bytes(), Bytes{0}, noise(2'000'000, 1), noise(300'000, 3), noise(50'000, 256)}) {
        const Bytes stream = compressLZW(bytes);
        EXPECT_TRUE(decompressLZW(stream, bytes.size()) == bytes) << bytes.size();
        EXPECT_LE(bytes.size(), stream.size() * kMaxExpansionLZW);
    }
    // Three equally likely values need about 1.58 bits each, or some 59,400 bytes in all, so the
    // limit leaves room for the coding.
    EXPECT_LT(compressLZW(noise(300'000, 3)).size(), 80'000u);
}

TEST(Lzw, DamagedStreamsAreRefused) {
    const test::DiagnosisLog quiet;
    const Bytes stream = compressLZW(noise(2000, 4));
    for (size_t size = 0; size < stream.size(); ++size) {
        EXPECT_FALSE(decompressLZW(std::span(stream).first(size))) << size;
    }
    EXPECT_FALSE(decompressLZW(stream, 1999));
    EXPECT_FALSE(decompressLZW(Bytes{'Q', 'S', 1, 0, 0x00, 0x01})) << "another method";
    // The first code is 257, which can only be defined once another code has come before it.
    EXPECT_FALSE(decompressLZW(Bytes{'Q', 'S', 2, 0, 0x01, 0x01, 0x02})) << "undefined code";
}

} // namespace
} // namespace peltrano
