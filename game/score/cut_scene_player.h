#pragma once

#include <array>
#include <cstdint>

/// Plays the queued cut scenes.
class hvzFDScene {
public:
    /// From `game_on` to `game_off` it listens to the current stage.
    void game_on();
    void game_off();

    /// Appends a scene to the queue, or starts it when none is playing.
    void add(int32_t scene);

    /// Ends every queued scene at once.
    void del();

    /// Once a frame: before and after the cameras move.
    void setCamMode();
    void preexec();

    std::array<int32_t, 10> queue{}; ///< The current scene first.
    int32_t queueLength = 0;
    bool idle = true; ///< No scene is starting or playing.
};

/// Made by the effect bridge; null outside its lifetime.
inline hvzFDScene* g_pFDScene = nullptr;
