/*
 * Indexes a record's parameters by name once, at construction, then answers values by index or by
 * name. The name form ends in the index form, which handles missing entries. Names added to the
 * record later are not found.
 */
#include "anim/custom_parameter_set.h"

#include "anim/records/custom_parameter.h"

namespace oxa {

CustomParameterSet::CustomParameterSet(const CustomParameterSetProperty* property)
    : property_(property) {
    const auto& parameters = property->_customParameterVector;
    // Null entries are skipped but still count, so indices match the record's. `try_emplace` keeps
    // the first of equal names.
    for (size_t i = 0; i < parameters.size() && i <= UINT16_MAX; ++i)
        if (parameters[i])
            indexByName_.try_emplace(parameters[i]->_name.c_str(), static_cast<uint16_t>(i));
}

float CustomParameterSet::getValue(uint16_t index, float frame) const {
    const auto& parameters = property_->_customParameterVector;
    if (index >= parameters.size() || !parameters[index])
        return 0.0f;
    return parameters[index]->calcValue(frame);
}

float CustomParameterSet::getValue(std::string_view name, float frame) const {
    const auto found = indexByName_.find(name);
    return found != indexByName_.end() ? getValue(found->second, frame) : 0.0f;
}

} // namespace oxa
