#pragma once

#include "engine/render/scene/camera.h"
#include "engine/render/scene/primitive.h"
#include "engine/render/scene/scene_manager.h"

namespace test {

/// A view of the whole window, cleared to black, with its list begun. Its camera stands at
/// (0, 0, 10) and sees from -10 to 10 up the plane z = 0. Needs no OpenGL until it is drawn.
class View : public _sSceneManager {
public:
    static constexpr float kEyeDistance = 10;
    static constexpr float kFar = 100;

    explicit View(uint32_t slot = 0, uint32_t capacity = kDefaultPacketCapacity) {
        createPacketList(capacity);
        initialize(slot);
        setBackgroundColor(_sColor8::black);
        const float aspect = float(getViewport().width) / float(getViewport().height);
        camera.vEye = {0, 0, kEyeDistance};
        camera.setLookAt();
        camera.setPerspective(_sMath::kHalfPi, aspect, 1, kFar);
        attachCamera(&camera);
        beginPacketList();
    }

    ~View() override {
        terminate();
        _sScene::initializePacket();
    }

    /// Starts an empty list with the camera and the viewport as they are now.
    void restart() {
        initializePacketList();
        beginPacketList();
    }

    _sCamera camera;
};

/// The work buffers of immediate primitives for the length of a test.
class PrimitiveBuffers {
public:
    explicit PrimitiveBuffers(uint32_t bytes = 0x40000, uint32_t attributes = 1024) {
        _sPrimitive::initializeWorkBuffer(bytes, attributes);
    }
    PrimitiveBuffers(const PrimitiveBuffers&) = delete;
    PrimitiveBuffers& operator=(const PrimitiveBuffers&) = delete;
    ~PrimitiveBuffers() {
        _sPrimitive::resetCurrentState();
        _sPrimitive::terminateWorkBuffer();
    }
};

} // namespace test
