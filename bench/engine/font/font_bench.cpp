// Conversion to UCS-2 against iconv, and a screenful of text. The latter needs an X display.

#include "engine/font/font_database.h"
#include "engine/font/font_text_box.h"
#include "engine/font/text_encoding.h"
#include "tests/engine/font/block_font.h"
#include "tests/support/allocations.h"
#include "tests/support/graphics.h"
#include "tests/support/view.h"

#include <benchmark/benchmark.h>
#include <iconv.h>

namespace {

/// In the order of `_sFont::Encoding`.
constexpr const char* kEncodings[] = {"UTF-8", "SHIFT_JIS", "EUC-JP"};

// Returns the number of bytes written. iconv moves both pointers and lowers both counts as it
// goes, so it is given local copies; the caller can pass the same text and buffer again on the
// next pass.
size_t convert(iconv_t converter, std::string& text, void* out, size_t room) {
    char* from = text.data();
    char* to = static_cast<char*>(out);
    size_t left = text.size();
    iconv(converter, &from, &left, &to, &room);
    return to - static_cast<char*>(out);
}

// The sentence is 72 bytes long in UTF-8 (9 ASCII characters and 21 of three bytes), so twenty of
// them take 1,440 bytes and fit the buffer below. In Shift-JIS they take 1,020.
std::string sample(const char* encoding) {
    std::string text;
    for (int i = 0; i < 20; ++i) {
        text += "Stage 3: 銀河系最強の恋人レベル、あなたたちの愛よ。";
    }
    char bytes[4096];
    const iconv_t converter = iconv_open(encoding, "UTF-8");
    const size_t length = convert(converter, text, bytes, sizeof bytes);
    iconv_close(converter);
    // The length is passed on because iconv puts no terminating zero after its output.
    return {bytes, length};
}

void EngineToUcs2(benchmark::State& state) {
    // One number serves both as the index into kEncodings and as the engine's encoding, which is
    // why the table must keep that order.
    const auto encoding = int32_t(state.range(0));
    const std::string text = sample(kEncodings[encoding]);
    uint16_t units[_sFont::kMaxText];
    for (auto _ : state) {
        benchmark::DoNotOptimize(convertToUcs2(units, text.c_str(), encoding));
    }
    state.SetLabel(kEncodings[encoding]);
}
BENCHMARK(EngineToUcs2)->DenseRange(0, 2);

void IconvToUcs2(benchmark::State& state) {
    const char* encoding = kEncodings[state.range(0)];
    std::string text = sample(encoding);
    const iconv_t converter = iconv_open("UCS-2", encoding);
    uint16_t units[_sFont::kMaxText];
    for (auto _ : state) {
        // `sizeof units` is the room in bytes, as iconv counts it, not in UCS-2 units.
        benchmark::DoNotOptimize(convert(converter, text, units, sizeof units));
    }
    iconv_close(converter);
    state.SetLabel(encoding);
}
BENCHMARK(IconvToUcs2)->DenseRange(0, 2);

void QueueTwentyTextBoxes(benchmark::State& state) {
    const test::Graphics graphics;
    const test::PrimitiveBuffers buffers;
    test::View view;
    const std::vector<uint8_t> file = test::blockFont().bytes();
    _sFontDatabase font;
    font.createFromMemory(file.data(), uint32_t(file.size()));
    _sFontManager manager;
    manager.initialize(1, 2048);
    manager.setDatabase(0, &font, &view);
    const TextValue score = 12345678;
    _sFontTextBox box;
    box.fontManager = &manager;
    box.alignment = _sFontTextBox::kALIGN_CENTER;
    // The box holds a pointer to `score`, which must therefore outlive the calls of putText.
    box.valueTable = &score;
    box.valueNumber = 1;

    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = test::allocationCount();
        // Each pass starts a new frame, so packets and primitives don't pile up from one pass to
        // the next.
        _sScene::initializePacket();
        _sPrimitive::reset();
        view.restart();
        for (int i = 0; i < 20; ++i) {
            box.putText("$c1PLAYER 1$c0 has scored $[0::C] points so far");
        }
        manager.draw();
        allocations += test::allocationCount() - before;
    }
    // Read once after the loop, so it is what the view holds after the last pass, while
    // `allocations` is the sum over all passes.
    state.counters["glyphs"] = view.getPacketCount();
    state.counters["allocations"] = double(allocations);
}
BENCHMARK(QueueTwentyTextBoxes);

} // namespace
