#pragma once

#include <memory>

namespace test {

/// A current OpenGL context without a window or the engine, for code that only uploads.
class GlContext {
public:
    GlContext();
    ~GlContext();

    /// False without an X display that has OpenGL.
    bool isReady() const { return ready_; }

private:
    struct Handles;

    std::unique_ptr<Handles> handles_;
    bool ready_ = false;
};

} // namespace test
