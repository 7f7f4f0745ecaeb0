// The stacks, primitives and vertex store of a render environment.

#include "effect/kernel/kiv_fandrell_system.h"
#include "effect/kernel/tk_env.h"
#include "engine/font/font_manager.h"
#include "engine/render/gl/render.h"
#include "engine/render/scene/primitive.h"
#include "engine/render/scene/scene_manager.h"
#include "engine/runtime/matrix_stack.h"

#include <algorithm>

namespace {

// Counts the pushes turned away at a full stack, so that their pops can be skipped. Like the
// stack, it belongs to no single environment.
uint32_t refusedMatrixPushes = 0;

} // namespace

void TkEnv::PushMatrix() {
    if (_sMatrixStack::mtx_stack_count + 1 == _sMatrixStack::kCapacity) {
        ++refusedMatrixPushes;
        return;
    }
    _sMatrixStack::pCurrentMtxStack[1] = _sMatrixStack::pCurrentMtxStack[0];
    ++_sMatrixStack::pCurrentMtxStack;
    ++_sMatrixStack::mtx_stack_count;
}

void TkEnv::PopMatrix() {
    // Refused pushes are the innermost ones, so their pops come first and must leave the stack
    // alone. After two refusals the next two pops only lower the counter and the third removes a
    // matrix; otherwise outer code would get back the wrong one.
    if (refusedMatrixPushes > 0) {
        --refusedMatrixPushes;
    } else if (_sMatrixStack::mtx_stack_count > 0) {
        --_sMatrixStack::pCurrentMtxStack;
        --_sMatrixStack::mtx_stack_count;
    }
}

WdMatrix* TkEnv::GetCurrentMatrix() {
    return _sMatrixStack::pCurrentMtxStack;
}

void TkEnv::pushAttribute() {
    if (attributeDepth_ < kAttributeDepth) {
        savedAttributes_[attributeDepth_] = attribute;
    }
    // The depth rises even when nothing was saved, which keeps pops paired with pushes. With N
    // slots and N + 1 pushes, the first pop lowers the depth to N and restores nothing; the second
    // restores slot N - 1.
    ++attributeDepth_;
}

void TkEnv::popAttribute() {
    if (attributeDepth_ > 0 && --attributeDepth_ < kAttributeDepth) {
        attribute = savedAttributes_[attributeDepth_];
    }
}

void TkEnv::ExecBlendMode(uint32_t blendType) {
    _sScene::BLEND_MODE mode;
    _sScene::BLEND_FACTOR source;
    _sScene::BLEND_FACTOR destination;
    if (KivFandrellSystem::toZNBlendModeAndFactor(blendType, mode, source, destination)) {
        _sRender::setBlendMode(mode, source, destination);
    }
}

void TkEnv::passSortGroupToFonts() const {
    if (fontManager) {
        fontManager->defaultSortGroup = sortGroup_;
    }
}

bool TkEnv::SetTexture(TkTexture* texture, int32_t surface) {
    texture_ = texture;
    surface_ = surface;
    return true;
}

void TkEnv::AddCallback() {
    if (sceneManager_) {
        sceneManager_->addCallBack(_sSceneManager::kCALLBACK_AFTER_TRANSPARENT, DrawAllPrimitive,
                                   this);
    }
}

// Draws nothing itself: it runs after the transparent pass and frees the frame's primitives for
// reuse.
void TkEnv::DrawAllPrimitive(void* environment) {
    // The packet may outlive the effect system.
    const auto isThis = [=](const auto& entry) { return entry.second == environment; };
    if (!_pEnvMap || std::none_of(_pEnvMap->begin(), _pEnvMap->end(), isThis)) {
        return;
    }
    auto& env = *static_cast<TkEnv*>(environment);
    for (uint32_t i = 0; i < env.primitiveCount_; ++i) {
        TkPrimitiveClear(&env.primitiveRecords_[i]);
    }
    // A texture may be gone by the next frame; the first unused primitive can hold one too.
    for (uint32_t i = 0; i < std::min(env.primitiveCount_ + 1, TK_ENV_PRIMITIVE_MAX); ++i) {
        // With 3 primitives used this clears slots 0 to 3; the minimum keeps the index inside the
        // array when it is full.
        env.primitives_[i].attribute.pTexture = nullptr;
    }
    env.primitiveCount_ = 0;
    env.vertexCount_ = 0;
}

// Claims nothing: repeated calls give the same primitive until consumePrimitive moves on, so
// texture, blend mode and vertices can be set by separate calls. Null once the array is full.
_sPrimitive* TkEnv::nextPrimitive() {
    return primitiveCount_ < TK_ENV_PRIMITIVE_MAX ? &primitives_[primitiveCount_] : nullptr;
}

bool TkEnv::consumePrimitive(uint32_t vertexCount) {
    vertexCount_ += vertexCount;
    return ++primitiveCount_ < TK_ENV_PRIMITIVE_MAX;
}

void TkEnv::ResetPrimitiveStore() {
    textureStore_.count = 0;
    particleStore_.count = 0;
    storeCorner_ = 0;
}

// An empty store draws nothing, as both vertex functions refuse a count of 0. The store is emptied
// whether or not they succeed.
void TkEnv::EntryPrimitiveStore() {
    if (storeType_ == kTextureVertices) {
        TkPrimitiveSetTextureVertex(textureStore_.vertices.get(),
                                    static_cast<int32_t>(textureStore_.count),
                                    static_cast<int32_t>(storeCorner_));
    } else {
        TkPrimitiveSetParticleVertex(particleStore_.vertices.get(),
                                     static_cast<int32_t>(particleStore_.count));
    }
    ResetPrimitiveStore();
}
