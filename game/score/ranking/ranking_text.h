#pragma once

#include "game/score/text_queue.h"

#include <string>

struct RankEntry;

// Texts in the ranking font, whose small letters are blanks and icons. Values out of range show as
// the nearest thing that makes sense.

/// Two digits and the ordinal suffix; empty unless the position is from 1 to 99.
std::string make_rank_string(int32_t position);
/// Always ten glyphs: eight digits with their separators.
std::string make_score_string(int64_t points);

std::string make_ranking_string_1P(int32_t position, const RankEntry& entry);
std::string make_ranking_string_2P(int32_t position, const RankEntry& entry);

/// Queues a text in that font. "$c1" and "$c2" are the players' colours, at that opacity, and "$c3"
/// is gold. Null when there is no room.
hvzFont::Entry* queueRankingText(const char* text, uint8_t opacity = 0xFF);
