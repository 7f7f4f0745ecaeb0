#pragma once

// What a recipe needs to make models and clips. docs/data.md is the introduction.

#include "content/kit/model/path.h"
#include "content/kit/model/rig.h"
#include "content/kit/model/solids.h"
#include "content/kit/model/textures.h"
#include "content/kit/motion/clips.h"
#include "content/kit/noise.h"
#include "content/kit/palette.h"
