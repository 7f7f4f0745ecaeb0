#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace oxa {

class CustomParameterSetProperty;

/// Answers the values of one named set of scalar parameters. The record must outlive it.
class CustomParameterSet {
public:
    explicit CustomParameterSet(const CustomParameterSetProperty* property);

    /// The value at `frame`, or at the current frame; 0 for a parameter that the set lacks.
    /// A name that several parameters share finds the first.
    float getValue(uint16_t index, float frame) const;
    float getValue(std::string_view name, float frame) const;
    float getValue(uint16_t index) const { return getValue(index, currentFrame); }
    float getValue(std::string_view name) const { return getValue(name, currentFrame); }

    std::unique_ptr<CustomParameterSet> clone() const {
        return std::make_unique<CustomParameterSet>(*this);
    }

    /// Written by the animation that owns the set each time it is applied.
    float currentFrame = 0.0f;

private:
    const CustomParameterSetProperty* property_;
    std::map<std::string, uint16_t, std::less<>> indexByName_;
};

} // namespace oxa
