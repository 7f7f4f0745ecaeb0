#pragma once

#include "game/direction/items/item.h"
#include "game/direction/items/timed_items.h"

#include <cstdint>

// What the stage tests that wait for a line of the talk share.
namespace shown_line {

/// Whether the subtitle of that line is on the screen.
inline bool showsLine(int32_t line) {
    for (TDirection* item = TDirection::s_pLast; item; item = item->older()) {
        if (auto* subtitle = dynamic_cast<TDirectionFandrell*>(item);
            subtitle && subtitle->line() == line && subtitle->row() >= 0) {
            return true;
        }
    }
    return false;
}

} // namespace shown_line
