#pragma once

#include <cstdint>

/// The still screens of the attract sequence that come before the title.
enum class FrontScreen { Warning, Logo, Rating, Notice };

/// The front picture behind all of them: a small one of dim light in the middle, stretched over the
/// whole screen.
inline constexpr char kFrontBackdrop[] = "front_backdrop";
/// The rating's badge, beside its text.
inline constexpr char kRatingBadge[] = "front_rating_badge";
/// A white disc before each paragraph, tinted with the screen's colour.
inline constexpr char kParagraphMark[] = "front_mark";

/// The name of the screen's picture among the front pictures: the logo whole, and the heading of
/// the others, whose text is written as they are drawn.
const char* pictureOf(FrontScreen screen);

/// Draws the screen as it looks `frame` frames into the `length` for which it stays: it comes up
/// out of black and goes back into it.
void drawFrontScreen(FrontScreen screen, int32_t frame, int32_t length);
