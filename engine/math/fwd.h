#pragma once

namespace _sSerial {
struct _sVector2d;
struct _sVector3d;
struct _sVector4d;
struct _sQuaternion;
struct _sMatrix34;
struct _sMatrix44;
struct _sColor8;
} // namespace _sSerial

// The whole program computes with these, so they need no qualification.
using _sSerial::_sColor8;
using _sSerial::_sMatrix34;
using _sSerial::_sMatrix44;
using _sSerial::_sQuaternion;
using _sSerial::_sVector2d;
using _sSerial::_sVector3d;
using _sSerial::_sVector4d;
