#pragma once

#include "effect/kernel/delvin_text_table.h"
#include "effect/kernel/fdk_branch.h"
#include "effect/kernel/fdk_trunk.h"
#include "effect/kernel/tk_resources.h"
#include "game/direction/items/item.h"
#include "game/direction/items/timed_items.h"
#include "game/score/effect_bridge.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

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

/// Adds the texts that the leaves, and the leaves under them, put on the screen, in lower case.
inline void collectTexts(const _fdkLeafList& leaves, std::vector<std::string>& into) {
    for (const _fdkLeaf& leaf : leaves) {
        const TkDelvinFont* font = leaf.status().textTable;
        for (size_t i = 0; font && font->table() && i < font->table()->_vecText.size(); ++i) {
            std::string text = font->table()->_vecText[i].text.str();
            std::transform(text.begin(), text.end(), text.begin(),
                           [](unsigned char c) { return char(std::tolower(c)); });
            into.push_back(std::move(text));
        }
        collectTexts(leaf.children, into);
    }
}

/// Every line that the effects shown this frame write on the screen, in lower case: the captions
/// among them.
inline std::vector<std::string> captionsShown() {
    std::vector<std::string> shown;
    for (const SEffectSlot& slot : g_pFandrell->slots) {
        const _fdkBranch* branch =
            slot.state == SEffectSlot::kLive && slot.visible ? slot.trunk->_getBranch(0) : nullptr;
        for (uint32_t control = 0; branch && control < branch->record().controls.count; ++control) {
            collectTexts(branch->leaves(control), shown);
        }
    }
    return shown;
}

} // namespace shown_line
