#include "engine/records/skeleton.h"

#include "engine/records/library.h"
#include "foundation/object/reflect.h"

namespace _sSerial {

PELTRANO_DEFINE_CLASS(_sSerial::_sSkeleton, Lib_sSerial) {
    PELTRANO_OPTIONAL_FIELD(bone);
    PELTRANO_FIELD(blendBoneNumber);
}

void _sSkeleton::createBone(uint32_t count) {
    bone = peltrano::ObjectVector<_sBone>(count);
    for (peltrano::Ref<_sBone>& slot : bone) {
        slot = peltrano::create<_sBone>();
    }
}

_sBone* _sSkeleton::getBoneByName(const char* text) const {
    return findResource(bone, &_sResource::name, text);
}

_sBone* _sSkeleton::getBoneByFullName(const char* text) const {
    return findResource(bone, &_sResource::fullName, text);
}

} // namespace _sSerial
