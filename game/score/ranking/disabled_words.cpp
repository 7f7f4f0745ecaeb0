#include "game/score/ranking/disabled_words.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

/// English, Spanish, Italian and Japanese. Those of more than three characters catch two names
/// that are read together.
// clang-format off
constexpr const char* disabled_word_list[] = {
    "ASS", "A55", "AZZ", "CUM", "DIK", "FAG", "FCK", "FUC", "FUK", "FUX", "JAP", "JIZ", "KKK", "NIG",
    "PIS", "SEX", "S3X", "TIT", "VAG", "WOP", "ANO", "PUT", "FK",
    "ANAL", "ANUS", "ARSE", "BITCH", "B1TCH", "BOOB", "CHINK", "CLIT", "COCK", "C0CK", "COON", "CRAP",
    "CUNT", "DICK", "D1CK", "DILDO", "DYKE", "GOOK", "HITLER", "KIKE", "N1GG", "NAZI", "ORGASM",
    "PENIS", "PORN", "P0RN", "PRICK", "PUSSY", "RAPE", "RETARD", "SEMEN", "SHIT", "SH1T", "SLUT",
    "SPERM", "SPIC", "TWAT", "WANK", "WHORE",
    "CABRON", "CACA", "CHINGA", "CONO", "CULO", "FOLLAR", "JODER", "MARICA", "MIERDA", "PENE", "POLLA",
    "TETAS", "VERGA", "ZORRA",
    "CAZZO", "FICA", "FIGA", "FOTTI", "FROCIO", "MERDA", "POMPIN", "STRONZ", "TROIA",
    "BAKA", "CHINKO", "CHINPO", "HENTAI", "KOROSU", "KUSO", "MANKO", "OMEKO", "ONANI", "OPPAI",
    "SHINE", "TINKO", "UNCHI", "UNKO",
};
// clang-format on

} // namespace

bool check_disable_word(const char* text) {
    return std::any_of(std::begin(disabled_word_list), std::end(disabled_word_list),
                       [text](const char* word) { return std::strstr(text, word) != nullptr; });
}
