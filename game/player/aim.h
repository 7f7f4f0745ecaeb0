#pragma once

#include "engine/math/vector3.h"
#include "game/core/side.h"

// Where each side aims. The players write these every frame; shots and effects follow them.

/// In camera space, from the eye through the sight: x and y are pixels from the window's centre.
inline _sVector3d gan_v[kSideCount];

/// In the world: the muzzle, the way from the grip to it, and where a shot's hit test starts.
inline _sVector3d gan_pos1P, gan_pos2P;
inline _sVector3d gan_pos1V, gan_pos2V;
inline _sVector3d col_pos1P, col_pos2P;

inline _sVector3d& muzzleOf(int32_t side) {
    return side == kSide1P ? gan_pos1P : gan_pos2P;
}
inline _sVector3d& barrelOf(int32_t side) {
    return side == kSide1P ? gan_pos1V : gan_pos2V;
}
inline _sVector3d& shotStartOf(int32_t side) {
    return side == kSide1P ? col_pos1P : col_pos2P;
}
