/*
 * Writes fonts with the builder, reads them back through the database and compares lookups, or
 * damages them first and expects a refusal. Faults are put into the built record before encoding,
 * so they reach the reader inside an otherwise regular file. The later tests load through the
 * fixture, where a font also needs its texture pages.
 */
#include "engine/database/database_table.h"
#include "engine/font/delvin/library.h"
#include "tests/engine/font/font_fixture.h"
#include "tests/support/diagnosis_log.h"
#include "tests/support/temporary_directory.h"

#include <fstream>

namespace {

using delvin::Database;
using kit::FontBuilder;

peltrano::Ref<Database> read(const std::vector<uint8_t>& file) {
    return Database::createFromMemory(file.data(), uint32_t(file.size()));
}

// Takes a plain function pointer, so the lambdas passed in cannot capture anything.
std::vector<uint8_t> blocksWith(void (*change)(Database&)) {
    const peltrano::Ref<Database> record = test::blockFont().build();
    change(*record);
    return FontBuilder::encode(*record);
}

TEST(FontFile, LookupAndKerningAgreeWithWhatWasWritten) {
    // A and V are already kerned by -3 in the block font, so adding the pair again must not change
    // the amount. 70000 shows that amounts are not cut to 16 bits.
    const std::map<char16_t, int> pairs = {{u'!', 2}, {u'V', -3}, {u'あ', 70000}, {u'銀', -1}};
    FontBuilder builder = test::blockFont();
    for (const auto& [second, amount] : pairs) {
        builder.addKerning(u'A', second, amount);
    }
    const peltrano::Ref<Database> font = read(builder.bytes());
    ASSERT_TRUE(font);
    // Every code is tried, so the gaps between glyphs are covered as well. The plain scan below is
    // the reference for the lookup and leaves a null pointer for a code without a glyph.
    for (uint32_t wide = 0; wide <= 0xFFFF; ++wide) {
        const auto code = uint16_t(wide);
        const delvin::Glyph* expected = nullptr;
        for (const auto& glyph : font->glyph) {
            expected = glyph->code == code ? glyph.get() : expected;
        }
        ASSERT_EQ(font->getGlyphByUNICODE(code), expected) << code;
        ASSERT_EQ(font->getKerningAmount('A', code), pairs.contains(code) ? pairs.at(code) : 0);
        ASSERT_EQ(font->getKerningAmount(code, 'V'), code == 'A' ? -3 : 0);
    }
    EXPECT_EQ(font->getGlyphBySJIS(0x82A0)->code, u'あ');
    // The pairs are still there; clearing the flags alone turns kerning off.
    font->flags = 0;
    EXPECT_EQ(font->getKerningAmount('A', 'V'), 0);
}

TEST(FontFile, LoadsPlainAndPackedFromMemoryAndFromFiles) {
    const test::TemporaryDirectory directory;
    for (const char* extension : {".dfo", ".dfz"}) {
        const std::vector<uint8_t> file = test::blockFont().bytes(extension);
        EXPECT_TRUE(read(file));
        const std::string path = directory / "a" + extension;
        // The stream is a temporary, so the file is closed and complete before the next line reads
        // it.
        std::ofstream(path).write(reinterpret_cast<const char*>(file.data()), file.size());
        EXPECT_TRUE(Database::createFromFile(path.c_str()));
    }
    const peltrano::LibraryBase& library = *delvin::Libdelvin::getLibrary();
    EXPECT_TRUE(library.testVersion(0x20050323));
    EXPECT_FALSE(library.testVersion(0x20051032));
}

TEST(FontFile, BrokenFilesAreRefused) {
    const test::DiagnosisLog quiet;
    void (*const faults[])(Database&) = {
        [](Database& font) { font.id = "DVFONTDB "; },
        [](Database& font) { font.glyph.clear(), font.glyph_cnt = 0; },
        [](Database& font) { ++font.glyph_cnt; },
        [](Database& font) { font.glyph[3] = nullptr; },
        [](Database& font) { font.glyph[3]->code = font.glyph[2]->code; },
        [](Database& font) { font.glyph[3]->kerning_info.emplace_back(); },
        [](Database& font) { font.glyph.front()->code = 0, font.glyph.back()->code = 0xFFFF; },
    };
    for (const auto& fault : faults) {
        // The pointer difference prints the index of the fault that was accepted.
        EXPECT_FALSE(read(blocksWith(fault))) << &fault - faults;
    }
    std::vector<uint8_t> file = test::blockFont().bytes(".dfz");
    file[2] = 1;
    EXPECT_FALSE(read(file)) << "another packing";
    file = test::blockFont().bytes();
    file.resize(file.size() / 2);
    EXPECT_FALSE(read(file)) << "cut short";
    // The file of a texture page is whole and readable, but it holds no font.
    const delvin::FilePrimitive scene = test::blockFont().build()->texture[0]->file;
    EXPECT_FALSE(Database::createFromMemory(scene.getBuffer(), scene.getFileSize())) << "no font";
}

using FontDatabase = test::FontTest;

TEST_F(FontDatabase, AFontWithoutPagesFailsAndLeavesNothing) {
    const test::DiagnosisLog quiet;
    // The three cases are no pages at all, an empty page entry, and a page whose file has no
    // contents.
    EXPECT_FALSE(use(blocksWith([](Database& record) { record.texture.clear(); })));
    EXPECT_FALSE(use(blocksWith([](Database& record) { record.texture[0] = nullptr; })));
    EXPECT_FALSE(use(blocksWith([](Database& record) { record.texture[0]->file.destroy(); })));
    EXPECT_FALSE(font.database);
    // A load that fails halfway must also give back each table slot it took, so the slots are
    // compared with a fresh list.
    EXPECT_EQ(_sSerial::DatabaseTable::slots, _sSerial::DatabaseTable::SlotList{});
}

TEST_F(FontDatabase, AGlyphOnAMissingPageOnlyAdvances) {
    // The record holds its glyphs by code: index 0 is the blank and index 1 is "!". Page 7 does
    // not exist, so "!" queues nothing, yet "a" still lands at 10.
    ASSERT_TRUE(use(blocksWith([](Database& record) { record.glyph[1]->page = 7; })));
    box.putText("!a");
    ASSERT_EQ(items().size(), 1u);
    EXPECT_EQ(leftTop(0).x, 10);
}

} // namespace
