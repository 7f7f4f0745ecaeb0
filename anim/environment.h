#pragma once

#include <cstdint>

namespace oxa {

/// Process-wide settings of the animation library.
struct Environment {
    enum UpdateMode : int32_t {
        kPerUpdate = 0, ///< An animation advances by its speed once per update.
        kByTime = 1,    ///< It advances by `_framePerSecond` x elapsed seconds x its speed.
    };

    /// Switches every animation to time-based stepping. 0 stands for the engine's frame rate
    /// (60 when the engine does not wait for frames).
    static void dependOnTime(uint16_t framesPerSecond);

    static inline int32_t _updateMode = kPerUpdate;
    static inline uint16_t _framePerSecond = 0;

    /// While not 0, blends of compact rotations whose two arcs end up further apart than this
    /// (squared dot product below it) take the arc nearer to the node's previous rotation.
    static inline float _invSlerpEpsilon = 0.0f;
};

} // namespace oxa
