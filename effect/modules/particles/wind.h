#pragma once

#include "effect/modules/module.h"
#include "effect/modules/records/particles.h"

namespace fdm {

/// A velocity that passes through a list of entries, of which it needs at least one.
class Wind {
public:
    using Entry = ParticleBillboard::Wind;

    Wind(const ModuleBase& module, const FdkKeys<Entry>& entries, bool loops);

    /// After the last entry of a list that does not loop, the velocity stays as it is.
    void _SetWindInnerSet(float step);
    const Vec3& velocity() const { return velocity_; }

private:
    const Entry& entry() const { return entries_[index_]; }
    void carryOver(const Entry& next);
    void _SetWindParam(bool drawDuration);
    bool skipFinishedEntries();

    const ModuleBase& module_;
    const FdkKeys<Entry> entries_;
    const bool loops_;
    uint32_t index_ = 0;
    Vec3 from_, to_, velocity_;
    float duration_ = 0, remaining_ = 0, pending_ = 0, power_ = 0;
    bool started_ = false, finished_ = false;
};

} // namespace fdm
