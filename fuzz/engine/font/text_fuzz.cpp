// Any bytes convert, and any markup is laid out in any box, within bounds. Needs an X display.

#include "engine/font/delvin/code_utils.h"
#include "engine/font/font_database.h"
#include "engine/font/font_text_box.h"
#include "tests/engine/font/block_font.h"
#include "tests/support/gl_context.h"
#include "tests/support/view.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

using delvin::CodeUtils;

// The buffers hold exactly limit elements, so a write even one past the end is visible to a memory
// checker. A limit of 0 gives empty buffers.
void convertEveryWay(const std::string& text, int32_t limit) {
    std::vector<char> bytes(limit);
    std::vector<uint16_t> units(limit);
    CodeUtils::convertStrSJIStoEUC(bytes.data(), text.c_str(), limit);
    CodeUtils::convertStrEUCtoSJIS(bytes.data(), text.c_str(), limit);
    CodeUtils::convertStrCP932toSJIS(bytes.data(), text.c_str(), limit);
    CodeUtils::convertStrSJIStoUCS2(units.data(), text.c_str(), limit);
    // Reads the units that the line above has written, so the order of these calls matters; the
    // UTF-8 pair below works the same way.
    CodeUtils::convertStrUCS2toSJIS(bytes.data(), units.data(), limit);
    // This limit is passed as 2 * limit, the size of units in bytes: 32 units make 64.
    CodeUtils::decodeStrUTF8toUCS2(units.data(), text.c_str(), int32_t(text.size()), 2 * limit);
    CodeUtils::encodeStrUCS2toUTF8(bytes.data(), units.data(), limit, limit);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const test::GlContext context;
    static const std::vector<uint8_t> file = test::blockFont().bytes();
    static _sFontDatabase font;
    // The font is static and loaded once; later inputs find created set. Failing to load the sound
    // font is a fault of the setup, hence the abort.
    if (!font.created && !font.createFromMemory(file.data(), uint32_t(file.size()))) {
        std::abort();
    }
    FuzzedDataProvider input(data, size);
    // Gives whole numbers from -128 to 127, so box sizes and spacing may be zero or negative.
    // Divided by 16, the scale runs from -8 to 7.9375.
    const auto number = [&] { return float(input.ConsumeIntegral<int8_t>()); };

    _sSceneManager view;
    _sFontManager manager;
    manager.initialize(1, input.ConsumeIntegral<uint8_t>());
    manager.setDatabase(0, &font, &view);
    manager.screen2D = input.ConsumeBool();
    // A static member, so it is set on every run lest the previous input's encoding carry over.
    _sFont::_idEncoding = input.ConsumeIntegralInRange(0, 3);

    _sFontTextBox box;
    box.fontManager = &manager;
    box.vertical = input.ConsumeBool();
    box.shadow = input.ConsumeBool();
    box.flags = input.ConsumeIntegral<uint8_t>();
    box.alignment = input.ConsumeIntegralInRange<int32_t>(INT8_MIN, INT8_MAX);
    box.scale = {number() / 16, number() / 16};
    box.boxWidth = number();
    box.boxHeight = number();
    box.spacingX = number();
    box.spacingY = number();
    const int32_t limit = input.ConsumeIntegralInRange(0, 32);

    // Takes all that is left, so every other setting must be consumed before it.
    const std::string text = input.ConsumeRemainingBytesAsString();
    // Holds the extremes of the integer types, a float near the largest, and the input text
    // itself.
    const TextValue values[] = {INT32_MIN, UINT32_MAX, 3e38f, text.c_str()};
    box.valueTable = values;
    box.valueNumber = std::size(values);
    convertEveryWay(text, limit);
    box.putText(text.c_str());
    // The text is passed as an argument and not as the format, so percent signs in it are not read
    // as conversions.
    box.putFormat("%s", text.c_str());
    box.getStringWidth(text.c_str());
    manager.draw();
    return 0;
}
