#pragma once

#include "effect/kernel/wd_base.h"

/// Base of the render layer's resources and instances. They are made with `new` and given up with
/// `Destroy`, which keeps them alive for as long as a queued packet can still refer to them.
class TkContainer : public WdBase {
public:
    /// Starts deferring deletions, with room for `size` of them; the list grows when it must.
    static void Init(uint32_t size);
    /// Once a frame. A container dies at the second check after its `Destroy`.
    static void DeleteCheck();
    static void DeleteAll();
    /// Deletes all that waits and stops deferring: until `Init`, `Destroy` deletes at once.
    static void Terminate();

    /// Gives the container up. Always succeeds.
    virtual bool Destroy();

private:
    int32_t countdown_ = 0;
    bool queued_ = false;
};
