#pragma once

#include "game/score/effect_slot.h"

#include <array>
#include <memory>

class HVZEventModule;
class SceneBackdrop;
class SceneDecorations;
class SceneFrame;
class SkipPrompt;

/// Plays the queued cut scenes, each a trunk of its stage's scene file, with their camera, light,
/// sound and backdrop. A number that is no scene is refused.
class hvzFDScene {
public:
    static constexpr int32_t kSceneCount = 128;
    static constexpr int32_t kNoScene = -1;
    static constexpr int32_t kQueueSize = 10;

    enum State : int32_t { kStarting = 0, kPlaying = 1, kIdle = 3 };

    /// Is `g_pFDScene` for as long as it lives.
    hvzFDScene();
    ~hvzFDScene();

    /// From `game_on` to `game_off` it listens to the current stage. `game_off` ends its scenes.
    void game_on();
    void game_off();

    /// Does nothing unless the player is idle. The scene appears in the next frame.
    void start(int32_t scene, int32_t length = 1);
    /// Appends a scene to the queue, or starts it when none is playing.
    void add(int32_t scene);
    /// Ends every queued scene at once, and with them all short-lived effects.
    void del();
    void setStartWait(bool wait) { startWait = wait; }

    // Once a frame, in this order: before and after the cameras move, then from the effect bridge.
    void setCamMode();
    void preexec();
    void exec();
    void postexec();
    void putmodel();

    int32_t currentScene() const { return queue[0]; }

    /// Whether a scene that falls behind its multi-track sound runs extra frames.
    static inline bool s_bfollow_adx = true;

    std::array<int32_t, kQueueSize> queue; ///< The current scene first.
    int32_t queueLength = 0;
    State state = kIdle;
    bool idle = true; ///< No scene is starting or playing.
    bool startWait = false;
    int32_t sceneSlot = kNoEffect;
    int32_t endFrame = 0;
    /// By how many frames the scene was behind its sound in this frame.
    int32_t catchUpFrames = 0;

private:
    FdkTrunk* sceneTrunk() const;
    bool hasReachedEnd() const;
    void load(int32_t scene);
    bool dropCurrent();
    void endScene();
    void deleteSceneEffect();
    void becomeIdle();
    bool beginScene();
    void announceStageEnd();
    void evaluateScene();
    void followMusic(FdkTrunk& trunk);
    void applyStartLight();
    void checkSlot();
    void delAddParts();
    void trace(const char* format) const;

    void DirectionRequest() const;
    void BGMRequest() const;
    void SERequest(bool stop);
    /// The surroundings of a run of scenes end with its last scene, unless something else has
    /// taken the multi-track player since.
    void endMultiTrack();

    bool checkSkip();
    void skip();
    void pollSceneModule();
    void pollWatchModule();

    const char* multiTrackName = ""; ///< Empty when the scene has none.
    int32_t multiTrackOffset = 0;    ///< Frames of it that earlier scenes have covered.
    std::unique_ptr<HVZEventModule> sceneModule;
    std::unique_ptr<HVZEventModule> watchModule;
    /// Of the catch-up frames, those that the scene ran: the head's decorations follow it
    /// through these.
    int32_t caughtUpFrames = 0;
    bool watchArmed = false;
    bool partsReady = false;
    bool g_bSetStartLight = false;
    int32_t gFDSkipTimer;
    std::unique_ptr<SceneBackdrop> backdrop_;
    std::unique_ptr<SceneDecorations> decorations_;
    std::unique_ptr<SceneFrame> frame_;
    std::unique_ptr<SkipPrompt> prompt_;
};

/// Made by the effect bridge; null outside its lifetime.
inline hvzFDScene* g_pFDScene = nullptr;

/// Whether a cut scene is starting or playing.
inline bool isCutScenePlaying() {
    return g_pFDScene != nullptr && !g_pFDScene->idle;
}
