#pragma once

#include "engine/runtime/id_manager.h"
#include "game/object/event_manager.h"
#include "game/player/camera/camera_manager.h"
#include "game/stage/event_module.h"
#include "tests/support/small_stage.h"

#include <bit>
#include <memory>

namespace test {

inline int32_t bits(float value) {
    return std::bit_cast<int32_t>(value);
}

/// A small stage of the real game with an object event bridge, which runs last in every frame.
class ObjectStage : public testing::Test {
protected:
    ObjectStage() {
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

    /// The object of that class that took a task slot soon after the one of `before`, which a
    /// test makes for the purpose. Slots are handed out in turn.
    template <class T>
    static T* madeAfter(TaskHandle before) {
        constexpr int32_t kSlots = _sIdManager::kSlotCount + 1;
        for (int32_t slot = before % kSlots + 1; slot < before % kSlots + 8; ++slot) {
            for (int32_t generation = 0; generation < 64; ++generation) {
                if (T* object = _sIdManager::getAs<T>(slot + kSlots * generation))
                    return object;
            }
        }
        return nullptr;
    }

    SmallStage stage;
    std::unique_ptr<HvzObjEventManager> bridge;
};

} // namespace test
