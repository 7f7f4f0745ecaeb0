#pragma once

#include "content/kit/scene_builder.h"

#include <cstdint>

namespace content {

/// Adds the dome of a `SkyKind`.
_sSerial::_sShapeHeader* addSky(kit::SceneBuilder& scene, int32_t kind);

/// Adds the model that travels with the ride, which the backdrop looks for in the stage's own scene
/// file. Leave it out of the file's skeletons. Stages other than these have none, and get null:
/// - 3: mountains in a ring round the ride, from 2000 units away.
/// - 5: the river, 4000 units square at the height 0 of the point at which the script places it.
/// - 6: the ocean, at height 0 and out to the horizon.
_sSerial::_sShapeHeader* addFarModel(kit::SceneBuilder& scene, int32_t stage);

} // namespace content
