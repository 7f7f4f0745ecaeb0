/*
 * Tones are synthesized, encoded by the content kit and read back through Sound::parse() and
 * decode(), so that what comes out can be measured against the wave that went in. The coding loses
 * detail, so most comparisons are a signal to noise ratio; a file laid out by hand pins exact
 * samples instead. The last test damages good files and expects both the sound and the cue sheet
 * parser to refuse them.
 */
#include "content/kit/sound/sound_writer.h"
#include "content/kit/sound/synth.h"

#include <cmath>

#include <gmock/gmock.h>

namespace platform::audio {
namespace {

SharedFile share(kit::SoundBytes bytes) {
    return std::make_shared<const kit::SoundBytes>(std::move(bytes));
}

kit::Wave tone(float hertz, float seconds) {
    return kit::synthesize({{.from = hertz, .seconds = seconds, .decay = 0, .gain = 0.9f}});
}

// The samples are interleaved, and the wave's own length sets how far they are compared: the
// decoded sound must be at least that long, and what lies beyond is not looked at. Noise at a
// thousandth of the signal's power gives 30.
double signalToNoiseDecibels(const kit::Wave& wave, const Pcm& pcm, size_t channel) {
    double signal = 0;
    double noise = 0;
    for (size_t i = 0; i < wave.samples.size(); ++i) {
        const double error =
            pcm.samples[i * pcm.format.channels + channel] / 32767.0 - wave.samples[i];
        signal += wave.samples[i] * wave.samples[i];
        noise += error * error;
    }
    return 10 * std::log10(signal / noise);
}

TEST(Adx, KeepsBothChannelsAndTheLoop) {
    std::array waves = {tone(220, 0.51f), tone(1300, 0.51f)};
    // A block of 18 bytes holds a 2-byte scale and 32 steps of 4 bits, so 1001 = 31 * 32 + 9 lies
    // inside a block: a start rounded to a block's edge would fail.
    waves[0].loopStart = 1001;
    const auto sound = Sound::parse(share(kit::encodeAdx(waves)));
    ASSERT_TRUE(sound);
    const Pcm pcm = sound->decode();
    ASSERT_EQ(pcm.format.length, waves[0].samples.size());
    EXPECT_EQ(pcm.format.loopStart, 1001u);
    EXPECT_EQ(pcm.format.loopEnd, pcm.format.length);
    // The tones differ so that swapped channels show: the error would then have about twice the
    // signal's power, near -3 dB.
    EXPECT_GT(signalToNoiseDecibels(waves[0], pcm, 0), 50);
    EXPECT_GT(signalToNoiseDecibels(waves[1], pcm, 1), 35);
}

// The loop record lies 12 bytes further on in version 4; other versions have none.
TEST(Adx, ReadsTheLoopOfVersionsThreeAndFourOnly) {
    kit::Wave wave = tone(300, 0.2f);
    wave.loopStart = 640;
    const kit::SoundBytes three = kit::encodeAdx(wave);
    kit::SoundBytes four = three;
    four.insert(four.begin() + 0x18, 12, 0);
    // Only the low byte of a big-endian number is raised, with no carry, so the sum must stay
    // below 256.
    four[3] += 12; // The offset of the blocks.
    four[18] = 4;
    kit::SoundBytes five = three;
    five[18] = 5;
    for (const auto& [bytes, loops] : {std::pair(three, true), {four, true}, {five, false}}) {
        const auto sound = Sound::parse(share(bytes));
        ASSERT_TRUE(sound);
        EXPECT_EQ(sound->format().loops(), loops) << int{bytes[18]};
        EXPECT_EQ(sound->format().loopStart, loops ? 640u : 0u);
        // Equal samples show that the blocks were found at their moved offset.
        EXPECT_EQ(sound->decode().samples, Sound::parse(share(three))->decode().samples);
    }
}

// As another encoder lays it out: a 36-byte header without a length, and an end mark in place of
// a last block.
TEST(Adx, DecodesAFileOfAnotherEncoder) {
    // The big-endian fields read: blocks at 0x20 + 4 = 36, one channel, 0xAC44 = 44100 Hz, length
    // 0, cutoff 0x01F4 = 500 Hz, version 3.
    kit::SoundBytes bytes = {0x80, 0,    0, 0x20, 3, 18, 4,    1,    0, 0,
                             0xAC, 0x44, 0, 0,    0, 0,  0x01, 0xF4, 3, 0};
    bytes.resize(36);
    // The first sample is 7 * 100 = 700, the second 7334 * 700 / 4096 = 1253, the third (7334 *
    // 1253 - 3283 * 700) / 4096 - 800 = 882.
    bytes.insert(bytes.end(), {0x00, 100, 0x70, 0x8F}); // Scale 100; steps 7, 0, -8, -1.
    bytes.resize(36 + 18);
    // Read as a block, the mark would be a scale of 0x8001 with steps 0, 0, 0 and -2, and would be
    // heard.
    bytes.insert(bytes.end(), {0x80, 0x01, 0x00, 0x0E});
    bytes.resize(36 + 2 * 18);

    const auto sound = Sound::parse(share(bytes));
    ASSERT_TRUE(sound);
    EXPECT_FALSE(sound->format().loops());
    const std::vector<int16_t> samples = sound->decode().samples;
    // At 44100 Hz with a cutoff of 500 Hz the weights are 7334 and -3283, over 4096.
    EXPECT_THAT(std::span(samples).first(4), testing::ElementsAre(700, 1253, 882, 474));
    EXPECT_EQ(samples.back(), 0);
}

TEST(MultiTrack, PutsEachTrackOnItsSpeakers) {
    const kit::Wave front = tone(200, 0.1f);
    const kit::Wave rear = tone(500, 0.2f);
    const auto sound = Sound::parse(share(
        kit::encodeMultiTrack({{kit::encodeAdx(front)}, {kit::encodeAdx(rear), Routing::Rear}})));
    ASSERT_TRUE(sound);
    const Pcm pcm = sound->decode();
    // The longer track sets the length; the front one is measured over its own 0.1 s only.
    ASSERT_EQ(pcm.format.length, rear.samples.size());
    for (size_t channel = 0; channel < 4; ++channel) {
        EXPECT_GT(signalToNoiseDecibels(channel < 2 ? front : rear, pcm, channel), 35) << channel;
    }
}

TEST(SoundFormats, RefuseFilesThatAreCutShortOrPointNowhere) {
    const kit::SoundBytes adx = kit::encodeAdx(tone(300, 0.01f));
    kit::CueSheetBuilder builder(7);
    builder.add(1, {adx, adx});
    const kit::SoundBytes sheet = builder.bytes();
    const auto accepted = [](const kit::SoundBytes& bytes) {
        return Sound::parse(share(bytes)) || CueSheet::parse(share(bytes));
    };
    for (kit::SoundBytes bytes : {adx, kit::encodeMultiTrack({{adx}, {adx}}), sheet}) {
        EXPECT_TRUE(accepted(bytes));
        // Every shorter length is tried, down to the empty file.
        while (!bytes.empty()) {
            bytes.pop_back();
            ASSERT_FALSE(accepted(bytes)) << bytes.size();
        }
    }
    const auto with = [](kit::SoundBytes bytes, size_t offset, uint8_t value) {
        bytes[offset] = value;
        return bytes;
    };
    EXPECT_FALSE(accepted(with(adx, 7, 0))) << "no channels";
    EXPECT_FALSE(accepted(with(adx, 19, 8))) << "encrypted";
    EXPECT_FALSE(accepted(with(sheet, 13, 3))) << "more alternatives than sounds";
    EXPECT_FALSE(accepted(with(sheet, 18, 0xFF))) << "a sound beyond the end";
}

} // namespace
} // namespace platform::audio
