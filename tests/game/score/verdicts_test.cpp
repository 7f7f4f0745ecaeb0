/*
 * Checks the texts and the bands of the verdicts. The Japanese titles and comments are turned from
 * EUC-JP into UTF-8 and compared with the literals here, row by row, while averages at the edges
 * of bands and outside the scale are looked up for their verdict and scene.
 */
#include "game/score/screens/verdicts.h"

#include <string>

#include <gtest/gtest.h>
#include <iconv.h>

namespace {

/// What the text queue's font is given, read back as UTF-8 by the C library.
std::string fromEucJp(const char* text) {
    iconv_t converter = iconv_open("UTF-8", "EUC-JP");
    std::string in = text;
    // Three bytes for each one read are always enough: a kanji of two bytes in EUC-JP takes three
    // in UTF-8.
    std::string out(in.size() * 3, '\0');
    char* from = in.data();
    char* to = out.data();
    size_t left = in.size();
    size_t room = out.size();
    // The call moves both pointers and counts both sizes down, so what was written is the size
    // less the room left: two kanji, 4 bytes, get 12 bytes of room, use 6 and leave 6.
    const size_t result = iconv(converter, &from, &left, &to, &room);
    iconv_close(converter);
    // Bytes that are not valid EUC-JP end in a text that equals no expected row, so the comparison
    // fails and shows why.
    return result == static_cast<size_t>(-1) ? "(not EUC-JP)" : out.substr(0, out.size() - room);
}

TEST(Verdicts, TheJapaneseOnesAreEucJp) {
    const struct {
        const char* title;
        const char* comment;
    } expected[kVerdictCount] = {
        {"ハブとマングースレベル", "人はそれを、天敵と呼びます。"},
        {"水と油レベル", "２人の間には、きっと何かが必要です。"},
        {"惑星が同じレベル", "せめて、目と目ぐらいあわせましょう！"},
        {"同じ生物レベル", "なぜこの場に２人でいるのかが不思議です。"},
        {"電車で隣の席レベル", "パートナーの本名を知っていますか？"},
        {"お互い肩がぶつかったレベル", "パートナーの名前と顔が一致しますか？"},
        {"コンビニでよく見る顔レベル", "まずは自己紹介から始めましょう。"},
        {"苗字は知っているレベル", "お互いの携帯に番号は入ってますか？"},
        {"クラスメートレベル", "このあと食事してサヨナラ、ですか？"},
        {"メアド交換レベル", "恋に落ちるも縁が切れるも、あなたたち次第。"},
        {"親しい友人レベル", "特別な関係にはあと一歩？"},
        {"お互い気になるレベル", "お互いラブではなく、まだライクですね。"},
        {"見ていてヤキモキレベル", "勇気を出して、手を握ってみましょう。"},
        {"付き合って３日レベル", "初々しくも、まだ固い２人です。リラックス！"},
        {"見た目は恋人レベル", "たまには大胆に甘えてみましょう！"},
        {"どう見ても恋人レベル", "２人が否定しても、恋仲にしか見えません。"},
        {"運命の恋人レベル", "ホットすぎて、みんな迷惑気味です！"},
        {"近年まれに見る恋人レベル", "もうこれ以上のパートナーには出会えません！"},
        {"地球が滅亡しても恋人レベル", "恋人とは・・・そう、あなたたちを意味します。"},
        {"銀河系最強の恋人レベル", "あなたたちの愛よ、永遠に。"},
    };
    for (int32_t index = 0; index < kVerdictCount; ++index) {
        const Verdict& verdict = verdictOf(index, true);
        EXPECT_EQ(fromEucJp(verdict.title), expected[index].title) << index;
        EXPECT_EQ(fromEucJp(verdict.comment), expected[index].comment) << index;
    }
}

TEST(Verdicts, AnAverageTakesTheBandItFallsIn) {
    const struct {
        int32_t average;
        int32_t verdict;
        int32_t scene;
    } cases[] = {
        {-40, 0, 124}, {0, 0, 124},   {19, 3, 124},  {20, 4, 122},   {54, 10, 121},
        {60, 12, 116}, {89, 17, 126}, {90, 18, 127}, {100, 19, 127}, {400, 19, 127},
    };
    // The rows fit bands of five points, held to 0 through 19: 19 gives 3, 20 gives 4, 100 would
    // give 20 but stays at 19, and -40 gives 0. Neighbouring verdicts can share a scene, as 18 and
    // 19 do.
    for (const auto& band : cases) {
        EXPECT_EQ(verdictIndexOf(band.average), band.verdict) << band.average;
        EXPECT_EQ(verdictSceneOf(band.average), band.scene) << band.average;
    }
    // The English texts come in wider bands.
    EXPECT_STREQ(verdictOf(3, false).title, "Are you working together?");
    EXPECT_STREQ(verdictOf(4, false).title, "A stranger sitting next to you on a bus.");
    // An index far past the last row still gets a text.
    EXPECT_STREQ(verdictOf(99, false).title, "Lovers Forever");
}

} // namespace
