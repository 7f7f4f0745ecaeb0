#pragma once

#include "content/kit/model/rig.h"
#include "content/kit/motion/clips.h"

// The plant's arm that bursts from the ground is also the tentacle of the stage's scenes: the two
// share its one model file.

namespace kit {

/// Lies along +z: the boss stands it up by its placement.
Rig plantArmBRig();
/// Stood up along +y, swaying as if feeling for something.
Motion plantArmBStandsAndSways();

} // namespace kit
