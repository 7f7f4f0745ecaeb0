// Drawing the packets of a view.
#include "engine/database/shape_header.h"
#include "engine/database/texture.h"
#include "engine/records/shape.h"
#include "engine/render/gl/gl_api.h"
#include "engine/render/gl/render.h"
#include "engine/render/scene/attribute.h"
#include "engine/render/scene/frame_buffer.h"
#include "engine/render/scene/packet.h"
#include "engine/render/scene/render_model.h"
#include "engine/render/scene/scene_manager.h"
#include "engine/render/scene/unit_color.h"
#include "engine/render/scene/vertex_blend_model.h"
#include "engine/runtime/debug.h"
#include "engine/runtime/system.h"

#include <algorithm>

namespace {

// Entered at two points by addMarkersAndSort: ahead of the opaque packets, and again ahead of the
// screen-space ones, to undo what callbackTransparentProc set.
void callbackOpaqueProc(void*) {
    _sSystem::setFlag(_sSystem::kFlagTransparentPass, false);
}

void callbackTransparentProc(void*) {
    _sSystem::setFlag(_sSystem::kFlagTransparentPass, true);
}

void run(const scenePacket::Callback& callback) {
    SceneCallback{callback.proc, callback.data}();
}

// Clears the queued mark on the model. Both the drawn and the skipped frame come through here, so
// the mark does not depend on whether the view was drawn.
void release(const scenePacket::Shapes& shapes) {
    if (shapes.model) {
        shapes.model->setFlag(_sModel::kFLAG_QUEUED, false);
    }
}

/// Pixels of the surface, y downwards, and z from 0 to 1.
_sMatrix44 screenProjection(const _sViewport& viewport) {
    // A viewport at (0, 0) of 640 by 480 sends pixel (0, 0) to (-1, 1) and pixel (320, 240) to (0,
    // 0). The divisor top - bottom is negative, which turns y downwards. A width or height of 0
    // counts as 1, so nothing is divided by zero.
    const auto left = static_cast<float>(viewport.x);
    const auto top = static_cast<float>(viewport.y);
    const auto right = left + static_cast<float>(std::max(viewport.width, 1u));
    const auto bottom = top + static_cast<float>(std::max(viewport.height, 1u));
    return {{2 / (right - left), 0, 0, -(right + left) / (right - left)},
            {0, 2 / (top - bottom), 0, -(top + bottom) / (top - bottom)},
            {0, 0, 2, -1},
            {0, 0, 0, 1}};
}

// The extent copied is the texture's own size, not the surface's. Null means that nothing is
// attached.
void copyWholeFrame(_sSceneFrameBuffer& surface, _sSerial::_sTexture* texture) {
    if (texture) {
        surface.copyFrameToTexture(texture, 0, 0, 0, 0, texture->width, texture->height, true);
    }
}

uint32_t shrunk(uint32_t size, uint32_t less) {
    // The unsigned difference wraps when `less` is larger, and the cast makes it negative again:
    // 100 less 120 gives -20, hence 0.
    return static_cast<uint32_t>(std::max(0, static_cast<int32_t>(size - less)));
}

} // namespace

void _sSceneManager::executePacketList() {
    // Read once, so that the start and the end of the query agree even if a callback changes the
    // setting while the view is drawn.
    const uint32_t query = has(kOcclusionQuery) ? occlusionQuery_ : 0;
    if (query != 0) {
        _sScene::startOcclusionQuery(query);
    }
    if (userExecute_) {
        userExecute_();
    } else {
        sortAndDrawPackets();
    }
    if (query != 0) {
        _sScene::endOcclusionQuery(query);
        occlusionResult_ = _sScene::getOcclusionResult(query);
    }
}

