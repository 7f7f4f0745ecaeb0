#pragma once

#include "content/data/front/painter.h"
#include "content/kit/typeface.h"

#include <string_view>

namespace front {

/// Heavy, slanted letters with a black rim, from `top` at the top to `bottom`.
kit::Image headline(std::u16string_view text, int size, _sColor8 top = _sColor8(0xFFFFF870),
                    _sColor8 bottom = _sColor8(0xFFFF6A10));

enum class Align { Left, Centre };

/// Writes a line whose baseline runs through `pen`: from it, or around it.
void write(Painter& painter, const kit::Typeface& face, std::u16string_view text, Point pen,
           _sColor8 color = _sColor8::white, Align align = Align::Left);

} // namespace front
