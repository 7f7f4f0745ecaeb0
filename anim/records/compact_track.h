#pragma once

#include "anim/curves/curve_primitive.h"
#include "engine/math/vector3.h"
#include "foundation/object/string.h"

#include <vector>

namespace oxa {

/// What the three compact records share: a name, and a curve for each channel that moves. A channel
/// whose flag is clear, or whose curve is missing or of the wrong shape, takes its constant.
class CompactTrack {
public:
    bool hasAnim() const { return flags != 0; }

    /// Of the node, material or texture that is animated.
    peltrano::String name;
    /// One for each flag that is set, from the lowest bit up.
    std::vector<AnimCurveDelegater> tracks;
    uint16_t flags = 0;
    /// Which of the nodes of that name is meant, from 0. Materials and textures only carry it.
    uint8_t sameNameIndex = 0;

protected:
    void setFlag(uint16_t channel, bool on) { flags = on ? flags | channel : flags & ~channel; }

    /// The curve of `channel` when it has one with that many components, or null.
    const AnimCurvePrimitive* curveOf(uint16_t channel, size_t components) const {
        if (!(flags & channel))
            return nullptr;
        size_t index = 0;
        for (unsigned below = flags & (channel - 1u); below != 0; below &= below - 1)
            ++index;
        const AnimCurvePrimitive* curve = index < tracks.size() ? tracks[index].get() : nullptr;
        return curve && curve->getComponentCount() == components ? curve : nullptr;
    }

    float valueOf(uint16_t channel, float frame, float constant) const {
        if (const AnimCurvePrimitive* curve = curveOf(channel, 1))
            curve->calcValue(frame, &constant);
        return constant;
    }

    _sVector3d valueOf(uint16_t channel, float frame, const _sVector3d& constant) const {
        const AnimCurvePrimitive* curve = curveOf(channel, 3);
        if (!curve)
            return constant;
        float v[3];
        curve->calcValue(frame, v);
        return {v[0], v[1], v[2]};
    }

    /// All that precedes a record's constants in a stream.
    void writeHead(peltrano::PrimitiveOperator& out) const;
    void readHead(peltrano::PrimitiveOperator& in);
};

} // namespace oxa
