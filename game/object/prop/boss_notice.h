#pragma once

#include "engine/runtime/id_manager.h"

/// A boss that owns explosive drums, and hears from them.
class DrumOwner {
public:
    /// A drum of this boss has exploded (false) or its marker's time is up (true).
    virtual void noticeDrum(bool timeUp) = 0;

protected:
    ~DrumOwner() = default;
};

/// Tells the boss behind the handle, if it lives and owns drums; otherwise nothing happens.
void send_boss_plant(TaskHandle boss, bool timeUp);
