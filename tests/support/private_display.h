#pragma once

#include <optional>
#include <string>

#include <sys/types.h>

namespace test {

/// An X server of the test's own, for tests that move the pointer or press keys. DISPLAY names it
/// for the object's lifetime.
class PrivateDisplay {
public:
    /// `serverOptions` go to Xvfb, as a shell would split them.
    explicit PrivateDisplay(const std::string& serverOptions = {});
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    bool isRunning() const { return !name_.empty(); }

    /// Runs xdotool on this display, as in `xdotool("mousemove 10 20 click 1")`, and waits for it.
    bool xdotool(const std::string& commands) const;

private:
    pid_t server_ = -1;
    std::string name_;
    std::optional<std::string> previousName_;
};

} // namespace test
