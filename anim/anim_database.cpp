/*
 * Declares the database's fields to the reflection system, reaches its name through the header
 * object, and numbers the node tracks that share a name so that binding by name can tell them
 * apart.
 */
#include "anim/anim_database.h"

#include "anim/library.h"
#include "foundation/object/reflect.h"

#include <map>

namespace oxa {

PELTRANO_DEFINE_CLASS(oxa::AnimDatabase, Liboxa) {
    PELTRANO_FIELD(_pSceneProperty);
    PELTRANO_FIELD(_cameraPropertyVector);
    PELTRANO_FIELD(_sceneNodePropertyVector);
    PELTRANO_FIELD(_customParameterSetVector);
    PELTRANO_FIELD(_sceneNodePrimitiveVector);
    PELTRANO_FIELD(_materialColorPrimitiveVector);
    PELTRANO_FIELD(_texturePrimitiveVector);
}

const char* AnimDatabase::getName() const {
    return _pSceneProperty ? _pSceneProperty->_animationName.c_str() : "";
}

void AnimDatabase::setName(const char* name) {
    if (!_pSceneProperty)
        _pSceneProperty = peltrano::create<SceneProperty>();
    _pSceneProperty->_animationName = name;
}

void AnimDatabase::numberNodeProperties() {
    std::map<std::string_view, uint8_t> seen;
    // Tracks named A, B, A get 0, 0, 1; null entries are skipped and take no number.
    for (const auto& property : _sceneNodePropertyVector)
        if (property)
            property->sameNameIndex = seen[property->_name]++;
}

} // namespace oxa
