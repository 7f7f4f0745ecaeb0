#pragma once

#include "engine/database/scene_load.h"

#include <memory>

namespace _sSerial {

/// The context of the four `_sSceneDatabase::readSeparateImage...Callback` functions, which read a
/// scene file and then the separate images that follow it:
///
///     Header   takes the first 16 bytes; answers the length of the object data
///     Normal   takes the object data; answers 0 while they are read in the background, then the
///              bytes of separate images that follow, or -1 when there are none or the read failed
///     Stream   takes the next piece; answers the bytes consumed, or -1 at the end or on an error
///     Cancel   undoes what was done; answers -1 once the request is given up
struct SeparateStream {
    enum class State : int32_t {
        Idle = 2,
        HeaderRead = 4,
        DatabaseUp = 8,
        Complete = 16,
        Cancelled = 32,
    };

    _sSceneDatabase* database = nullptr;
    std::unique_ptr<_sSceneDatabase::LoadObj> request;
    State state = State::Idle;
};

} // namespace _sSerial
