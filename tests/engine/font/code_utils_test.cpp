/*
 * Holds the Japanese and UTF-8 conversions against iconv as an independent reference, then checks
 * what it cannot judge: return values, limits, terminators and faults. Two tests walk whole code
 * ranges and convert every result back, and one feeds random bytes with a marker behind the
 * output. Sizes differ by function: the legacy conversions count output units including the
 * terminator, while the UTF-8 decoder takes and returns bytes.
 */
#include "engine/font/delvin/code_utils.h"

#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <iconv.h>

namespace {

using delvin::CodeUtils;

// 492 two-byte codes convert to this character, so it has no single way back and the comparison
// with iconv leaves it out.
constexpr uint16_t kMiddleDot = 0x30FB;

/// Empty when the text is not valid in its encoding.
std::u16string viaIconv(const char* encoding, std::string text) {
    // Naming the byte order keeps iconv from writing a byte order mark, which would show up as an
    // extra first character.
    const iconv_t converter = iconv_open("UTF-16LE", encoding);
    std::u16string result(text.size() * 2, 0);
    char* in = text.data();
    char* out = reinterpret_cast<char*>(result.data());
    size_t inLeft = text.size();
    size_t outLeft = result.size() * 2;
    const bool valid = iconv(converter, &in, &inLeft, &out, &outLeft) != size_t(-1);
    iconv_close(converter);
    // outLeft counts unused bytes, so half of it is the number of unused units to cut off.
    result.resize(valid ? result.size() - outLeft / 2 : 0);
    return result;
}

// Takes the conversion as a template argument and gives it 16 bytes, terminator included, so only
// short texts come through whole.
template <auto convert>
std::string bytesBy(const std::string& text) {
    char out[16];
    convert(out, text.c_str(), sizeof out);
    return out;
}

TEST(CodeUtils, EveryTwoByteCodeAgreesWithIconvAndConvertsBack) {
    // The table's own choices, and the codes that converters are known to disagree on.
    const std::map<uint16_t, uint16_t> departures = {
        {0x815F, 0xFF3C}, {0x8160, 0xFF5E}, {0x8161, 0x2225}, {0x817C, 0xFF0D}, {0x8191, 0xFFE0},
        {0x8192, 0xFFE1}, {0x81CA, 0xFFE2}, {0x81AD, 0x0027}, {0x81AE, 0x0022}, {0x81AF, 0x002D},
        {0x815C, 0x2015}, {0x81B0, 0x007E}, {0xFC5A, 0x9B1D}, {0x81D2, 0x2225}};
    int codes = 0;
    int empty = 0;
    int dots = 0;
    // The counter is wider than 16 bits because a uint16_t would wrap from 0xFFFF to 0 and the
    // loop would not end.
    for (uint32_t wide = 0; wide <= 0xFFFF; ++wide) {
        const auto code = uint16_t(wide);
        if (!CodeUtils::isSJIS(code)) {
            continue;
        }
        SCOPED_TRACE(testing::Message() << std::hex << code);
        // Lead byte first, as the code stands in a text.
        const std::string sjis{char(code >> 8), char(code)};
        const uint16_t value = CodeUtils::convertCharSJIStoUCS2(code);
        ++codes;
        empty += value == 0;
        dots += value == kMiddleDot;
        if (departures.contains(code)) {
            EXPECT_EQ(value, departures.at(code));
        } else if (value != 0 && value != kMiddleDot) {
            EXPECT_EQ(std::u16string(1, value), viaIconv("SHIFT_JISX0213", sjis));
            EXPECT_EQ(CodeUtils::convertCharUCS2toSJIS(value), code);
            // iconv must read the EUC form as exactly one character; a code that is invalid there
            // would give a size of 0.
            EXPECT_EQ(
                viaIconv("EUC-JISX0213", bytesBy<CodeUtils::convertStrSJIStoEUC>(sjis)).size(), 1u);
        }
        // The JIS code alone does not name a character, since both planes use the same range. The
        // plane has to be kept and passed back.
        int32_t plane = 0;
        const uint16_t jis = CodeUtils::convertCharSJIStoJIS(code, &plane);
        EXPECT_EQ(CodeUtils::convertCharJIStoSJIS(jis, plane), code);
        const std::string euc = bytesBy<CodeUtils::convertStrSJIStoEUC>(sjis);
        EXPECT_EQ(bytesBy<CodeUtils::convertStrEUCtoSJIS>(euc), sjis);
        // Two units each: the character and its terminator, which is just what the limit of 2
        // allows.
        uint16_t units[2][2];
        CodeUtils::convertStrSJIStoUCS2(units[0], sjis.c_str(), 2);
        CodeUtils::convertStrEUCtoUCS2(units[1], euc.c_str(), 2);
        EXPECT_EQ(units[0][0], value);
        EXPECT_EQ(units[1][0], value);
    }
    // 60 lead bytes with 188 trail bytes each make 11280. The totals also keep the loop honest,
    // because codes that give 0 or the dot skip the comparison with iconv.
    EXPECT_EQ(codes, 11280);
    EXPECT_EQ(empty, 57);
    EXPECT_EQ(dots, 492);
}

TEST(CodeUtils, ConvertsHalfWidthKanaAndExtensions) {
    const auto euc = bytesBy<CodeUtils::convertStrEUCtoSJIS>;
    const auto cp932 = bytesBy<CodeUtils::convertStrCP932toSJIS>;
    // The EUC prefix 0x8E is dropped and the kana stays a single byte.
    EXPECT_EQ(euc("\xA4\xA2\x8E\xB1z"), "\x82\xA0\xB1z");
    // CP932 input has its half-width kana widened, and a voicing mark joins the kana before it: B6
    // DE becomes the one character 83 4B.
    EXPECT_EQ(cp932("\xB1\xB6\xDE\xCA\xDF"), "\x83\x41\x83\x4B\x83\x70");
    EXPECT_EQ(cp932("a\xB1\xDEz"), "a") << "a pair without an entry ends the text";
    EXPECT_EQ(cp932("\x87\x90\xFA\x4A\xED\x7F"), "\x81\xE0\x87\x54\xED\x7F");
    for (const char* extension : {"\xFA\x5C\xED\x41", "\xFB\x9F\xFC\x4B"}) {
        // The extension characters have other codes in the two encodings, so they are compared
        // after decoding instead of byte by byte.
        EXPECT_EQ(viaIconv("SHIFT_JISX0213", cp932(extension)), viaIconv("CP932", extension));
    }
    const std::string x0212 = "\x8F\xB0\xA1\x8F\xC4\xFD";
    EXPECT_EQ(viaIconv("SHIFT_JISX0213", euc(x0212)), viaIconv("EUC-JP", x0212));
    EXPECT_EQ(CodeUtils::convertCharSJIStoUCS2(0xB1), 0xFF71);
    EXPECT_EQ(CodeUtils::convertCharUCS2toSJIS(0xFF71), 0xB1);
    // One direction only: the yen sign goes to the single byte 0x5C.
    EXPECT_EQ(CodeUtils::convertCharUCS2toSJIS(0xA5), 0x5C);
    EXPECT_EQ(CodeUtils::convertCharJIStoSJIS(0x2221, 2), 0);
}

TEST(CodeUtils, CutsAtWholeCharactersAndTerminates) {
    uint16_t units[4];
    EXPECT_EQ(CodeUtils::convertStrSJIStoUCS2(units, "abc", 4), 3);
    // Three units hold "ab" and the terminator, so "abc" is cut. The result is -1, but the
    // shortened text is still written and closed, as its length of 2 shows.
    EXPECT_EQ(CodeUtils::convertStrSJIStoUCS2(units, "abc", 3), -1);
    EXPECT_EQ(CodeUtils::wstrlen(units), 2);
    EXPECT_EQ(CodeUtils::convertStrSJIStoUCS2(units, "a\x82", 4), 1);
    // Each text ends inside a character. The conversion must notice the terminator there instead
    // of reading past it, and it returns the one whole character before.
    for (const char* shifted : {"a\x8E", "a\x8F", "a\x8F\xB0", "a\xA4"}) {
        EXPECT_EQ(CodeUtils::convertStrEUCtoUCS2(units, shifted, 4), 1) << "stops at the end";
    }
    EXPECT_EQ(CodeUtils::convertStrSJIStoUCS2(nullptr, "a", 4), -1);
    char bytes[] = "xxxx";
    // After "a" only the terminator's place is left, so the two-byte character is left out whole
    // rather than split.
    EXPECT_EQ(CodeUtils::convertStrEUCtoSJIS(bytes, "a\xA4\xA2", 2), -1);
    EXPECT_STREQ(bytes, "a");
    EXPECT_EQ(CodeUtils::setMultiByte(nullptr, 0x82A0), -1);
    EXPECT_EQ(CodeUtils::setMultiByte(bytes, 0x82A0), 2);
}

TEST(CodeUtils, Utf8AgreesWithIconvAndStopsAtFaults) {
    const std::string text = "aé銀\U0001F41Bz";
    uint16_t units[8];
    // room is in bytes, so the default of 16 is all 8 units.
    const auto decode = [&](const std::string& source, uint32_t room = 16) {
        const int32_t bytes =
            CodeUtils::decodeStrUTF8toUCS2(units, source.c_str(), int32_t(source.size()), room);
        return std::u16string(units, units + bytes / 2);
    };
    EXPECT_EQ(decode(text), viaIconv("UTF-8", text));
    char bytes[16];
    // Encodes the six units that the previous decode left in the buffer, so this has to come
    // before the next call of decode.
    EXPECT_EQ(std::string(bytes, CodeUtils::encodeStrUCS2toUTF8(bytes, units, 6, 16)), text);
    // Nine bytes hold four units. Three are used, and the surrogate pair would need two more.
    EXPECT_EQ(decode(text, 9), u"aé銀") << "half a pair is not written";
    for (const char* overlong : {"\xC1\x81", "\xF0\x80\x81\x81", "\xFC\x80\x80\x80\x81\x81"}) {
        EXPECT_EQ(decode(overlong), u"A") << "overlong forms are taken";
    }
    // In order: a stray continuation byte, a sequence broken by a letter, one broken by the end, a
    // byte that UTF-8 does not use, and a value above 0x10FFFF.
    for (const char* broken :
         {"a\x80z", "a\xE9\x8Az", "a\xE9\x8A", "a\xFFz", "a\xF4\x90\x80\x80"}) {
        EXPECT_EQ(decode(broken), u"a");
    }
    const uint16_t loneSurrogate[] = {'a', 0xD800, 0};
    EXPECT_EQ(CodeUtils::encodeStrUCS2toUTF8(bytes, loneSurrogate, 3, 16), 2);
    EXPECT_STREQ(bytes, "a");
}

TEST(CodeUtils, EveryCharacterInUtf8AgreesWithIconvAndEncodesBack) {
    std::string text;
    // Starts at 1, as 0 would end the text, and jumps from 0xD7FF to 0xE000 because surrogates are
    // no characters.
    for (char32_t code = 1; code <= 0x10FFFF; code = code == 0xD7FF ? 0xE000 : code + 1) {
        const auto bits = uint32_t(code);
        const int length = bits < 0x80 ? 1 : bits < 0x800 ? 2 : bits < 0x10000 ? 3 : 4;
        // The shift puts the length mark in the low byte: 0xF00 >> 2 is 0x3C0, of which char keeps
        // 0xC0. For 0xE9 the lead byte is 0xC0 | 3 = 0xC3, and the loop below adds 0xA9.
        text += char(length == 1 ? bits : (0xF00 >> length) | bits >> (6 * (length - 1)));
        for (int shift = 6 * (length - 2); shift >= 0; shift -= 6) {
            text += char(0x80 | (bits >> shift & 0x3F));
        }
    }
    // One unit per byte is enough: four bytes give two units at most, and shorter forms give one.
    std::vector<uint16_t> units(text.size());
    const int32_t bytes = CodeUtils::decodeStrUTF8toUCS2(
        units.data(), text.c_str(), int32_t(text.size()), uint32_t(units.size() * 2));
    const std::u16string decoded(units.begin(), units.begin() + bytes / 2);
    ASSERT_EQ(decoded, viaIconv("UTF-8", text));
    std::string encoded(text.size(), '\0');
    EXPECT_EQ(CodeUtils::encodeStrUCS2toUTF8(encoded.data(), units.data(), bytes / 2,
                                             uint32_t(encoded.size())),
              int32_t(text.size()));
    EXPECT_EQ(encoded, text);
}

TEST(CodeUtils, RandomBytesEndWithinEveryLimit) {
    // Default seeded, so each run tries the same bytes and a failure can be repeated.
    std::mt19937 random;
    for (int round = 0; round < 5000; ++round) {
        std::vector<char> text(random() % 9 + 1);
        // Fills all but the last byte with values from 1 to 255. The last stays 0 and is the only
        // terminator.
        std::generate(text.begin(), text.end() - 1, [&] { return char(random() % 255 + 1); });
        const int limit = round % 12 + 1;
        for (const auto convert : {CodeUtils::convertStrSJIStoEUC, CodeUtils::convertStrEUCtoSJIS,
                                   CodeUtils::convertStrCP932toSJIS}) {
            std::string out(limit + 1, '#');
            // Also holds for the -1 of a cut text. The next two lines demand a terminator within
            // the limit and an untouched marker just behind it.
            ASSERT_LT(convert(out.data(), text.data(), limit), limit);
            ASSERT_LT(out.find('\0'), size_t(limit));
            ASSERT_EQ(out.back(), '#');
        }
        for (const auto convert :
             {CodeUtils::convertStrSJIStoUCS2, CodeUtils::convertStrEUCtoUCS2}) {
            std::u16string out(limit + 1, u'#');
            const auto units = reinterpret_cast<uint16_t*>(out.data());
            ASSERT_LT(convert(units, text.data(), limit), limit);
            ASSERT_LT(out.find(u'\0'), size_t(limit));
            ASSERT_EQ(out.back(), u'#');
        }
        std::u16string out(limit + 1, u'#');
        // The room is odd on purpose: the spare byte cannot hold a unit, so nothing may be written
        // there.
        const int32_t bytes =
            CodeUtils::decodeStrUTF8toUCS2(reinterpret_cast<uint16_t*>(out.data()), text.data(),
                                           int32_t(text.size()), limit * 2 + 1);
        ASSERT_LE(bytes, limit * 2);
        ASSERT_EQ(out.back(), u'#');
    }
}

} // namespace
