/*
 * Describes glyphs and their kerning entries for serialization, and finds the kerning of a
 * character pair by binary search.
 */
#include "engine/font/delvin/glyph.h"

#include "engine/font/delvin/library.h"
#include "foundation/object/reflect.h"

#include <algorithm>

PELTRANO_DEFINE_CLASS(delvin::KerningInfo, Libdelvin) {
    PELTRANO_FIELD(second);
    PELTRANO_FIELD(amount);
}

PELTRANO_DEFINE_CLASS(delvin::Glyph, Libdelvin) {
    PELTRANO_FIELD(code);
    PELTRANO_FIELD(cell_inc_x);
    PELTRANO_FIELD(cell_inc_y);
    PELTRANO_FIELD(page);
    PELTRANO_FIELD(origin_x);
    PELTRANO_FIELD(origin_y);
    PELTRANO_FIELD(box_x1);
    PELTRANO_FIELD(box_y1);
    PELTRANO_FIELD(box_x2);
    PELTRANO_FIELD(box_y2);
    PELTRANO_FIELD(kerning_info_cnt);
    PELTRANO_OPTIONAL_FIELD(kerning_info);
}

int32_t delvin::Glyph::getKerningAmount(uint16_t second) const {
    if (kerning_info_cnt == 0) {
        return 0;
    }
    // Finds the first entry not below the wanted code, which needs the list in ascending order.
    // With entries 0x41 and 0x56, a search for 0x42 stops at 0x56, so equality must still be
    // tested.
    const auto found = std::partition_point(
        kerning_info.begin(), kerning_info.end(),
        [second](const peltrano::Ref<KerningInfo>& entry) { return entry->second < second; });
    return found != kerning_info.end() && (*found)->second == second ? (*found)->amount : 0;
}
