#pragma once

/// Only its closing cut scene ends a stage, so one without data would leave the players there for
/// ever. A guard around the cut-scene player's pre-step notices when such a scene is dropped, and
/// ends the stage with a console error.
class ClosingSceneGuard {
public:
    ClosingSceneGuard();
    ~ClosingSceneGuard();
    ClosingSceneGuard(const ClosingSceneGuard&) = delete;
    ClosingSceneGuard& operator=(const ClosingSceneGuard&) = delete;

private:
    bool wasQueued_;
};
