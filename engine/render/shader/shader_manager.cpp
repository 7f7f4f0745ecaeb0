/*
 * Sets up and tears down the shader manager and binds its programs. Loading a pair binds the
 * vertex and the pixel program and then sends constants, since those go to whatever is bound. The
 * static bk_ pointers remember the last binds so that repeated ones can be skipped.
 */
#include "engine/render/shader/shader_manager.h"

#include "engine/render/gl/render.h"
#include "engine/render/gl/state_cache.h"
#include "engine/render/shader/shader_console.h"

// cgGetError() also clears the error, so each one is reported once.
void sCgErrorCallbackFunc() {
    if (const char* const text = cgGetErrorString(cgGetError())) {
        _sDebug::putConsole("err: cg err[%s]", text);
    }
}

bool _sShaderManager::initialize() {
    if (!cgIsContext(context_)) {
        context_ = cgCreateContext();
    }
    cgSetErrorCallback(sCgErrorCallbackFunc);
    chooseProfile();
    constants_ = std::make_unique<_sShaderConstant>();
    installed = this;
    // Pairs come last because they need both programs registered. The first failure stops the
    // chain, and what was created so far stays until terminate().
    return setDefaultVertexShader() && setDefaultPixelShader() && setDefaultShader();
}

void _sShaderManager::terminate() {
    // Programs go before the Cg context, because destroy() still hands their Cg handles to the
    // library.
    for (const auto& program : vertexShaders_) {
        program->destroy();
    }
    for (const auto& program : pixelShaders_) {
        program->destroy();
    }
    vertexShaders_.clear();
    pixelShaders_.clear();
    shaders_.clear();
    constants_.reset();
    // The static pointers would otherwise point at deleted programs.
    clearShadowingShader();
    pVertexAttr = nullptr;
    if (installed == this) {
        installed = nullptr;
    }
    if (cgIsContext(context_)) {
        cgDestroyContext(context_);
    }
    context_ = {};
}

void _sShaderManager::loadShader(const _sShader* pair) {
    if (!pair) {
        return;
    }
    loadVertexShader(pair->getVertexShader());
    loadPixelShader(pair->getPixelShader());
    constants_->load(pair);
    if (const _sShader::ConstantCallback callback = pair->getConstantCallbackProc()) {
        callback(pair->getConstantCallbackData());
    }
}

void _sShaderManager::loadVertexShader(_sVertexShader* program) {
    if (updateCached(bk_pVertexShader, program)) {
        glBindProgramARB(GL_VERTEX_PROGRAM_ARB, program->getProgramID());
        setCachedCapability(_sRender::bk_vertexProgram, GL_VERTEX_PROGRAM_ARB, true);
        // Follows the bound program, so it changes only together with the binding.
        pVertexAttr = program->getVertexAttr();
    }
}

void _sShaderManager::loadPixelShader(_sPixelShader* program) {
    if (updateCached(bk_pPixelShader, program)) {
        glBindProgramARB(GL_FRAGMENT_PROGRAM_ARB, program->getProgramID());
        setCachedCapability(_sRender::bk_fragmentProgram, GL_FRAGMENT_PROGRAM_ARB, true);
    }
}

bool _sShaderManager::setShaderConstant(const _sShader* pair) {
    constants_->load(pair);
    return true;
}

void _sShaderManager::clearShadowingShader() {
    bk_pVertexShader = nullptr;
    bk_pPixelShader = nullptr;
}
