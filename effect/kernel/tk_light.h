#pragma once

#include "engine/render/scene/light.h"

/// A light of an effect. It takes no light slot of the engine.
class TkLight : public _sLight {
public:
    enum Role : uint32_t { kAmbient = 0, kDirectional = 2 };

    uint32_t kind = kAmbient;
};
