#pragma once

/// A function and the argument it is called with.
struct SceneCallback {
    using Proc = void (*)(void*);

    Proc proc = nullptr;
    void* data = nullptr;

    explicit operator bool() const { return proc != nullptr; }

    /// Does nothing without a function.
    void operator()() const {
        if (proc) {
            proc(data);
        }
    }
};
