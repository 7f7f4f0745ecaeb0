#pragma once

#include "engine/render/scene/packet.h"
#include "tests/support/view.h"

#include <span>
#include <vector>

namespace test {

/// A vertex as the effects queue it for the engine.
struct DrawnVertex {
    _sVector3d position;
    uint8_t rgba[4];
    float u, v;

    uint8_t alpha() const { return rgba[3]; }
};

/// The vertices of each primitive that the view holds, in the order of their submission. Other
/// packets are left out.
inline std::vector<std::vector<DrawnVertex>> drawnPrimitives(const View& view) {
    std::vector<std::vector<DrawnVertex>> result;
    for (uint32_t i = 0; i < view.getPacketCount(); ++i) {
        const scenePacket::Primitive& primitive = view.getPacket(i)->primitive;
        const auto* vertices = static_cast<const DrawnVertex*>(primitive.vertices);
        if (vertices && primitive.count > 0) {
            result.emplace_back(vertices, vertices + primitive.count);
        }
    }
    return result;
}

} // namespace test
