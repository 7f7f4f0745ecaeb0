#pragma once

#include "engine/math/color.h"
#include "engine/math/fwd.h"
#include "engine/math/vector.h"
#include "engine/runtime/id_manager.h"

class FdkTrunk;

/// The slot number of no effect. Every operation accepts it, and any other negative number.
inline constexpr int32_t kNoEffect = -1;

struct EffectPlacement {
    /// Where an effect gets its place from, each frame. A direction turns its +z axis.
    enum MOVE_TYPE : int32_t {
        MOVE_NONE = 0,      ///< Stays as it was started.
        MOVE_POS_DIR = 1,   ///< `pos` and `dir`.
        MOVE_POS_PDIR = 2,  ///< `pos` and `followDir`.
        MOVE_PPOS_DIR = 3,  ///< `followPos` and `dir`.
        MOVE_PPOS_PDIR = 4, ///< `followPos` and `followDir`.
        MOVE_POS_ROT = 5,   ///< `pos`, and radians about x, y and z in `dir`.
        MOVE_MANUAL = 6,    ///< The owner places it and calls `ServerExec`.
        MOVE_MATRIX = 7,    ///< `matrix`.
        MOVE_SCENE = 8,     ///< A cut scene: not placed, and kept after its end.
    };
};

/// One place in the bridge's pool. Whoever started the effect writes its fields directly.
struct SEffectSlot {
    enum State : int32_t { kFree, kReserved, kLive, kFinished };

    bool holdsEffect() const { return state == kLive || state == kFinished; }
    bool isShortLived() const { return holdsEffect() && persistent == 0; }

    FdkTrunk* trunk = nullptr; ///< Never null while there is a bridge; idle in a free slot.
    State state = kFree;
    EffectPlacement::MOVE_TYPE moveType = EffectPlacement::MOVE_NONE;
    int32_t dataNo = 0;
    int32_t trunkNo = 0;
    /// 0 makes it short-lived: the bridge may end it at any time, so nobody keeps its number.
    int32_t persistent = 1;
    bool ownerCheck = false; ///< An effect that follows vectors ends with the task `ownerId`.
    TaskHandle ownerId = 0;
    const _sVector3d* followPos = nullptr;
    const _sVector3d* followDir = nullptr;
    _sVector3d pos;
    _sVector3d dir;
    const _sMatrix34* matrix = nullptr; ///< Also overrides the vectors.
    float scale = 1;                    ///< This and `color` act with move types 1 to 5.
    _sColor8 color = _sColor8::white;
    float step = 1;            ///< Effect frames per game frame.
    bool pauseWithGame = true; ///< Stands still during the continue and the stage result.
    bool visible = true;
    bool keep = false; ///< Holds its slot after its end, until it is deleted.
};
