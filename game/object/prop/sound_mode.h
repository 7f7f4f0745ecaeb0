#pragma once

#include <cstdint>

/// The objects' sound mode; -1 silences the splashes of the breakable props.
inline int32_t g_iHvzObjSoundMode = 1;
