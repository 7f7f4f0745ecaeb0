#include "engine/runtime/id_manager.h"

#include <array>

namespace {

constexpr uint32_t kSlotBits = 12;
constexpr uint32_t kSlotMask = (1u << kSlotBits) - 1;
static_assert(kSlotMask == _sIdManager::kSlotCount);

struct Slot {
    _sTask* task = nullptr;
    TaskHandle handle = 0; // The last one given out for this slot.
};

// Slot 0 stays empty, so no handle is 0.
std::array<Slot, kSlotMask + 1> slots;
uint32_t lastUsed = 0;
int32_t slotsInUse = 0;

Slot& slotOf(TaskHandle handle) {
    return slots[static_cast<uint32_t>(handle) & kSlotMask];
}

} // namespace

TaskHandle _sIdManager::create(_sTask* task) {
    if (task == nullptr || slotsInUse == kSlotCount) {
        return kNoTask;
    }
    do {
        lastUsed = lastUsed % kSlotMask + 1;
    } while (slots[lastUsed].task != nullptr);

    Slot& slot = slots[lastUsed];
    const uint32_t generation = (static_cast<uint32_t>(slot.handle) >> kSlotBits) + 1;
    // The generation wraps short of the sign bit: callers take any handle below 1 for none.
    slot.handle = static_cast<TaskHandle>((generation << kSlotBits | lastUsed) & INT32_MAX);
    slot.task = task;
    ++slotsInUse;
    return slot.handle;
}

void _sIdManager::destroy(TaskHandle handle) {
    if (get(handle) != nullptr) {
        slotOf(handle).task = nullptr;
        --slotsInUse;
    }
}

_sTask* _sIdManager::get(TaskHandle handle) {
    const Slot& slot = slotOf(handle);
    return slot.handle == handle ? slot.task : nullptr;
}

int32_t _sIdManager::getCount() {
    return slotsInUse;
}
