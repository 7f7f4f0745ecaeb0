#pragma once

/// Whether a word that must not enter the ranking occurs anywhere in the upper-case text.
bool check_disable_word(const char* text);
