// A damaged font is refused, or answers every query within bounds. The input is tried as a file,
// and as a list of changes to a sound font, which gets them past the checksum. Needs an X display.

#include "engine/font/font_database.h"
#include "engine/font/font_glyph.h"
#include "foundation/object/system.h"
#include "foundation/platform.h"
#include "tests/engine/font/block_font.h"
#include "tests/support/gl_context.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

using delvin::Glyph;

void query(const uint8_t* data, size_t size) {
    _sFontDatabase font;
    if (font.createFromMemory(data, uint32_t(size))) {
        // Indices are walked from 0 until the font returns null, so the loop needs no glyph count
        // from the file.
        for (uint16_t index = 0; const Glyph* glyph = font.getGlyphByIndex(index); ++index) {
            _sFontGlyph{&font}.setCharByUNICODE(glyph->code);
            // The following code may have no glyph, which tries the lookup of a missing character
            // too.
            _sFontGlyph{&font}.setCharByUNICODE(glyph->code + 1);
            font.database->getKerningAmount(glyph->code, 'V');
        }
    }
}

// Makes one change, using four bytes of input: one for the glyph, two for the value and one for
// the kind. All are read before branching, so each change takes the same amount.
void damage(delvin::Database& font, FuzzedDataProvider& input) {
    constexpr uint16_t Glyph::*kFields[] = {&Glyph::code, &Glyph::page, &Glyph::box_x1,
                                            &Glyph::box_y2, &Glyph::kerning_info_cnt};
    auto& glyph = font.glyph[input.ConsumeIntegral<uint8_t>() % font.glyph.size()];
    const auto value = input.ConsumeIntegral<uint16_t>();
    // The range includes its upper end, so kind runs from 0 to 7: 0 to 4 pick a field, 5 resizes
    // the kerning list, and 6 and 7 share the last two branches.
    const size_t kind = input.ConsumeIntegralInRange<size_t>(0, std::size(kFields) + 2);
    // An earlier change may have emptied this slot, so there is no glyph to write to and the
    // font's count is altered instead.
    if (!glyph) {
        font.glyph_cnt = value;
    } else if (kind < std::size(kFields)) {
        (*glyph).*kFields[kind] = value;
    } else if (kind == std::size(kFields)) {
        // kerning_info_cnt is left alone, so count and list can disagree: value 6 leaves two
        // entries whatever the count says.
        glyph->kerning_info.resize(value % 4);
    } else if (value % 2 == 0) {
        glyph = nullptr;
    } else {
        font.texture.resize(value % 3);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const test::GlContext context;
    static const peltrano::System objectSystem;
    static const std::vector<uint8_t> sound = test::blockFont().bytes();
    kiv::Platform::setDiagnosisHandler([](auto, auto) {});
    query(data, size);

    // Parsed afresh for each input, because damage() alters the font in place and changes must not
    // carry over to the next run.
    const auto font = delvin::Database::createFromMemory(sound.data(), uint32_t(sound.size()));
    for (FuzzedDataProvider input(data, size); input.remaining_bytes() > 0;) {
        damage(*font, input);
    }
    const std::vector<uint8_t> damaged = kit::FontBuilder::encode(*font);
    query(damaged.data(), damaged.size());
    return 0;
}
