#pragma once

#include "effect/modules/records/common.h"

namespace fdm {

struct MotionSet {
    static constexpr Id kId = kMotionSet;
    enum Order : int32_t { kInOrder, kRandomEach, kRandomFirst };
    struct Entry {
        int32_t resource = 0; ///< An entry of the leaf's motion list.
        float speed = 1;      ///< Negative plays backwards.
        float start = -1;     ///< Negative: the motion's own.
        float end = -1;
        int32_t loops = 0; ///< Further passes; negative: endless.
        /// On a model, set for a morph. On a camera, bit 0 picks the offset motion, and above 1 the
        /// leaf does not carry the camera. On a light, its index.
        int32_t mode = 0;
        Counter phase = kMyCounter; ///< Any other counter offsets the start.
        Flag phaseUsesLoops = 0;
        float loopWait = 0;
        float endWait = 0;
        Flag loopsFromFirst = 0; ///< Wraps to the motion's first frame instead of to `start`.
    };

    Order order = kInOrder;
    int32_t repeats = 0; ///< Of the whole list; negative: endless.
    RandomKind random = kRandomOnce;
    Flag links = 0;
    float linkFrames = 0;
    KeyList<Entry> entries;
    Flag notifies = 0; ///< At the end of every pass.
    int32_t value1 = 0, value2 = 0;
};

struct SimpleNoticeByFrame {
    static constexpr Id kId = kSimpleNoticeByFrame;
    static constexpr int32_t kEndless = -1;
    struct Notice {
        float interval = 0; ///< Since the notice before.
        float value1 = 0, value2 = 0;
        Counter counter = kMyCounter;
    };

    int32_t repeats = 0;
    KeyList<Notice> notices;
};

/// Watches the motion of the model that the branch follows.
struct SimpleNoticeByMotion {
    static constexpr Id kId = kSimpleNoticeByMotion;
    struct Notice {
        float frame = 0;
        float value1 = 0, value2 = 0;
    };

    KeyList<Notice> notices;
};

/// The same, sending the address of a node's matrix and the node's number.
struct SimpleNoticeNMByMotion {
    static constexpr Id kId = kSimpleNoticeNMByMotion;
    struct Notice {
        float frame = 0; ///< Negative: in every frame.
        int32_t node = 0;
        Placement placement;
    };

    KeyList<Notice> notices;
};

static_assert(sizeof(MotionSet) == 36 && sizeof(MotionSet::Entry) == 44);

} // namespace fdm
