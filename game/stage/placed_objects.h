#pragma once

#include "engine/math/fwd.h"

#include <cstdint>

namespace _sSerial {
class _sBone;
}

// The plants and props that "__ssp__" points of the arrangement place. One manager keeps those of
// the areas around the ride, another those of a cut scene's set; both are tasks of the task system
// that is current when they are made. Without its manager, a call does nothing.

/// `kArrangeMove`: the same areas lie elsewhere now, under new ids.
enum ArrangeChange : int32_t {
    kArrangeBuild = 0,
    kArrangeFollow = 1,
    kArrangeRebuild = 2,
    kArrangeMove = 3
};

void new_HVZArrangeObjectManager();
void delete_HVZArrangeObjectManager();
/// `mode` is an `ArrangeChange`.
void HVZArrangeObjectManager_changeArea(int32_t mode);

void new_HVZArrangeObjectManagerOrtha();
void delete_HVZArrangeObjectManagerOrtha();
/// Adds the object that the bone's name asks for, if any, to the set.
void gOrthaCreateArrangeObject(_sSerial::_sBone* bone, const _sMatrix34* partMatrix);
/// Call after the last of them.
void gOrthaCreateArrangeObjectDone();
/// Clears the set in the next frame.
void gOrthaDeleteArrangeObject();
