#pragma once

#include "engine/math/angle.h"
#include "engine/math/matrix34.h"

// Where the models of hair and earrings lie, relative to the head joint that they hang from.

inline _sMatrix34 hairMounting() {
    using _sMath::degreesToRadians;
    return _sMatrix34::rotationZ(degreesToRadians(-120)) * _sMatrix34::rotationY(-_sMath::kHalfPi) *
           _sMatrix34::fromTranslation({0, 1.168f, -0.648f}) *
           _sMatrix34::rotationX(degreesToRadians(17.5f));
}

inline _sMatrix34 earringMounting() {
    using _sMath::degreesToRadians;
    return _sMatrix34::rotationZ(-_sMath::kHalfPi) * _sMatrix34::rotationY(_sMath::kHalfPi) *
           _sMatrix34::rotationX(degreesToRadians(30)) *
           _sMatrix34::fromTranslation({-0.718f, 0.426f, -0.254f}) *
           _sMatrix34::rotationY(degreesToRadians(13));
}
