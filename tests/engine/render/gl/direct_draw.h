#pragma once

#include "content/kit/scene_builder.h"
#include "engine/render/gl/render.h"
#include "engine/render/scene/standard_model.h"
#include "engine/render/shader/shader_manager.h"
#include "tests/support/graphics.h"

/// Draws scene records through _sRender alone, without a view. Model space is clip space.
class DirectDrawTest : public test::GraphicsTest {
protected:
    static constexpr int kSize = test::Graphics::kDefaultSize;

    /// Brings up what `builder` holds. The engine releases it when it stops.
    void load() {
        scene = builder.load();
        ASSERT_TRUE(scene);
    }

    static void clearWindow() {
        _sRender::setViewport(0, 0, kSize, kSize);
        _sRender::clear(true, true, false, _sColor8::black, 1, 0);
    }

    const _sSerial::_sShape& shapeOf(size_t header) const {
        return *scene->shapeHeader[header]->shape[0];
    }

    test::Screenshot drawShape(size_t header) {
        const _sSerial::_sShape& shape = shapeOf(header);
        clearWindow();
        _sRender::loadState(shape.state, &model);
        _sRender::loadShader(shape.state->pAttachedShader, 0);
        _sRender::loadDisplayList(shape.displayList, nullptr);
        return test::Screenshot::ofWindow();
    }

    kit::SceneBuilder builder{"direct"};
    _sSerial::_sSceneDatabase* scene = nullptr;
    _sStandardModel model;
};
