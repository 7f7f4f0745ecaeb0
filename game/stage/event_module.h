#pragma once

#include "game/core/link_list.h"
#include "game/stage/event.h"

#include <bit>
#include <cstddef>
#include <utility>

/// A named mailbox for the stage's events. Its owner keeps it as a member and polls it each frame:
///
///     HVZEventModule events_{event_module::kEnemyWatch};
///     ...
///     if (events_.take() == kEventNormal) { startWatching(events_.param(0)); }
///     if (watchIsOver) { events_.complete(); }
///
/// It registers with the stage manager that exists when it is made (without one it gets no mail),
/// and either may be destroyed first.
class HVZEventModule : public acpLinkList {
public:
    /// The name is not copied.
    explicit HVZEventModule(const char* moduleName);
    virtual ~HVZEventModule() = default;

    /// The kind of the waiting event, or `kEventIdle`. Afterwards the module is free for the next;
    /// the parameters stay until that comes.
    int32_t take() { return std::exchange(kind, kEventIdle); }
    bool isIdle() const { return kind == kEventIdle; }

    int32_t param(size_t index) const { return parameters[index]; }
    float paramFloat(size_t index) const { return std::bit_cast<float>(parameters[index]); }

    /// Tells the stage that the step which this module was given is over.
    void complete() { reply = kEventCountDown; }

    EventParameters parameters{};
    const char* name;
    int32_t reply = kEventIdle; ///< The stage manager reads and resets it every frame.
    int32_t kind = kEventIdle;
    int32_t ownerWord = 0; ///< Free for the owner's use.
};
