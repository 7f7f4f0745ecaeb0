#pragma once

// A rack from which the strings of garlic and sausages hang, for whatever stage keeps food.

#include "content/kit/scenery/stage_set.h"

#include <cstdint>
#include <initializer_list>

namespace content::props {

/// Two posts and a bar, standing at `at` with the bar across its x axis turned by `yawDegrees`,
/// and the `strings` (arrangement numbers) hanging from the bar, evenly apart. The bar is above
/// the players' eyes, and the strings end level with them.
void hangingRack(kit::AreaSet& area, const kit::Vec3& at, float yawDegrees,
                 std::initializer_list<int32_t> strings);

} // namespace content::props
