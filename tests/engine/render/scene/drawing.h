#pragma once

#include "content/kit/scene_builder.h"
#include "engine/render/scene/standard_model.h"
#include "tests/support/graphics.h"
#include "tests/support/view.h"

#include <deque>

namespace test {

/// A window of 80 x 80 pixels, four to a unit of the plane z = 0, with one view in slot 1.
class DrawingTest : public GraphicsTest {
protected:
    static constexpr int kSize = 80;

    DrawingTest() : GraphicsTest(kSize, kSize) { _sPrimitive::pSceneManagerCurrent = &view; }

    /// Loads what `scene` holds with a square that faces the camera, and starts a new scene.
    _sStandardModel& square(float side, _sVector3d position, const kit::Material& material) {
        scene.addModel("square", kit::Mesh::quad(side, side), scene.addState("square", material));
        _sStandardModel& model = models.emplace_back();
        model.initialize(scene.load(), 0);
        model.setWorldMatrix(_sMatrix34::fromTranslation(position));
        scene = kit::SceneBuilder("scene" + std::to_string(models.size()));
        return model;
    }

    /// Queues a rectangle of pixels with the current primitive state.
    static void rectangle(float left, float top, float right, float bottom, _sColor8 color,
                          float z = 0) {
        const float strip[] = {left,  top, z, 0, 1, left,  bottom, z, 0, 0,
                               right, top, z, 1, 1, right, bottom, z, 1, 0};
        const float bare[] = {left, top, z, left, bottom, z, right, top, z, right, bottom, z};
        const bool textured = _sPrimitive::pTextureCurrent != nullptr;
        _sPrimitive::uColorCurrent = color.argb();
        _sPrimitive::drawPrimitive(textured ? strip : bare, 4, _sAttribute::kTRANSFORM_SCREEN,
                                   _sScene::kPRIMITIVE_TYPE_TRIANGLE_STRIP,
                                   textured ? _sAttribute::kVERTEX_PT : _sAttribute::kVERTEX_P);
    }

    /// Draws the frame and begins the next.
    Screenshot draw() {
        Screenshot shot = graphics.draw();
        view.beginPacketList();
        return shot;
    }

    Screenshot draw(_sModel& model) {
        view.addModel(&model);
        return draw();
    }

    PrimitiveBuffers buffers;
    View view{1};
    kit::SceneBuilder scene{"scene"};
    std::deque<_sStandardModel> models;
};

} // namespace test
