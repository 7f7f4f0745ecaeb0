/*
 * Turns ranking entries into rows of glyph codes and queues such rows for drawing. A row is
 * rowHead, the name or names, then rowTail, with "$c" codes between them that pick entries of the
 * palette filled by queueRankingText. Blanks are glyphs too, so short names and numbers keep the
 * columns in line.
 */
#include "game/score/ranking/ranking_text.h"

#include "game/core/backup_records.h"
#include "game/score/number_text.h"
#include "game/score/ranking/key_layout.h"
#include "game/score/score_manager.h"

#include <cstring>

namespace {

constexpr char kBlankDigit = 'o';
constexpr char kBlankSeparator = '<';
constexpr char kOrdinalGlyphs[] = "fghi";
// Indexed by stage. rowHead asks for 1 to 6 only, and stages 1 and 4 share a glyph.
constexpr char kStageGlyphs[] = "xvwxvyz";
constexpr char kGradeGlyphs[] = "sabcde";
constexpr char kFirstHeartGlyph = 'j';
constexpr int32_t kHeartThresholds[] = {25, 50, 75, 90};

constexpr _sColor8 kSideColors[kSideCount] = {_sColor8(0xFF0FC8FF), _sColor8(0xFFFF3CDC)};
constexpr _sColor8 kGold(0xFFF0DC00);

enum class Padding { Left, Right };

char gradeGlyph(uint8_t rank) {
    return kGradeGlyphs[std::min<int32_t>(rank, ScoreManager::kWorstStageRank)];
}

char heartGlyph(int32_t rating) {
    char glyph = kFirstHeartGlyph;
    for (const int32_t threshold : kHeartThresholds) {
        // Each threshold reached moves one letter on: 60 passes 25 and 50 and gives 'l'.
        glyph = static_cast<char>(glyph + (rating >= threshold));
    }
    return glyph;
}

std::string nameText(const RankEntry& entry, Side side, Padding padding) {
    // strnlen stops at the end of the array, since a name that fills it may have no terminator.
    std::string name(entry.name[side], strnlen(entry.name[side], sizeof entry.name[side]));
    const std::string_view writable(entry_char_ascii, kBackKey);
    if (name.size() > RankEntry::kNameLength || name.find_first_not_of(writable) != name.npos) {
        name = "...";
    }
    // A name that is too long has been replaced by now, so it cannot make this unsigned
    // subtraction wrap.
    const std::string blanks(RankEntry::kNameLength - name.size(), kBlankDigit);
    return padding == Padding::Left ? blanks + name : name + blanks;
}

std::string rowHead(int32_t position, const RankEntry& entry) {
    const char stage = kStageGlyphs[entry.stage >= 1 && entry.stage <= 6 ? entry.stage : 1];
    return "$c3" + make_rank_string(position) + "$c0" + stage + kBlankSeparator +
           gradeGlyph(entry.averageRank[0]);
}

std::string rowTail(const RankEntry& entry) {
    // Widened before the product, because the clamp comes only later, in make_score_string.
    return kBlankSeparator + make_score_string(int64_t{entry.total} * kPointsPerScore);
}

} // namespace

std::string make_rank_string(int32_t position) {
    if (position < 1 || position > kRankEntryCount) {
        return {};
    }
    std::string text(position < 10 ? 1 : 0, kBlankDigit);
    return text + std::to_string(position) + kOrdinalGlyphs[ordinalSuffixOf(position)];
}

std::string make_score_string(int64_t points) {
    constexpr int32_t kDigits = 8;
    char padded[kNumberTextSize];
    gSetStrComma(padded, static_cast<int32_t>(std::clamp<int64_t>(points, 0, kMaxShownPoints)),
                 kDigits);
    std::string text = padded;
    for (size_t i = 0; i < text.size() && text[i] == ' '; ++i) {
        // Counting from the right puts the separators in their usual columns: 500 becomes
        // "oo<ooo<500".
        text[i] = (text.size() - i) % 4 == 0 ? kBlankSeparator : kBlankDigit;
    }
    return text;
}

std::string make_ranking_string_1P(int32_t position, const RankEntry& entry) {
    // In a one-player entry the value is the side that played, and it picks the colour; the name
    // is in the first slot either way.
    return rowHead(position, entry) + (entry.value == kSide1P ? "$c1" : "$c2") +
           nameText(entry, kSide1P, Padding::Right) + "$c0" + rowTail(entry);
}

std::string make_ranking_string_2P(int32_t position, const RankEntry& entry) {
    // The names are padded at their outer ends, so both meet at the heart. Here the value is the
    // rating.
    return rowHead(position, entry) + "$c1" + nameText(entry, kSide1P, Padding::Left) + "$c0" +
           heartGlyph(entry.value) + "$c2" + nameText(entry, kSide2P, Padding::Right) + "$c0" +
           gradeGlyph(entry.averageRank[kSide2P]) + rowTail(entry);
}

hvzFont::Entry* queueRankingText(const char* text, uint8_t opacity) {
    hvzFont::Entry* entry = queueText(text);
    if (entry == nullptr) {
        return nullptr;
    }
    entry->box.databaseSlot = hvzFont::kRankingFont;
    entry->palette[0] = _sFont::allCorners(_sColor8::white);
    for (const Side side : kSides) {
        const _sColor8 top = kSideColors[side].withAlpha(opacity);
        const _sColor8 bottom = _sColor8::white.withAlpha(opacity);
        // Entry 1 or 2, to match "$c1" and "$c2". Only these two follow the opacity.
        entry->palette[1 + side] = {top, top, bottom, bottom};
    }
    entry->palette[3] = _sFont::allCorners(kGold);
    return entry;
}
