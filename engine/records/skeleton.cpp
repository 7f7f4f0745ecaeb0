/*
 * Lists the skeleton's stored fields, fills it with new bones and finds bones by a scan from the
 * front.
 */
#include "engine/records/skeleton.h"

#include "engine/records/library.h"
#include "engine/records/record_array.h"
#include "foundation/object/reflect.h"

namespace _sSerial {

PELTRANO_DEFINE_CLASS(_sSerial::_sSkeleton, Lib_sSerial) {
    PELTRANO_OPTIONAL_FIELD(bone);
    PELTRANO_FIELD(blendBoneNumber);
}

void _sSkeleton::createBone(uint32_t count) {
    // The skeleton lets go of its old bones here, so don't keep plain pointers to them across this
    // call.
    bone = createRecords<_sBone>(count);
}

_sBone* _sSkeleton::getBoneByName(const char* text) const {
    return findResource(bone, &_sResource::name, text);
}

_sBone* _sSkeleton::getBoneByFullName(const char* text) const {
    return findResource(bone, &_sResource::fullName, text);
}

} // namespace _sSerial
