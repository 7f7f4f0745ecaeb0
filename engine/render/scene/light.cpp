/*
 * Keeps a table of lights by slot and, beside it, the short list of those switched on. A light
 * first takes a slot; enabling it then adds the slot number to the shared `LightInfo`. Each change
 * to that list ends in a recount that reads the kinds back through the table, so an active light
 * has to stay in its slot.
 */
#include "engine/render/scene/light.h"

#include "engine/render/scene/scene.h"

#include <algorithm>
#include <span>

namespace {

/// A directional light at position i > 0 adds this less i to the combination code, which leaves
/// room below it for every number of point lights that could follow fewer directional ones.
constexpr uint8_t kCombinationStep = 5;

uint32_t kindInSlot(uint32_t slot) {
    const _sLight* light = _sLight::get(slot);
    return light ? light->ulKind : _sLight::kKIND_NONE;
}

std::span<uint8_t> activeSlots(LightSelection& selection) {
    return {selection.slots, selection.count};
}

// Needs the directional lights in front, since what they add depends on position. Two directional
// lights and a point light give 0 + 4 + 1 = 5; three directional ones give 0 + 4 + 3 = 7.
void recount(LightSelection& selection) {
    selection.combination = selection.directionalCount = selection.directionalOrPointCount = 0;
    for (uint8_t position = 0; position < selection.count; ++position) {
        const uint32_t kind = kindInSlot(selection.slots[position]);
        if (kind == _sLight::kKIND_DIRECTIONAL) {
            ++selection.directionalCount;
            ++selection.directionalOrPointCount;
            selection.combination += position > 0 ? kCombinationStep - position : 0;
        } else if (kind == _sLight::kKIND_POINT) {
            ++selection.directionalOrPointCount;
            ++selection.combination;
        }
    }
}

} // namespace

_sLight* _sLight::get(uint32_t slot) {
    return slot < _sScene::kLightSlots ? _sScene::pLightList[slot] : nullptr;
}

void _sLight::entry(uint32_t slot, _sLight* light) {
    if (slot < _sScene::kLightSlots) {
        _sScene::pLightList[slot] = light;
    }
}

void _sLight::erase(uint32_t slot) {
    entry(slot, nullptr);
}

bool _sLight::initialize(uint32_t kind, uint32_t slot) {
    if (slot == 0) {
        do {
            // Stops one past the table at the latest, where `get` returns null, so a full table
            // ends in the failure below.
            ++slot;
        } while (get(slot));
    }
    if (slot >= _sScene::kLightSlots) {
        return false;
    }
    ulSlot = slot;
    ulKind = kind;
    entry(slot, this);
    return true;
}

void _sLight::terminate() {
    // Has to come first: `detach` finds the light by `ulSlot`, which is cleared below.
    enable(false);
    if (ulSlot != 0) {
        erase(ulSlot);
    }
    ulKind = kKIND_NONE;
    ulSlot = 0;
}

void _sLight::enable(bool on) {
    if (on == bEnable) {
        return;
    }
    if (on) {
        attach();
    } else {
        detach();
    }
    bEnable = on;
}

void _sLight::attach() {
    LightSelection candidates = LightInfo;
    const auto active = activeSlots(candidates);
    if (candidates.count == LightSelection::kMaxLights ||
        std::find(active.begin(), active.end(), ulSlot) != active.end()) {
        return;
    }
    candidates.slots[candidates.count++] = static_cast<uint8_t>(ulSlot);

    LightInfo.count = 0;
    // One pass per kind: a point light in slot 3 joined by a directional one in slot 5 gives 5, 3.
    // A light of another kind is left out.
    for (const Kind kind : {kKIND_DIRECTIONAL, kKIND_POINT}) {
        for (const uint8_t slot : activeSlots(candidates)) {
            if (kindInSlot(slot) == kind) {
                LightInfo.slots[LightInfo.count++] = slot;
            }
        }
    }
    recount(LightInfo);
}

void _sLight::detach() {
    const auto active = activeSlots(LightInfo);
    // Keeps the order of the remaining lights, on which `recount` relies.
    const auto end = std::remove(active.begin(), active.end(), ulSlot);
    LightInfo.count = static_cast<uint8_t>(end - active.begin());
    recount(LightInfo);
}
