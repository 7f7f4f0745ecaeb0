#pragma once

#include "anim/background_load.h"
#include "effect/kernel/fdk_data_inst.h"
#include "engine/database/scene_load.h"

#include <deque>

/// Reads the scenes and motions of one `AttachResource` on the worker threads. Destroying it waits
/// for those that are under way.
class FdkDataInst::LoadObj {
public:
    void registSceneDBBuffer(const void* data, uint32_t size, uint32_t slot);
    void registAnimDBBuffer(const void* data, uint32_t size, uint32_t slot);

    /// Starts the scenes, then the motions; stops and fails at the first that cannot start.
    bool create();
    bool isFinished() const;
    /// Puts what was read into the instance's slots. A load that failed leaves its slot alone.
    void setResources(FdkDataInst* instance);

private:
    template <class Request>
    struct Load {
        uint32_t slot = 0;
        Request request;
    };

    std::deque<Load<_sSerial::_sSceneDatabase::LoadObj>> scenes_;
    std::deque<Load<oxa::AnimDatabase::LoadObj>> motions_;
};
