/*
 * Counts the starts and stops of one shared ObjectSystem and keeps the start-up flags with it. The
 * first start creates it and fills it through the registrars, and the last stop deletes it. The
 * global lock guards the three variables that hold this state.
 */
#include "foundation/object/system.h"

#include "foundation/object/object.h"
#include "foundation/object/object_system.h"
#include "foundation/object/self_register.h"
#include "foundation/platform.h"

#include <utility>

namespace peltrano {
namespace {

using kiv::Platform::GlobalLock;

constexpr int kFlagBits = 16;
constexpr uint32_t kFlagMask = (1u << kFlagBits) - 1;

int startCount = 0;
uint32_t enabledFlags = 0;
ObjectSystem* objectSystem = nullptr;

} // namespace

void System::initializeSystem(uint32_t flags) {
    const GlobalLock lock;
    if (startCount++ > 0) {
        return;
    }
    // Flags of 0x00020006 give 6 & ~2 = 4: the checksum flag stays on and class verification is
    // turned off.
    enabledFlags = flags & kFlagMask & ~(flags >> kFlagBits);
    // Must precede the registrations, because registerClass drops a class while objectSystem is
    // null.
    objectSystem = new ObjectSystem;
    Object::registerClass();
    SelfRegister::registerAll();
}

void System::terminateSystem() {
    const GlobalLock lock;
    if (startCount > 0 && --startCount == 0) {
        enabledFlags = 0;
        delete std::exchange(objectSystem, nullptr);
    }
}

bool System::isEnabled(Flag flag) {
    const GlobalLock lock;
    return (enabledFlags & flag) != 0;
}

ObjectSystem* Object::getObjectSystem() {
    const GlobalLock lock;
    return objectSystem;
}

void registerClass(const ClassObject* classObject) {
    const GlobalLock lock;
    if (objectSystem) {
        objectSystem->registerClass(classObject);
    }
}

} // namespace peltrano
