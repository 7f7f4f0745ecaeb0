#pragma once

#include "effect/kernel/fdk_base.h"
#include "effect/kernel/fdk_status.h"

#include <memory>
#include <optional>

class _fdkBranch;

/// One running effect.
///
/// Each frame the owner writes `status().matrix` and calls `ServerExec`, `ServerDraw` and
/// `ServerPostExec`, until `isEnded()`. The data instance and the servers must live as long as the
/// trunk is served. Main thread only: trunks of the same data share its cursors.
class FdkTrunk : public _fdkBase {
public:
    /// As a branch id, matches every branch.
    static constexpr int32_t kAllBranches = -1;

    explicit FdkTrunk(float fixedStep);
    /// Also withdraws the values that were bound to this trunk in any text table.
    ~FdkTrunk() override;

    /// Null servers mean the default ones. Fails, changing nothing, when the trunk has been
    /// started before or the data has no such trunk.
    bool Start(FdkDataInst* data, uint32_t trunkNumber, TkObject3D* coordinateObject = nullptr,
               FdkMomServer* moduleServer = nullptr, FdkLightServer* lightServer = nullptr);
    /// Runs the effect again, even after its end. It does not wait out the start delay again, nor
    /// repeat the timed notices. Fails when the trunk was never started.
    bool Restart();

    /// Emits and places the leaves for a frame of `step` frames. No clock moves yet.
    void ServerExec(float step);
    /// Queues what the last exec placed. Does nothing without a scene manager to draw into.
    void ServerDraw();
    /// Advances every clock by the last exec's step, sends due notices and ends what is over.
    void ServerPostExec();

    /// Takes what the effect has let go of in the world along with a move of the world, as the
    /// leaves that follow its matrix come along when the owner moves that.
    void carry(const WdMatrix& move);

    /// Rewinds the clocks of the trunk and of everything that runs in it.
    void initializeStatus(float time);
    /// Rewinds, then reaches `time` in one step. Does nothing for a time within the start delay.
    void setFrame(float time);

    /// Setting one clears the other.
    void SetCoordinateObject(TkObject3D* object);
    void SetCoordinateSprite(_fdkSprite* sprite);
    void SetMessageCallBack(FdkMessageCallback callback) { status_.messageCallback = callback; }
    /// Draws into that scene manager, whatever camera the effect names; 0 lifts the override.
    void setSceneManagerOverride(uint32_t id) { sceneManagerOverride_ = id; }

    // These take a branch id or `kAllBranches`. They return whether a branch has that id.
    virtual bool StopCreation(int32_t branchId);
    virtual bool ResumeCreation(int32_t branchId);
    /// Starts the branch unless it is running; with `restart` a running one starts over, awake.
    virtual bool StartBranch(int32_t branchId, uint32_t restart);
    // These return whether a running branch has it.
    virtual bool SleepBranch(int32_t branchId);
    virtual bool ResumeBranch(int32_t branchId);
    /// Ends the branch as if its life were over, unless it holds a camera.
    virtual bool FinishBranch(int32_t branchId);

    /// Switches the leaves with that id to another module list, at the next exec.
    void SetCurrentMomlistId(int32_t branchId, int32_t leafId, int32_t listId);
    /// Sends `ControlCallback(a, b)` to the modules with that control id.
    void SetMomentumControlId(int32_t branchId, int32_t controlId, int32_t a, int32_t b);

    // From here on `kAllBranches` is an id like any other.

    /// Choose the entry of its reference list that later leaves take. Fail only before `Start`.
    bool ChangeCurrertModel(int32_t branchId, int32_t leafId, int8_t index);
    bool ChangeCurrertTexture(int32_t branchId, int32_t leafId, int32_t index);

    bool IsBranchRunning(int32_t branchId) const;
    /// Whether the effect has run out of leaves. It must be polled: it turns true only after one
    /// of its own calls has seen leaves.
    bool IsEnd();
    bool IsEnableRunCounter() const;

    /// The model instance of a leaf, or null. It looks at no more leaves of each list than the
    /// branch has controls.
    TkObject3D* searchTkObject3D(int32_t branchId, int32_t leafId) const;
    // Of the first leaf of the first branch, or of the first branch with that id; else null.
    TkObject3D* _getTopObjectPtr() const;
    _fdkSprite* _getTopSpritePtr() const;
    const WdMatrix* _getTopMatrixPtr() const;
    TkObject3D* _getObjectPtr(int32_t branchId) const;
    _fdkSprite* _getSpritePtr(int32_t branchId) const;
    const WdMatrix* _getMatrixPtr(int32_t branchId) const;
    /// Null when the first branch with that id is not running.
    _fdkBranch* _getBranch(int32_t branchId) const;

    /// The two culling tests, against the current camera.
    bool _isXYClipOut() const;
    bool _isZClipOut() const;

    /// The placement, the tint and the steps.
    _fdkTrunkStatus& status() { return status_; }
    const _fdkTrunkStatus& status() const { return status_; }
    /// Frames since the start delay passed.
    float elapsedTime() const { return elapsed_; }
    /// The elapsed time at which the effect ends; negative when it never does, or before `Start`.
    float endTime() const { return record_ ? record_->endTime : -1; }

private:
    /// A branch that an ended one asks to be started.
    struct ChainRequest {
        bool restart = false;
        std::optional<WdMatrix> startMatrix;
    };

    bool isRunning() const { return hasFlag(kRunning) && !isEnded(); }
    bool waitOutStartDelay(float step);
    void selectEnvironment() const;
    void select(uint32_t branchIndex) const;
    template <class Visit>
    void forEachBranch(Visit visit);
    template <class Visit>
    bool forEachMatch(int32_t branchId, Visit visit);
    template <class Visit>
    bool forEachRunningMatch(int32_t branchId, Visit visit);
    template <class Visit>
    bool forEachControl(int32_t branchId, int32_t leafId, Visit visit);

    bool isCulledFromExec();
    bool isCulledFromDraw() const;
    void sendDueNotices();
    void _newBranch(uint32_t index, const WdMatrix* start);
    void _deleteBranch(uint32_t index);
    void _serverBranchChainPreExec();
    void requestChains(const _fdkBranch& ended);
    void repeatOrDelete(uint32_t index);
    void _end();

    uint32_t trunkNumber_ = 0;
    const _fddTrunkData* record_ = nullptr;
    _fdkTrunkStatus status_;
    std::vector<std::unique_ptr<_fdkBranch>> branches_; ///< By record; null when not running.
    std::vector<ChainRequest> chainRequests_;
    float waited_ = 0;
    float elapsed_ = 0;
    uint32_t nextNotice_ = 0;
    uint32_t sceneManagerOverride_ = 0;
    bool sphereClipped_ = false;
    bool distanceClipped_ = false;
    bool leavesSeen_ = false;
};
