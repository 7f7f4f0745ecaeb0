/*
 * Turns a key code into the name of the key's shape: the code picks a character, and the character
 * picks the name.
 */
#include "game/score/ranking/key_layout.h"

namespace {

std::string twice(const std::string& word) {
    return "ny_alphabet_" + word + "__" + word;
}

} // namespace

std::string entry_char_model_string(int32_t code) {
    const char character = entry_char_ascii[code];
    switch (character) {
    case '.':
        return twice("dot");
    case '?':
        return twice("question");
    case '!':
        return twice("exclamation");
    case '*':
        return "ny_alphabet_heart";
    case entry_char_ascii[kBackKey]:
        return "ny_alphabet_arrow";
    case entry_char_ascii[kEndKey]:
        return "ny_gascylinder";
    default:
        break;
    }
    // 'C' gives "ny_alphabet_c__c" and '7' gives "ny_alphabet_num7__num7", since digits come
    // before 'A' in ASCII.
    return twice(character >= 'A' ? std::string(1, static_cast<char>(character - 'A' + 'a'))
                                  : std::string("num") + character);
}
