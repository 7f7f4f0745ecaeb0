#pragma once

#include "engine/render/shader/shader_manager_base.h"
#include "engine/runtime/debug.h"

/// Prints a progress message of the shader manager, unless it was told to be quiet.
template <class... Texts>
void putShaderProgress(const char* format, Texts... texts) {
    if (!(_sShaderManagerBase::flag & _sShaderManagerBase::kQuiet)) {
        _sDebug::putConsole(format, texts...);
    }
}

/// The Cg error callback: prints the last error on the console.
void sCgErrorCallbackFunc();
