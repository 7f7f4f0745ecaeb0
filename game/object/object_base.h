#pragma once

#include "engine/math/fwd.h"
#include "game/core/task.h"

class acpCamera;
class _sSceneManager;

/// The base of every game object: a task with a life timer and rules for when it ends.
///
/// A derived `calc` begins with `if (!alivetimer()) return;` and, after its body's step, copies the
/// body's attach-lost flag to `targetLost`. A derived `draw` adds models only if `isDrawable()`.
/// Creators set the public members right after construction. Others keep the object's `taskId`.
class TObjBase : public _acpTask<TObjBase> {
public:
    /// What losing the matrix that the object follows does. Other values act as `ATTACHMODE_END`.
    enum ATTACHMODE : int32_t {
        ATTACHMODE_KEEP = 0,
        ATTACHMODE_END = 1,
        ATTACHMODE_CAP = 2, ///< No more than `lifeCap` is left.
    };

    /// With either of the last two, calc and draw are enabled for one step at a time.
    enum StopMode : int32_t { kStopNever = 0, kStopAfterStep = 1, kStopAfterStepToo = 2 };

    static constexpr float kUnlimited = -1;
    static constexpr float kFrameSeconds = 0.016666668f;

    static inline bool s_bTerminateAll = false;
    static inline bool s_bDrawAll = true;
    static inline int32_t s_iCountAllObj = 0;    ///< Living now.
    static inline int32_t s_iCountAllObjSum = 0; ///< Ever made.

    TObjBase();
    /// Runs directly behind `parent`.
    explicit TObjBase(_sTask* parent);
    ~TObjBase() override;

    virtual void calc() {}
    virtual void draw() {}

    /// Puts every member but the name back to its first value.
    void init();
    void finish() {}
    /// Makes the task id, in decimal, the object's name.
    void nameAfterTask();

    /// The object ends in its own next life step.
    void setTerminate(bool on) { terminateRequested = on; }
    /// The life step. False when the object has ended; it stays valid until its `calc` returns.
    bool alivetimer();
    /// Applies the attach mode, without ending the task.
    void procAttachCheck();
    bool isDrawable() const { return s_bDrawAll && drawEnabled; }
    /// Whether the next life step ends the object, as things stand now.
    bool endsInNextLifeStep() const;
    /// For `calc`: gives the automatic camera this frame's target, as the camera members ask. The
    /// target names the object, so that the camera passes it over once the object is ending.
    void offerCameraTarget(float weight);

    void calcBase();
    void drawBase();

    static _sSceneManager* getSceneManager();
    /// Null while there are no cameras.
    static acpCamera* getCamera(int32_t slot);
    /// The pixels that `length` covers at `matrix` * `point`, as the game camera sees it.
    static float getProjectLength(const _sVector3d* point, float length, const _sMatrix34* matrix);
    /// Pixels from the top left, and in z the depth divided by 16777215. The matrix is not used.
    static void getProject(_sVector3d* out, const _sVector3d* point, const _sMatrix34* matrix);
    /// Whether the point appears strictly inside the view, less the margins.
    static bool isInScreen(const _sVector3d& point, int32_t marginX, int32_t marginY);

    StopMode stopMode;
    char name[32] = "";
    TaskHandle taskId;

    float lifeTimer; ///< Seconds, or `kUnlimited` as at first.
    float lifeCap;   ///< 1 second at first.
    bool terminateRequested;
    ATTACHMODE attachMode; ///< `ATTACHMODE_END` at first.
    bool targetLost;
    bool endsWithCutScene;

    int32_t cameraGroup;            ///< No target unless above 0.
    const _sMatrix34* cameraMatrix; ///< No target while null.
    bool cameraTimed;               ///< The target waits for the delay and lasts the duration.
    float cameraDelay;
    float cameraDuration;

    bool calcEnabled;
    bool calculated; ///< `calcEnabled` as the last calc step found it.
    bool drawEnabled;
    bool drawn; ///< `drawEnabled` as the last draw step found it.

private:
    TObjBase(TASK_LINK_METHOD method, _sTask* parent);

    /// The attach mode's rule on a life timer and a terminate flag.
    void applyAttachMode(float& life, bool& ends) const;
    /// Whether the terminate-all flag or a cut scene ends the object.
    bool isEndedByAll() const;

    bool stopsAfterStep() const {
        return stopMode == kStopAfterStep || stopMode == kStopAfterStepToo;
    }
};
