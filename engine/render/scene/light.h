#pragma once

#include "engine/render/scene/camera.h"
#include "engine/render/scene/light_selection.h"

#include <cstdint>

/// A light source that shines along `vDirection`; being a camera, it can also render a shadow map.
/// At most four lights are active at once.
class _sLight : public _sCamera {
public:
    enum Kind : uint32_t {
        kKIND_NONE,
        kKIND_DIRECTIONAL,
        /// Counted and ordered, but models are not lit by it.
        kKIND_POINT,
    };

    /// The active lights.
    static inline LightSelection LightInfo;

    /// Null for an empty slot or one outside the table.
    static _sLight* get(uint32_t slot);
    static void entry(uint32_t slot, _sLight* light);
    static void erase(uint32_t slot);

    /// Enters the light in `slot`, replacing what is there; 0 picks the first free slot from 1.
    /// False when there is no such slot.
    bool initialize(uint32_t kind, uint32_t slot);
    /// Switches the light off and frees its slot. The destructor does neither.
    void terminate();

    /// A fifth light counts as enabled but does not shine.
    void enable(bool on);
    /// Adds the light to the active lights, leaving `bEnable` alone.
    void attach();
    /// Removes the light from the active lights, leaving `bEnable` alone.
    void detach();

    /// 0 while the light is in no slot.
    uint32_t ulSlot = 0;
    uint32_t ulKind = kKIND_NONE;
    bool bEnable = false;
    /// Used only while this is the first active light.
    _sSerial::_sVector4d vAmbient = _sSerial::_sVector4d::zero;
    _sSerial::_sVector4d vDiffuse = _sSerial::_sVector4d::zero;
    _sSerial::_sVector4d vSpecular = _sSerial::_sVector4d::zero;
    /// The owner's to use.
    float fParam[3] = {};
};
