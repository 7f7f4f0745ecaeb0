#pragma once

#include "anim/scene_object.h"
#include "foundation/thread/job.h"

namespace oxa {

/// Clones a scene object on the engine's worker pool. Neither object may be touched between
/// `executeClone` and `isFinished`. Arming it again or destroying it waits for its job.
class SceneObject::BackgroundCloneUtil {
public:
    BackgroundCloneUtil(const SceneObject* source, SceneObject* destination)
        : source_(source), destination_(destination) {}

    /// Arms it for another clone.
    void init(const SceneObject* source, SceneObject* destination);
    /// Queues the job; false when there is no pool.
    bool executeClone();
    bool isFinished() const { return job_.isFinished(); }

private:
    static void proc(void* util, tovel::WorkerThread* worker);

    const SceneObject* source_;
    SceneObject* destination_;
    tovel::Job job_{proc, this};
};

} // namespace oxa
