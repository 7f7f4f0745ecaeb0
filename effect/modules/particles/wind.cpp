/*
 * Leads a velocity through a list of entries, each of which either eases it toward a drawn target
 * or adds an eased acceleration to it. Each call first skips the entries that have run out,
 * handing the surplus time to the next, and then updates the velocity from the share of the entry
 * that has passed.
 */
#include "effect/modules/particles/wind.h"

#include "effect/modules/animation/dice.h"
#include "effect/modules/animation/timing.h"

#include <utility>

namespace fdm {

Wind::Wind(const ModuleBase& module, const FdkKeys<Entry>& entries, bool loops)
    : module_(module), entries_(entries), loops_(loops) {
    _SetWindParam(true);
}

// Has to run while `index_` still names the entry being left. A change of kind cannot reuse `to_`
// as the starting value, since one kind holds velocities and the other accelerations.
void Wind::carryOver(const Entry& next) {
    if ((entry().accelerates != 0) == (next.accelerates != 0)) {
        from_ = to_;
    } else if (entry().accelerates) {
        from_ = velocity_;
    } else {
        from_ = Vec3::zero;
        velocity_ = to_;
    }
}

void Wind::_SetWindParam(bool drawDuration) {
    const Dice dice = Dice::of(module_, entry());
    if (drawDuration) {
        remaining_ = duration_ = dice.draw(entry().duration, 0);
    }
    to_ = dice.draw(entry().target, 1);
    power_ = dice.draw(entry().power, 4);
}

bool Wind::skipFinishedEntries() {
    LapGuard guard(index_);
    while (pending_ >= remaining_) {
        pending_ -= remaining_;
        const uint32_t next = (index_ + 1) % entries_.size();
        if (next == 0 && !loops_) {
            return false;
        }
        carryOver(entries_[next]);
        index_ = next;
        _SetWindParam(true);
        if (guard.isStuck(index_, duration_, pending_)) {
            return false;
        }
    }
    return true;
}

void Wind::_SetWindInnerSet(float step) {
    if (std::exchange(started_, true) && Dice::of(module_, entry()).redraws(step)) {
        carryOver(entry());
        _SetWindParam(false);
    }
    finished_ = finished_ || !skipFinishedEntries();
    if (finished_) {
        return;
    }
    // Takes off the step of the call before and keeps this one for the next. With duration 10 and
    // steps of 4 the calls see 10, 6 and 2 left; the fourth passes 2 on to the next entry.
    remaining_ -= std::exchange(pending_, step);
    if (duration_ == 0) {
        return;
    }
    const float share =
        easedProgress(entry().interpolation, entry().easeIn, power_, remaining_, duration_)
            .value_or(1);
    const Vec3 value = _sMath::lerp(from_, to_, share);
    velocity_ = entry().accelerates ? velocity_ + value * step : value;
}

} // namespace fdm
