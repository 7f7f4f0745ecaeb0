#pragma once

// The parameter records of all the modules, for whoever writes effect data.

#include "effect/modules/records/animators.h"
#include "effect/modules/records/colors.h"
#include "effect/modules/records/motions.h"
#include "effect/modules/records/particles.h"
#include "effect/modules/records/placing.h"
#include "effect/modules/records/strips.h"
#include "effect/modules/records/texts.h"
#include "effect/modules/records/textures.h"
