#pragma once

#include "engine/math/matrix.h"
#include "engine/math/vector.h"
#include "engine/render/scene/node.h"

namespace _sSerial {
class _sBone;
}

/// The node of one bone: its matrices, its bounding sphere and its entry in the skinning palette.
class _sSceneNode : public _sNode {
public:
    static constexpr int32_t kNoBlendIndex = -1;

    /// Remembers the bone without reading it.
    _sSceneNode(uint32_t number, _sSerial::_sBone* bone, uint32_t status);

    const char* getType() const override { return "_sSceneNode"; }
    void putConsole(const char* prefix, uint32_t number) const override;

    void setLocalMatrix(const _sSerial::_sMatrix34* matrix) { setMatrix(mtxL, *matrix); }
    void setWorldMatrix(const _sSerial::_sMatrix34* matrix) { setMatrix(mtxW, *matrix); }
    void setDefaultMatrix(const _sSerial::_sMatrix34* matrix) { setMatrix(mtxDefault, *matrix); }

    /// Grows `sphere` to enclose `other`. A sphere of four zeros is no sphere.
    static void mergeBSphere(_sSerial::_sVector4d* sphere, const _sSerial::_sVector4d* other);

    /// World-space centre and, in w, radius; encloses the node's model and its children.
    _sSerial::_sVector4d vBSphere = _sSerial::_sVector4d::zero;
    int32_t slBlendIndex = kNoBlendIndex;
    /// Relative to the parent.
    _sSerial::_sMatrix34 mtxL = _sSerial::_sMatrix34::unit;
    /// As the tree's last update left it.
    _sSerial::_sMatrix34 mtxW = _sSerial::_sMatrix34::unit;
    /// Both the last factor of the palette entry and the pose that `setDefaultData` restores.
    _sSerial::_sMatrix34 mtxDefault = _sSerial::_sMatrix34::unit;
    _sSerial::_sBone* pBone;

protected:
    void putHeader(const char* prefix, uint32_t number) const;
    void putPose(const char* prefix) const;

private:
    void setMatrix(_sSerial::_sMatrix34& target, const _sSerial::_sMatrix34& value) {
        target = value;
        ulStatus |= kSTATUS_MATRIX_CHANGED;
    }
};
