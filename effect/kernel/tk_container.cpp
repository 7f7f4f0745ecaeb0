/*
 * Keeps containers that were given up in one list and counts each down once per check. `Destroy`
 * sets the count to 1, the first check lowers it to 0 and the second deletes.
 */
#include "effect/kernel/tk_container.h"

#include <vector>

namespace {

std::vector<TkContainer*>* _ppDestroyList = nullptr;

} // namespace

void TkContainer::Init(uint32_t size) {
    if (!_ppDestroyList) {
        _ppDestroyList = new std::vector<TkContainer*>;
    }
    _ppDestroyList->reserve(size);
}

bool TkContainer::Destroy() {
    if (!_ppDestroyList) {
        delete this;
    } else if (!queued_) {
        // Without this mark a second `Destroy` would list the object again, and it would be
        // deleted twice.
        queued_ = true;
        countdown_ = 1;
        _ppDestroyList->push_back(this);
    }
    return true;
}

void TkContainer::DeleteCheck() {
    if (!_ppDestroyList) {
        return;
    }
    // Destructors run inside this walk, so none may queue another container: that would grow the
    // list under it.
    std::erase_if(*_ppDestroyList, [](TkContainer* container) {
        if (container->countdown_-- > 0) {
            return false;
        }
        delete container;
        return true;
    });
}

void TkContainer::DeleteAll() {
    while (_ppDestroyList && !_ppDestroyList->empty()) {
        DeleteCheck();
    }
}

void TkContainer::Terminate() {
    DeleteAll();
    delete _ppDestroyList;
    _ppDestroyList = nullptr;
}
