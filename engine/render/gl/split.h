#pragma once

#include <algorithm>
#include <string_view>

/// Calls `visit` with each piece of `text` between separators, except for an empty last piece.
template <class Visitor>
void forEachPiece(std::string_view text, char separator, Visitor visit) {
    while (!text.empty()) {
        const size_t length = std::min(text.find(separator), text.size());
        visit(text.substr(0, length));
        text.remove_prefix(std::min(length + 1, text.size()));
    }
}

/// Whether `part` occurs anywhere in `text`.
inline bool containsText(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}
