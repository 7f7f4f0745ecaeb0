/*
 * Registers the fields of an animation database's header for reflection.
 */
#include "anim/records/scene_property.h"

#include "anim/library.h"
#include "foundation/object/reflect.h"

namespace oxa {

PELTRANO_DEFINE_CLASS(oxa::SceneProperty, Liboxa) {
    // Defaults to 0x544D4130, the characters "TMA0" with the T in the top byte.
    PELTRANO_FIELD(_magicWord);
    PELTRANO_FIELD(_frameNumber);
    PELTRANO_FIELD(_bQuaternion);
    PELTRANO_FIELD(_bIgnoreParentScale);
    PELTRANO_FIELD(_cameraNumber);
    PELTRANO_FIELD(_cameraAnimationNumber);
    PELTRANO_FIELD(_sceneNodeNumber);
    PELTRANO_FIELD(_transformAnimationNumber);
    PELTRANO_FIELD(_customParameterSetNumber);
    PELTRANO_FIELD(_animationName);
}

} // namespace oxa
