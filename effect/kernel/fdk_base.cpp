/*
 * Keeps the kernel's process-wide state, of which the heap reaches kernel objects through the
 * `_fdkBase` constructor. Only the first init after start-up or after an exit takes effect.
 */
#include "effect/kernel/fdk_base.h"

namespace {

bool _gpFdkInit = false;
WdHeap* _gpFdkHeap = nullptr;
uint32_t _gFdkRuntimeMode = 0;
TkTextureSurface* _gpFdkStencilBuf = nullptr;

} // namespace

_fdkBase::_fdkBase() {
    _pHeap = _gpFdkHeap;
}

void FdkInitFandrellSystem(WdHeap* heap) {
    if (_gpFdkInit) {
        return;
    }
    _gpFdkInit = true;
    _gFdkRuntimeMode = 0;
    _gpFdkHeap = heap;
    _gpFdkStencilBuf = nullptr;
}

void FdkExitFandrellSystem() {
    // The mode and the stencil surface outlive the exit; the next init resets them.
    _gpFdkHeap = nullptr;
    _gpFdkInit = false;
}

void FdkSetRuntimeMode(uint32_t mode) {
    _gFdkRuntimeMode = mode;
}

uint32_t FdkGetRuntimeMode() {
    return _gFdkRuntimeMode;
}

void FdkSetStencilBuffer(TkTextureSurface* surface) {
    _gpFdkStencilBuf = surface;
}

TkTextureSurface* _fdkGetStencilBuffer() {
    return _gpFdkStencilBuf;
}

void* _fdkSystemHeapAlloc(size_t size, uint32_t) {
    // An array of bytes, so the matching free has to use `delete[]` on the same type.
    return new std::byte[size];
}

void _fdkSystemHeapFree(void* memory) {
    delete[] static_cast<std::byte*>(memory);
}
