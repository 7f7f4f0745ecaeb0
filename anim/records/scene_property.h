#pragma once

#include "foundation/object/object.h"

namespace oxa {

/// Four characters in one word, the first in the most significant byte.
constexpr int32_t packCharacters(const char (&text)[5]) {
    uint32_t word = 0;
    for (int i = 0; i < 4; ++i)
        word = word << 8 | static_cast<uint8_t>(text[i]);
    return static_cast<int32_t>(word);
}

/// The header of an animation database. Only the frame count and the name have any effect.
class SceneProperty : public peltrano::Object {
    PELTRANO_CLASS(SceneProperty, peltrano::Object);

public:
    static constexpr int32_t kMagicWord = packCharacters("TMA0");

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
