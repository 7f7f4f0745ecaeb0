#pragma once

#include "engine/runtime/id_manager.h"
#include "game/object/event_manager.h"
#include "game/player/camera/camera_manager.h"
#include "game/stage/event_module.h"
#include "tests/game/object/fixtures.h"
#include "tests/support/small_stage.h"

#include <bit>
#include <memory>
#include <utility>

namespace test {

inline int32_t bits(float value) {
    return std::bit_cast<int32_t>(value);
}

/// A small stage of the real game with an object event bridge, which runs last in every frame.
class ObjectStage : public testing::Test {
protected:
    explicit ObjectStage(int32_t stageNumber = kStage1, content::Output files = {})
        : stage(stageNumber) {
        stage.files = std::move(files);
        stage.start();
        bridge = std::make_unique<HvzObjEventManager>();
        g_pObjEventManager = bridge.get();
        stage.everyFrame = [this] { bridge->calc(); };
    }

    ~ObjectStage() override {
        stage.everyFrame = {};
        g_pObjEventManager = nullptr;
        bridge.reset();
    }

    /// Delivers an event as the stage manager does.
    void send(const EventParameters& parameters, int32_t kind = kEventNormal) {
        HVZEventModule& module = *bridge->module();
        ASSERT_TRUE(module.isIdle());
        module.parameters = parameters;
        module.kind = kind;
    }

    /// Where the game camera looks, so far ahead of it.
    static _sVector3d ahead(float distance) {
        const _sMatrix34& camera = gameCamera()->getWorldMatrix();
        return camera.translation() - camera.axisZ() * distance;
    }

    SmallStage stage;
    std::unique_ptr<HvzObjEventManager> bridge;
};

} // namespace test