// Markers are ordinary callback packets added at the end of the list. Their keys carry them to the
// borders between the groups, so they must be added before the sort.
void _sSceneManager::addMarkersAndSort() {
    addCallBack(kCALLBACK_BEFORE_OPAQUE, callbackOpaqueProc, nullptr);
    addCallBack(kCALLBACK_BEFORE_TRANSPARENT, callbackTransparentProc, nullptr);
    addCallBack(kCALLBACK_BEFORE_SCREEN, callbackOpaqueProc, nullptr);
    if (!has(kNoSort)) {
        sortPacket();
    }
}

void _sSceneManager::sortAndDrawPackets() {
    addMarkersAndSort();
    if (has(kNoExecute)) {
        return;
    }
    executePacketListStart();
    onStart_();
    // Callbacks may add packets, which are drawn last.
    for (uint32_t i = 0; i < packetCount_; ++i) {
        if (!packets_[i]->ignored) {
            drawPacket(*packets_[i]);
        }
    }
    // Callback packets leave the direct render state behind, so it is ended before the surface is
    // copied. The end callback comes last and finds the attached textures already filled.
    _sScene::terminateDirectRender();
    executePacketListEnd();
    onEnd_();
}

void _sSceneManager::skipPacketList() {
    if (userExecute_) {
        return;
    }
    // The markers take room in the store, and the sort decides the order of the callbacks.
    addMarkersAndSort();
    if (has(kNoExecute)) {
        return;
    }
    for (uint32_t i = 0; i < packetCount_; ++i) {
        const scenePacket& packet = *packets_[i];
        if (packet.ignored) {
            continue;
        }
        if (packet.type == scenePacket::kTYPE_SHAPES) {
            release(packet.shapes);
        } else if (packet.type == scenePacket::kTYPE_CALLBACK &&
                   packet.callback.type == kCALLBACK_AFTER_TRANSPARENT) {
            run(packet.callback);
        }
    }
}

void _sSceneManager::drawPacket(const scenePacket& packet) {
    switch (packet.type) {
    case scenePacket::kTYPE_SHAPES:
        drawShape(packet.shapes.model, packet.shapes.first, packet.shapes.count);
        // Only after drawShape, so the model stays marked as queued while it is being drawn.
        release(packet.shapes);
        break;
    case scenePacket::kTYPE_CALLBACK:
        _sScene::initializeDirectRender();
        run(packet.callback);
        break;
    case scenePacket::kTYPE_PRIMITIVE:
        drawPrimitivePacket(&packet);
        break;
    }
}

void _sSceneManager::drawPrimitivePacket(const scenePacket* packet) {
    const scenePacket::Primitive& primitive = packet->primitive;
    // Needs nothing from the view, as the colour, state and vertices all come from the packet. The
    // attribute's flags also tell the draw call how the vertices are laid out.
    _sRender::setMaterialColor(toUnitColor(primitive.attribute->colColor));
    primitive.attribute->exec();
    _sRender::drawVerticesUP(static_cast<_sScene::PRIMITIVE_TYPE>(primitive.type), primitive.count,
                             primitive.vertices, primitive.attribute->ulVertexFlag);
}

void _sSceneManager::executePacketListStart() {
    _sRender::setRenderTarget(target_, true, true);
    _sRender::setViewport(&viewport_);
    // Must come before the colour mask below is turned off, because OpenGL clears obey the mask
    // and a depth-only view could not clear its colour.
    clearViewport();

    // Fog, dither and polygon mode are set in both directions, so nothing carries over from the
    // view drawn before. Only the fog colour is set here; drawShape passes the offset and scale
    // with each model.
    _sRender::setFogSwitch(has(kFog));
    if (has(kFog)) {
        const _sVector4d color = fog_.color.toVector();
        const GLfloat rgba[] = {color.x, color.y, color.z, color.w};
        glFogfv(GL_FOG_COLOR, rgba);
    }
    (has(kDither) ? glEnable : glDisable)(GL_DITHER);
    glPolygonMode(GL_FRONT_AND_BACK, has(kWireFrame) ? GL_LINE : GL_FILL);
    if (has(kDepthOnly)) {
        _sRender::setColorMask(false, false, false, false);
    }
}

