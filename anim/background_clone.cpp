/*
 * Runs `SceneObject::clone` as a pool job. The job holds a plain pointer to the utility, which
 * must therefore stay at its address until the job has finished.
 */
#include "anim/background_clone.h"

#include "engine/runtime/system.h"
#include "foundation/thread/thread_pool.h"

namespace oxa {

void SceneObject::BackgroundCloneUtil::init(const SceneObject* source, SceneObject* destination) {
    // The job is armed before the pointers change, because arming waits for an earlier run that
    // may still read them.
    job_.set(proc, this);
    source_ = source;
    destination_ = destination;
}

bool SceneObject::BackgroundCloneUtil::executeClone() {
    return _sSystem::pThreadPool && _sSystem::pThreadPool->addJob(job_);
}

void SceneObject::BackgroundCloneUtil::proc(void* util, tovel::WorkerThread*) {
    const auto& self = *static_cast<const BackgroundCloneUtil*>(util);
    self.source_->clone(self.destination_);
}

} // namespace oxa
