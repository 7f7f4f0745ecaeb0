#pragma once

#include "anim/records/scene_element_property.h"

namespace oxa {

/// A named scalar with one curve slot.
class CustomParameter : public SceneElementProperty {
    PELTRANO_CLASS(CustomParameter, SceneElementProperty);

public:
    float calcValue(float frame) const { return valueOf(0, frame, _defaultValue); }

    float _defaultValue = 0.0f;
};

/// A named group of them; `CustomParameterSet` answers their values.
class CustomParameterSetProperty : public peltrano::Object {
    PELTRANO_CLASS(CustomParameterSetProperty, peltrano::Object);

public:
    peltrano::String _name;
    peltrano::ObjectVector<CustomParameter> _customParameterVector;
};

} // namespace oxa
