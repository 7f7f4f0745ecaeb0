#pragma once

#include "engine/math/vector3.h"
#include "foundation/object/library.h"
#include "foundation/object/object.h"

namespace fandrell_kiv {

class Libfandrell_kiv : public peltrano::Library<Libfandrell_kiv> {
public:
    static constexpr int32_t kVersion = 1002;
    static constexpr int32_t kOldestVersion = 1000;

    Libfandrell_kiv() : Library("fandrell_kiv", kVersion) {}

    bool testVersion(int version) const override {
        return version >= kOldestVersion && version <= kVersion;
    }
};

/// A camera as effect resource data stores it.
class FandrellCameraResource : public peltrano::Object {
    PELTRANO_CLASS(FandrellCameraResource, peltrano::Object);

public:
    uint8_t _cameraID = 0; ///< Names a scene manager, through `TkEnv::sceneManagerIdOfCamera`.
    _sVector3d _position;
    _sVector3d _target;
    _sVector3d _upVector; ///< Zero means +Y.
    float _fFovY = 0;     ///< Degrees.
    float _fAspect = 0;   ///< As authored; a camera takes its viewport's.
    float _fNear = 1;
    float _fFar = 1000;
    bool _bPerspective = true;
    uint32_t _width = 0; ///< Pixels of the screen that the camera was authored for.
    uint32_t _height = 0;
};

} // namespace fandrell_kiv
