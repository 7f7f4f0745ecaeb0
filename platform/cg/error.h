#pragma once

#include <string>
#include <string_view>

namespace cg {

/// Ends a compile. It never leaves `compile`.
struct Error {
    int line; ///< 0 until it reaches someone who knows the line.
    std::string message;
};

[[noreturn]] inline void fail(int line, std::string message) {
    throw Error{line, std::move(message)};
}

[[noreturn]] inline void fail(std::string message) {
    fail(0, std::move(message));
}

/// Runs `work`, and gives an error without a line this one.
template <class Work>
auto atLine(int line, Work work) {
    try {
        return work();
    } catch (Error& error) {
        if (error.line == 0)
            error.line = line;
        throw;
    }
}

inline std::string quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

/// One level of recursion. Bounding them keeps a hostile source from overflowing the stack.
class Nesting {
public:
    Nesting(int& depth, int line) : depth_(depth) {
        if (++depth_ > kMaxDepth)
            fail(line, "nested too deeply");
    }
    Nesting(const Nesting&) = delete;
    ~Nesting() { --depth_; }

private:
    static constexpr int kMaxDepth = 200;
    int& depth_;
};

} // namespace cg
