#pragma once

#include "content/kit/image.h"

/// The still screens of the attract sequence that come before the title.
namespace front {

/// Dim light in the middle, darker to the edges; small, for stretching over the screen.
kit::Image paintFrontBackdrop();

/// The game's own emblem and name.
kit::Image paintLogo();
/// The headings of the warning, the rating and the notice, whose text the game writes itself.
kit::Image paintWarning();
kit::Image paintRating();
kit::Image paintNotice();
/// The rating's badge and the age it names.
kit::Image paintRatingBadge();
/// A white disc, to be tinted.
kit::Image paintParagraphMark();

} // namespace front
