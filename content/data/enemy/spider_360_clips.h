#pragma once

#include "content/kit/enemy_files.h"
#include "content/kit/figure/creature.h"

#include <vector>

namespace kit {

/// The clips of the 360 family, which every one of its models shares, for a model that the game
/// draws at `drawScale` times its size, root motion included.
std::vector<EnemyFiles::Clip> spider360Clips(const Creature& spider, float drawScale);

} // namespace kit
