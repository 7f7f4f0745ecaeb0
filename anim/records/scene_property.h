#pragma once

#include "foundation/object/object.h"

namespace oxa {

/// The header of an animation database. Only the frame count and the name have any effect.
class SceneProperty : public peltrano::Object {
    PELTRANO_CLASS(SceneProperty, peltrano::Object);

public:
    static constexpr int32_t kMagicWord = 0x544D4130; ///< TMA0

    int32_t _magicWord = kMagicWord;
    int32_t _frameNumber = 0;
    bool _bQuaternion = true;
    bool _bIgnoreParentScale = false;
    int32_t _cameraNumber = 0;
    int32_t _cameraAnimationNumber = 0;
    int32_t _sceneNodeNumber = 0;
    int32_t _transformAnimationNumber = 0;
    uint16_t _customParameterSetNumber = 0;
    peltrano::String _animationName;
};

} // namespace oxa
