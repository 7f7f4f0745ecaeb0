#pragma once

class _sCamera;

/// The camera through which the 3D view is drawn; null while there is none.
_sCamera* mainViewCamera();

/// Has 3D effects sort by that camera, and cut scenes move it.
void pointEffectsAtMainCamera();
