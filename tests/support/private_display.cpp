/*
 * Starts an Xvfb server as a child process, points DISPLAY at it, and undoes both on destruction.
 * The server picks a free display number and reports it through a pipe, so the constructor blocks
 * until it is ready or has failed. Failure shows as an empty `name_`.
 */
#include "tests/support/private_display.h"

#include <cstdlib>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test {
namespace {

/// Xvfb writes the number that it chose, and a line feed, once it takes connections.
std::string readDisplayName(int pipe) {
    std::string number;
    // Ends at the line feed, or when the pipe closes or fails: "99" becomes ":99", and no digits
    // at all give an empty name.
    for (char digit = 0; read(pipe, &digit, 1) == 1 && digit != '\n';) {
        number += digit;
    }
    return number.empty() ? number : ":" + number;
}

} // namespace

PrivateDisplay::PrivateDisplay(const std::string& serverOptions) {
    if (const char* name = std::getenv("DISPLAY")) {
        previousName_ = name;
    }
    int ends[2];
    if (pipe(ends) != 0) {
        return;
    }
    // `exec` makes the server take over the shell's process, so that `server_` is the process that
    // gets the SIGTERM.
    const std::string command =
        "exec Xvfb -screen 0 1360x768x24 -noreset -nolisten tcp -displayfd " +
        std::to_string(ends[1]) + " " + serverOptions + " >/dev/null 2>&1";
    server_ = fork();
    if (server_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM); // A test that crashes leaves no server behind.
        execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    // The parent must drop its writing end, or the read below would wait forever for a server that
    // died without a word.
    close(ends[1]);
    name_ = readDisplayName(ends[0]);
    close(ends[0]);
    setenv("DISPLAY", name_.c_str(), 1);
}

PrivateDisplay::~PrivateDisplay() {
    if (server_ > 0) {
        kill(server_, SIGTERM);
        // Collects the child, which would otherwise stay behind as a zombie.
        waitpid(server_, nullptr, 0);
    }
    if (previousName_) {
        setenv("DISPLAY", previousName_->c_str(), 1);
    } else {
        unsetenv("DISPLAY");
    }
}

bool PrivateDisplay::xdotool(const std::string& commands) const {
    return std::system(("DISPLAY=" + name_ + " xdotool " + commands).c_str()) == 0;
}

} // namespace test
