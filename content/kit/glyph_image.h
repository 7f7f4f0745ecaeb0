#pragma once

#include "content/kit/image.h"

namespace kit {

/// The picture of a character and where it lies from the pen, in pixels.
struct GlyphImage {
    Image image;  ///< Without pixels for a blank.
    int left = 0; ///< From the pen to the left edge.
    int top = 0;  ///< The height of the top edge above the baseline.
    int advance = 0;

    /// The pixel that far right of the pen and above the baseline; transparent outside the image.
    _sColor8 at(int x, int y) const;

    /// Moved right and up, with the same advance.
    GlyphImage moved(int x, int y) const;
    /// With the picture in the middle of a new advance.
    GlyphImage centred(int newAdvance) const;
    /// With `front` painted over it from the same pen.
    GlyphImage under(const GlyphImage& front) const;
};

} // namespace kit