void _sSceneManager::clearViewport() const {
    const bool narrowed = (scissor_.x | scissor_.y | scissor_.lessWidth | scissor_.lessHeight) != 0;
    if (narrowed) {
        // OpenGL counts from the lower left corner. With a 640 by 480 viewport, a scissor of (10,
        // 20, 20, 40) clears 620 by 440 pixels, starting 10 to the right and 20 up.
        _sRender::setScissor(viewport_.x + scissor_.x, viewport_.yFromBottom() + scissor_.y,
                             shrunk(viewport_.width, scissor_.lessWidth),
                             shrunk(viewport_.height, scissor_.lessHeight));
        _sRender::setEnableScissorTest(true);
    }
    _sRender::clear(has(kClearColor), has(kClearDepth), has(kClearStencil), background_,
                    _sScene::fZBufferFar, clearStencil_);
    if (narrowed) {
        // Left on, the test would also clip the packets drawn after the clear.
        _sRender::setEnableScissorTest(false);
    }
}

void _sSceneManager::executePacketListEnd() {
    // Undoes the mask of a depth-only view, which would otherwise stay in force for whatever is
    // drawn next.
    _sRender::setColorMask(true, true, true, true);
    if (target_) {
        copyWholeFrame(*target_, colorBuffer_);
        copyWholeFrame(*target_, depthBuffer_);
    } else if (colorBuffer_) {
        _sDebug::putConsole("!!!UN-SUPPORTED!!!: please use _sSceneFrameBuffer "
                            "@_sSceneManager::executePacketListEnd()");
    }
}

void _sSceneManager::drawShape(_sModel* model, uint16_t first, uint16_t count) {
    if (!model || !model->getShapeHeader() || !model->getWorldMatrix()) {
        return;
    }
    if (has(kFog)) {
        _sRenderModel::setFog(model, fog_.offset, fog_.scale);
    }
    if (const _sVertexBlendModel* skinned = _sVertexBlendModel::from(model)) {
        _sRenderModel::setVertexBlend(skinned);
    }
    loadModelMatrices(*model);
    _sRenderModel::setCamera(cameraPosition_, cameraDirection_);
    _sRenderModel::setLight(model);

    // The model may have been given a header with fewer shapes since it was queued.
    const auto& shapes = model->getShapeHeader()->shape;
    // The sum is made in int, so two 16-bit values cannot wrap. A packet with first 8 and count 4
    // draws only shape 8 when the header now has 9 shapes, and nothing when it has 8 or fewer.
    const auto end = static_cast<int32_t>(std::min<size_t>(first + count, shapes.size()));
    for (int32_t i = first; i < end; ++i) {
        const _sSerial::_sShape* shape = shapes[i].get();
        if (shape && shape->state && shape->displayList) {
            _sRenderModel::drawShapeOnes(model, shape->state, shape->displayList, i);
        }
    }
}

void _sSceneManager::loadModelMatrices(const _sModel& model) const {
    const Matrix34& world = *model.getWorldMatrix();
    // Screen-space shapes are placed in pixels, so the camera's view and projection are both left
    // out.
    if (model.getShapeHeader()->flag & _sSerial::_sShapeHeader::kFlagScreenSpace) {
        _sRenderModel::setMatrix(has(kOrthoScale) ? centredOrthoScale_ * world : world,
                                 Matrix34::unit, screenProjection(viewport_));
    } else if (!model.isEnableUseViewMatrix()) {
        // The world matrix is taken as relative to the camera already, so only the projection is
        // applied.
        _sRenderModel::setMatrix(world, Matrix34::unit, projection_);
    } else {
        // Under a perspective camera the ortho scale is ignored. Otherwise it multiplies from the
        // left, so it scales the model's position as well as its size, before the view matrix
        // applies.
        const bool scaled = has(kOrthoScale) && isOrthoProjectionCamera();
        _sRenderModel::setMatrix(scaled ? orthoScale_ * world : world, view_, projection_);
    }
}
