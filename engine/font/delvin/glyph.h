#pragma once

#include "foundation/object/object.h"

namespace delvin {

/// How the distance to one following character differs from the advance.
class KerningInfo : public peltrano::Object {
    PELTRANO_CLASS(KerningInfo, peltrano::Object);

public:
    uint16_t second = 0; ///< UCS-2.
    int32_t amount = 0;  ///< Texels; negative is closer.
};

/// One character of a font. Lengths are texels of its page.
class Glyph : public peltrano::Object {
    PELTRANO_CLASS(Glyph, peltrano::Object);

public:
    /// The `page` of a glyph that only advances the pen.
    static constexpr uint16_t kNoPage = 0xFFFF;

    /// 0 when the pair has no entry.
    int32_t getKerningAmount(uint16_t second) const;

    uint16_t code = 0;       ///< UCS-2.
    uint16_t cell_inc_x = 0; ///< The advance.
    uint16_t cell_inc_y = 0; ///< Stored only.
    uint16_t page = 0;       ///< The number of a texture in the font's scene file.
    int16_t origin_x = 0;    ///< From the pen to the image's left edge.
    int16_t origin_y = 0;    ///< The height of the image's top edge above the baseline.
    /// The image on the page; the second corner lies just outside it.
    uint16_t box_x1 = 0;
    uint16_t box_y1 = 0;
    uint16_t box_x2 = 0;
    uint16_t box_y2 = 0;
    uint16_t kerning_info_cnt = 0;
    peltrano::ObjectVector<KerningInfo> kerning_info; ///< In ascending order of `second`.
};

} // namespace delvin
