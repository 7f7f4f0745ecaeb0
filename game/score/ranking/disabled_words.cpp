/*
 * Decides whether an upper-case text holds a word from a fixed table. The test is a plain
 * substring search that does not convert case, digits or look-alike letters, so a spelling is
 * caught only if the table holds it. Nothing is kept between calls, and a new spelling needs just
 * one more string. The name entry asks about a single name and, in a two-player game, about both
 * names joined.
 */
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
    // The same with digits written for the letters they look like.
    "4N4L", "ANA1", "ANU5", "4NUS", "ARS3", "AR5E", "4RSE", "BI7CH", "8ITCH", "B17CH", "81TCH",
    "B00B", "8OO8", "CH1NK", "CL1T", "C1IT", "CLI7", "C00N", "CR4P", "CUN7", "DILD0", "D1LDO",
    "DI1DO", "DYK3", "G00K", "9OOK", "H1TLER", "HITL3R", "HIT1ER", "HI7LER", "K1KE", "KIK3", "N199",
    "NAZ1", "N4ZI", "0RGASM", "ORGA5M", "ORG4SM", "OR9ASM", "PEN1S", "P3NIS", "PENI5", "PR1CK",
    "PU55Y", "RAP3", "R4PE", "R3TARD", "RET4RD", "RE7ARD", "S3M3N", "5EMEN", "5HIT", "SHI7", "5H1T",
    "SH17", "5LUT", "S1UT", "SLU7", "SP3RM", "5PERM", "SP1C", "5PIC", "TW4T", "7WA7", "W4NK",
    "WH0RE", "WHOR3", "CABR0N", "C4BRON", "CA8RON", "C4C4", "CH1NGA", "CHING4", "CHIN9A", "C0N0",
    "CUL0", "CU1O", "F0LLAR", "FOLL4R", "FO11AR", "J0DER", "JOD3R", "MAR1CA", "M4RIC4", "M1ERDA",
    "MI3RDA", "MIERD4", "P3N3", "P0LLA", "POLL4", "PO11A", "T3TAS", "TETA5", "TET4S", "7E7AS",
    "V3RGA", "VERG4", "VER9A", "Z0RRA", "ZORR4", "CAZZ0", "C4ZZO", "F1CA", "FIC4", "F1GA", "FIG4",
    "FI9A", "F0TTI", "FOTT1", "FO77I", "FR0CI0", "FROC1O", "M3RDA", "MERD4", "P0MPIN", "POMP1N",
    "STR0NZ", "5TRONZ", "S7RONZ", "TR0IA", "TRO1A", "TROI4", "7ROIA", "B4K4", "8AKA", "CHINK0",
    "CH1NKO", "CHINP0", "CH1NPO", "HENTA1", "H3NTAI", "HENT4I", "HEN7AI", "K0R0SU", "KORO5U",
    "KUS0", "KU5O", "MANK0", "M4NKO", "0MEK0", "OM3KO", "0NANI", "ONAN1", "ON4NI", "0PPAI", "OPPA1",
    "OPP4I", "SH1NE", "SHIN3", "5HINE", "TINK0", "T1NKO", "7INKO", "UNCH1", "UNK0", "4N41", "4NU5",
    "AR53", "4RS3", "4R5E", "8I7CH", "817CH", "8008", "C11T", "CL17", "C1I7", "D1LD0", "DI1D0",
    "D11DO", "900K", "H1TL3R", "H1T1ER", "H17LER", "HIT13R", "HI7L3R", "HI71ER", "K1K3", "N4Z1",
    "0RGA5M", "0RG4SM", "0R9ASM", "ORG45M", "OR9A5M", "OR94SM", "P3N1S", "PEN15", "P3NI5", "R4P3",
    "R3T4RD", "R37ARD", "RE74RD", "53M3N", "5HI7", "5H17", "51UT", "5LU7", "S1U7", "5P3RM", "5P1C",
    "7W47", "WH0R3", "C4BR0N", "CA8R0N", "C48RON", "CH1NG4", "CH1N9A", "CHIN94", "CU10", "F0LL4R",
    "F011AR", "FO114R", "J0D3R", "M4R1C4", "M13RDA", "M1ERD4", "MI3RD4", "P0LL4", "P011A", "PO114",
    "T3TA5", "T3T4S", "737AS", "TET45", "7E7A5", "7E74S", "V3RG4", "V3R9A",
};
// clang-format on

} // namespace

// The text must be a valid, terminated string, as `strstr` reads it without a null test. An empty
// text gives false, because no table entry is empty; a caller that refuses empty names tests for
// that itself, as `NameEntry::checkName` does. Lower-case letters match nothing.
bool check_disable_word(const char* text) {
    // The place does not matter, so a word may straddle two joined names: "ABA" and "KAT" both
    // pass, but "ABAKAT" contains "BAKA". Short entries reach far: "FK" hits any text with these
    // two letters side by side.
    return std::any_of(std::begin(disabled_word_list), std::end(disabled_word_list),
                       [text](const char* word) { return std::strstr(text, word) != nullptr; });
}
