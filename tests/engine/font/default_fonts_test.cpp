/*
 * Runs the content recipes that make the shipped fonts and measures the results through the text
 * box. cook must run before load, because load picks from the files that cook has collected, then
 * puts the font in the fixture's slot in place of the previous one.
 */
#include "content/generator/recipe.h"
#include "tests/engine/font/font_fixture.h"

namespace {

class DefaultFonts : public test::FontTest {
protected:
    void cook(std::string_view name) {
        // A name that no recipe has makes no files, which shows up as a failing load.
        for (const content::Recipe& recipe : content::recipes()) {
            if (recipe.name == name) {
                recipe.make(made);
            }
        }
    }

    bool load(const std::string& name) {
        return std::any_of(made.files.begin(), made.files.end(), [&](const auto& file) {
            // use runs only for the file whose path matches, so a result of false means either a
            // missing file or a refused one.
            return file.path == "other/font/hvzFont_" + name + ".dfo" && use(file.bytes);
        });
    }

    bool hasAll(std::u16string_view text) const {
        return std::all_of(text.begin(), text.end(),
                           [&](char16_t code) { return box.getNextCharOffset(code) > 0; });
    }

    content::Output made;
};

TEST_F(DefaultFonts, TextFontsDrawKernAndCountInPlace) {
    cook("textFonts");
    for (const char* name :
         {"0000", "0001", "0002", "0003", "0004", "video", "ThaiHVZ", "FinalAisho"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(load(name));
        EXPECT_LT(box.getKerningAmount('T', 'o'), 0);
        EXPECT_EQ(box.getStringWidth("111"), box.getStringWidth("808"));
        box.putText("E");
        EXPECT_GT(drawFrame().count(_sColor8::white, 40), 20);
    }
    // Outside the loop, so these two checks see the font loaded last, "FinalAisho".
    EXPECT_TRUE(hasAll(u"恋人とは・・・そう、あなたたちを意味します。付き合って３日レベル！？"));
    EXPECT_LT(box.getStringWidth("A stranger sitting next to you on a bus."), 1360);
}

TEST_F(DefaultFonts, RankingRowsLineUpAndFitTheScreen) {
    cook("rankingFont");
    ASSERT_TRUE(load("0005"));
    EXPECT_TRUE(hasAll(u"AZ09.!?*,o<fghivwxyzsabcdejklmn"));
    const float row = box.getStringWidth("12iv<sWMWnQ?*a<99,999,999");
    // Both rows have 25 characters with wide and narrow letters in the same places, so equal
    // widths mean that the columns line up.
    EXPECT_EQ(box.getStringWidth("o1fz<eooIjIooc<oo<ooo<oo0"), row);
    EXPECT_LT(row, 1360);
    EXPECT_LE(box.getMaxHeight(), 60);
}

} // namespace
