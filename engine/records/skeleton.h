#pragma once

#include "engine/records/bone.h"

namespace _sSerial {

/// The hierarchy of one model. The record checks nothing of what a file gives it.
class _sSkeleton : public _sResource {
    PELTRANO_CLASS(_sSkeleton, _sResource);

public:
    /// The most palette matrices that the shaders hold.
    static constexpr uint32_t kMaxBlendBones = 96;

    /// Replaces all bones by `count` new ones.
    void createBone(uint32_t count);
    /// Does nothing: bones go when they are replaced, or with the skeleton.
    void destroyBone() {}

    /// The first bone of exactly that name, or null.
    _sBone* getBoneByName(const char* text) const;
    _sBone* getBoneByFullName(const char* text) const;

    /// The root first, and parents before their children. A slot may be empty.
    peltrano::ObjectVector<_sBone> bone;
    /// The number of matrices in the model's skinning palette.
    uint32_t blendBoneNumber = 0;
};

} // namespace _sSerial
