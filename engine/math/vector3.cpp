#include "engine/math/vector3.h"

namespace _sSerial {

_sVector3d _sVector3d::anyPerpendicular() const {
    // Leaving out the smaller of x and z keeps the result clear of zero.
    const _sVector3d side = std::abs(x) > std::abs(z) ? _sVector3d(-y, x, 0) : _sVector3d(0, -z, y);
    const float sideLength = side.length();
    return sideLength > 0 ? side / sideLength : unitPX;
}

} // namespace _sSerial
