/*
 * Hands the library's registration function to a static object, and stops compilation if the
 * object system is older than 0x10000.
 */
#include "engine/records/library.h"

#include "foundation/object/self_register.h"

namespace _sSerial {
namespace {

constexpr int kOldestObjectSystem = 0x10000;
static_assert(peltrano::LibraryBase::getSystemVersion() >= kOldestObjectSystem,
              "obsolete system!\n");

const peltrano::SelfRegister Lib_sSerialRegister(Lib_sSerial::registerLibrary);

} // namespace
} // namespace _sSerial
