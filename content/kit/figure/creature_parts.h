#pragma once

#include "content/kit/figure/anatomy.h"

// The meshes of a creature, which also serve animals that are rigged by hand.

namespace kit {

/// The point of a segment's skin in a direction from its centre, both before its pitch.
Vec3 onSkin(const Anatomy::Segment& segment, const Vec3& direction);

Mesh segmentMesh(const Anatomy::Segment& segment, int sides = 12);
Mesh upperLegMesh(const Anatomy::Leg& leg, int sides = 5);
Mesh lowerLegMesh(const Anatomy::Leg& leg, int sides = 5);
Mesh wingMesh(const Anatomy::Wing& wing);

/// A left eye at the origin that looks along +z. With pupils, its lid has the colour `brow`.
Mesh eyeMesh(const Anatomy::Eyes& eyes, Color brow, int sides = 8);
/// All the eyes of a head.
Mesh eyesMesh(const Anatomy::Eyes& eyes, const Anatomy::Segment& head, int sides = 8);
/// The left one of each, growing from the origin.
Mesh antennaMesh(const Anatomy::Feeler& antenna);
Mesh mandibleMesh(const Anatomy::Feeler& mandible);

} // namespace kit
