#pragma once

#include "content/kit/effects/layer.h"
#include "game/score/screens/board_layout.h"

#include <string>

// What the boards of the result and ranking screens share.

namespace content::boards {

/// In the extra bank.
inline constexpr char kFolder[] = "other/fandrell/extra/";
/// The boards' digits, which the screens load for themselves.
inline constexpr auto kBoardFont = kit::fx::Font(6);

inline constexpr const char* kRankLetters[kStageRankCount] = {"S", "A", "B", "C", "D", "E"};
inline constexpr kit::Color kRankColours[kStageRankCount] = {
    kit::kGold, kit::kScarlet, kit::kOrange, kit::kTeal, kit::kCobalt, kit::kSlate};

/// Each player's colour, as the sights and life gauges in play show it.
inline constexpr kit::Color kSideColours[] = {kit::kSky, kit::kScarlet};

inline kit::fx::TextStyle digits(kit::Color color = kit::kSnow) {
    return {.font = kBoardFont, .color = color, .align = kit::fx::Align::Right};
}

inline kit::fx::TextStyle words(kit::fx::Font font = kit::fx::Font::Text28,
                                kit::Color color = kit::kSnow,
                                kit::fx::Align align = kit::fx::Align::Left) {
    return {.font = font, .color = color, .align = align};
}

/// "$[0]" to "$[count - 1]", each followed by `after`.
inline std::vector<std::string> valueTexts(int32_t count, const char* after = "") {
    std::vector<std::string> texts;
    texts.reserve(count);
    for (int32_t index = 0; index < count; ++index) {
        texts.push_back("$[" + std::to_string(index) + "]" + after);
    }
    return texts;
}

} // namespace content::boards
