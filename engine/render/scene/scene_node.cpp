/*
 * Sets up a scene node on top of the plain node, merges bounding spheres and prints a node's state
 * to the console. The merge is static and touches only the spheres it is given, so a tree can fold
 * children into a parent with it.
 */
#include "engine/render/scene/scene_node.h"

#include "engine/runtime/debug.h"

#include <cmath>

_sSceneNode::_sSceneNode(uint32_t number, _sSerial::_sBone* bone, uint32_t status)
    : _sNode(number, status), pBone(bone) {
    ulTypeId |= kTYPE_ID_SCENE_NODE;
}

void _sSceneNode::mergeBSphere(_sVector4d* sphere, const _sVector4d* other) {
    if (*sphere == _sVector4d::zero) {
        *sphere = *other;
        return;
    }
    if (*other == _sVector4d::zero) {
        return;
    }

    const _sVector3d offset = other->xyz() - sphere->xyz();
    const float growth = other->w - sphere->w;
    // Compares squares to spare the root. The sign of `growth` then tells which sphere is the
    // larger one.
    const bool oneHoldsTheOther = growth * growth >= offset.lengthSquared();
    if (oneHoldsTheOther) {
        if (growth >= 0) {
            *sphere = *other;
        }
        return;
    }

    // Cannot be 0 here: equal centres have passed the test above. Centres 0 and 4 with radii 1 and
    // 2 give a shift of 5 / 8, so centre 2.5 and radius 3.5, spanning -1 to 6.
    const float apart = offset.length();
    const float shift = (other->w + apart - sphere->w) / (2 * apart);
    *sphere = {sphere->xyz() + offset * shift, (other->w + apart + sphere->w) * 0.5f};
}

void _sSceneNode::putConsole(const char* prefix, uint32_t number) const {
    putHeader(prefix, number);
    putPose(prefix);
}

void _sSceneNode::putHeader(const char* prefix, uint32_t number) const {
    _sDebug::putConsole("%s%s[%d]<0x%6x>(%s)", prefix, getType(), number, printable(this),
                        name.c_str());
}

void _sSceneNode::putPose(const char* prefix) const {
    const auto put = [prefix](const char* format, const _sVector4d& v) {
        _sDebug::putConsole(format, prefix, v.x, v.y, v.z, v.w);
    };
    put("%s\t vBSphere - <%f %f %f %f>", vBSphere);
    put("%s\t mtxW[0] - <%f %f %f %f>", mtxW.row(0));
    put("%s\t mtxW[1] - <%f %f %f %f>", mtxW.row(1));
    put("%s\t mtxW[2] - <%f %f %f %f>", mtxW.row(2));
    put("%s\t mtxL[0] - <%f %f %f %f>", mtxL.row(0));
    put("%s\t mtxL[1] - <%f %f %f %f>", mtxL.row(1));
    put("%s\t mtxL[2] - <%f %f %f %f>", mtxL.row(2));
}
