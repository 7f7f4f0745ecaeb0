// A view of 2,000 small lit shapes, against a loop that makes the same draws by hand.
#include "content/kit/scene_builder.h"
#include "engine/render/gl/gl_api.h"
#include "engine/render/scene/light.h"
#include "engine/render/scene/standard_model.h"
#include "engine/render/shader/shader_manager.h"
#include "tests/support/allocations.h"
#include "tests/support/graphics.h"
#include "tests/support/view.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kColumns = 50;
// At 50 columns this makes 40 rows.
constexpr int kShapes = 2000;
constexpr int kMaterials = 8;
constexpr int kWindowSide = 256;

struct Crowd {
    Crowd() {
        kit::SceneBuilder scene("crowd");
        for (int i = 0; i < kMaterials; ++i) {
            const std::string name = std::to_string(i);
            // The red channel stays within a byte: the last material gets 30 * 7 = 210.
            const _sColor8 color(uint8_t(30 * i), 200, 100);
            scene.addModel(name, kit::Mesh::quad(0.2f, 0.2f),
                           scene.addState(name, {.color = color}));
        }
        _sSerial::_sSceneDatabase* database = scene.load();
        for (int i = 0; i < kShapes; ++i) {
            const int row = i / kColumns;
            // Neighbours in drawing order use different materials: shapes 0 to 7 take models 0 to
            // 7, and shape 8 takes model 0 again.
            models[i].initialize(database, i % kMaterials);
            // Angles run from 0 to 0.49 across a row, so the light's direction in model space
            // differs from column to column.
            models[i].mtxWorld = _sMatrix34::rotationY(0.01f * float(i % kColumns));
            // Shapes stand 0.3 apart, from (-7, -6, 0) for the first to (7.7, 5.7, 0) for the
            // last, at column 49 and row 39.
            models[i].mtxWorld.setTranslation(
                _sVector3d(float(i % kColumns), float(row), 0) * 0.3f - _sVector3d(7, 6, 0));
        }
        light.initialize(_sLight::kKIND_DIRECTIONAL, 0);
        light.vDiffuse = _sVector4d::one;
        light.enable(true);
    }

    void drawThroughTheView() {
        view.restart();
        for (_sStandardModel& model : models) {
            view.addModel(&model);
        }
        _sScene::execute();
        // Waits until OpenGL has finished, so that the time covers the drawing and not just the
        // issuing of commands.
        glFinish();
    }

    // Members are built in the order of declaration and destroyed in reverse, so the graphics
    // exist before the view, the models and the light, and outlast them.
    test::Graphics graphics{kWindowSide, kWindowSide};
    test::View view{1, kShapes + 3};
    std::vector<_sStandardModel> models{kShapes};
    _sLight light;
};

void throughAView(benchmark::State& state) {
    Crowd crowd;
    // A first frame outside the count takes up whatever is allocated only once; the second one is
    // counted, before the timed loop begins.
    crowd.drawThroughTheView();
    const size_t before = test::allocationCount();
    crowd.drawThroughTheView();
    const size_t allocations = test::allocationCount() - before;
    for (auto _ : state) {
        crowd.drawThroughTheView();
    }
    state.counters["allocations"] = double(allocations);
}
BENCHMARK(throughAView)->Unit(benchmark::kMillisecond);

/// Sends only what differs from shape to shape: the matrix, the light in model space and the
/// colour.
void byHand(benchmark::State& state) {
    Crowd crowd;
    crowd.drawThroughTheView(); // Leaves the programs bound and the other constants set.
    // Reads the shader left current by the frame above, so it can't move ahead of that call.
    const auto* table = _sShaderManager::getCurrentVertexShader()->getShaderConstTable();
    // Writes one four-float register. A matrix takes consecutive ones from its slot's index on, so
    // row 3 goes to index + 3. The table tells whether the program reads environment or local
    // parameters; a value sent to the other kind would not reach it.
    const auto send = [table](uint32_t slot, int row, const _sVector4d& v) {
        (table->usesEnvParameters() ? glProgramEnvParameter4fARB : glProgramLocalParameter4fARB)(
            GL_VERTEX_PROGRAM_ARB, table->getSlot(slot)->index + row, v.x, v.y, v.z, v.w);
    };
    // Generic attributes 0 and 2 are the ones that ARB vertex programs pair with the conventional
    // position and normal.
    constexpr GLuint kPosition = 0;
    constexpr GLuint kNormal = 2;
    glEnableVertexAttribArrayARB(kPosition);
    glEnableVertexAttribArrayARB(kNormal);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);

    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        for (const _sStandardModel& model : crowd.models) {
            const _sSerial::_sShape& shape = *model.getShapeHeader()->shape[0];
            // The world matrix stands on the right, so it is applied to a vertex first.
            const _sMatrix44 toClip = crowd.view.getViewProjectionMatrix() * model.mtxWorld;
            for (int row = 0; row < 4; ++row) {
                send(_sShaderConstant::kWorldViewProj, row, toClip.row(row));
            }
            // Turning the light into model space once per shape spares turning every normal into
            // world space.
            const _sVector3d toLight = model.mtxWorld.inverseRotate(-crowd.light.vDirection);
            send(_sShaderConstant::kLightDirection, 0, {toLight, 1});
            send(_sShaderConstant::kHalfVector, 0, {toLight, 0});
            send(_sShaderConstant::kDiffuseColor, 0, shape.state->diffuse.toVector());

            const _sSerial::_sGeometry& geometry = *shape.displayList->geometry;
            const auto stride = GLsizei(geometry.strideSize);
            glBindBuffer(GL_ARRAY_BUFFER, geometry.glBufferId);
            glVertexAttribPointerARB(kPosition, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
            // OpenGL takes the offset into the bound buffer in the place of a pointer.
            // NOLINTNEXTLINE(performance-no-int-to-ptr)
            const void* normals = reinterpret_cast<void*>(sizeof(_sVector3d));
            // The normal follows the position within each vertex, so its offset is the size of one
            // vector.
            glVertexAttribPointerARB(kNormal, 3, GL_FLOAT, GL_FALSE, stride, normals);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, shape.displayList->getIndexBufferObjectID());
            // A quad: vertices 0 to 3 and six 16-bit indices for two triangles. The null pointer
            // is offset 0 in the bound index buffer.
            glDrawRangeElements(GL_TRIANGLES, 0, 3, 6, GL_UNSIGNED_SHORT, nullptr);
        }
        // The same wait as in drawThroughTheView, without which the two times could not be
        // compared.
        glFinish();
    }
    // Of the window's 65,536 pixels, those that aren't pure black. A count of 0 would show that
    // the loop drew nothing visible.
    state.counters["covered"] =
        kWindowSide * kWindowSide - test::Screenshot::ofWindow().count(_sColor8::black);
}
BENCHMARK(byHand)->Unit(benchmark::kMillisecond);

} // namespace
