#pragma once

#include "engine/math/matrix34.h"
#include "engine/math/matrix44.h"
