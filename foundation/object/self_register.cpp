/*
 * Chains static registrars in a list and runs them under the global lock, so that one constructed
 * before the start registers at the start and a later one at once.
 */
#include "foundation/object/self_register.h"

#include "foundation/object/object.h"
#include "foundation/platform.h"

namespace peltrano {

using kiv::Platform::GlobalLock;

SelfRegister* SelfRegister::_pRoot = nullptr;

SelfRegister::SelfRegister(void (*registration)()) : registration_(registration) {
    const GlobalLock lock;
    next_ = std::exchange(_pRoot, this);
    // The lock covers both steps, so a start on another thread either finds this registrar in the
    // list or is seen here.
    if (Object::getObjectSystem()) {
        doRegister();
    }
}

SelfRegister::~SelfRegister() {
    const GlobalLock lock;
    SelfRegister** link = &_pRoot;
    while (*link != this) {
        link = &(*link)->next_;
    }
    *link = next_;
}

void SelfRegister::registerAll() {
    const GlobalLock lock;
    for (const SelfRegister* registrar = _pRoot; registrar; registrar = registrar->next_) {
        registrar->doRegister();
    }
}

} // namespace peltrano
