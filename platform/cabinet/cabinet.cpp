/*
 * Hands out the installed cabinet, or a scripted one made on first use. Nested replacements must
 * end in reverse order, as each restores the pointer it found.
 */
#include "platform/cabinet/cabinet.h"

#include "platform/cabinet/scripted_cabinet.h"

#include <utility>

namespace platform {
namespace {

Cabinet* installedCabinet = nullptr;

} // namespace

Cabinet& cabinet() {
    if (installedCabinet != nullptr) {
        return *installedCabinet;
    }
    static ScriptedCabinet untouched;
    return untouched;
}

ScopedCabinet::ScopedCabinet(Cabinet& replacement)
    : previous_(std::exchange(installedCabinet, &replacement)) {}

ScopedCabinet::~ScopedCabinet() {
    installedCabinet = previous_;
}

} // namespace platform
