#pragma once

namespace oxa {

/// Joins one animation record to one engine object. Both must outlive it.
class Animator {
public:
    virtual ~Animator() = default;

    /// Evaluates the record at `frame` and writes the result to the object.
    virtual void update(float frame) = 0;
    /// False when every value of the record is a constant.
    virtual bool hasAnim() const = 0;
};

} // namespace oxa
