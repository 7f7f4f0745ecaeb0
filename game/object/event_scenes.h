#pragma once

class TObjAnim;

/// The helicopter that comes for the players at the cave's end, while it lives; null otherwise.
const TObjAnim* rescueHelicopter();
