/*
 * Runs one effect through its frames. ServerExec waits out the start delay, turns ended branches
 * into repeats, chained starts or empty slots, and then executes the branches; ServerDraw reuses
 * the culling results that exec stored; ServerPostExec moves the clock, which can end the trunk,
 * and sends the timed notices. Trunks of the same data share its cursors, so the trunk and branch
 * are selected again before a branch is built or visited here.
 */
#include "effect/kernel/fdk_trunk.h"

#include "effect/kernel/delvin_text_table.h"
#include "effect/kernel/fdk_branch.h"
#include "effect/kernel/fdk_culling.h"
#include "effect/kernel/fdk_data_inst.h"
#include "effect/kernel/fdk_light_server.h"
#include "effect/kernel/fdk_module_server.h"
#include "effect/kernel/tk_env.h"

namespace {

using Record = _fddTrunkData;

} // namespace

FdkTrunk::FdkTrunk(float fixedStep) {
    status_.fixedStep = fixedStep;
    status_.frameStep = fixedStep;
}

// The branches hold a pointer to `status_`, so they go first. The text tables know this trunk by
// the address of `status_`, which must be withdrawn before another trunk can occupy the same
// memory.
FdkTrunk::~FdkTrunk() {
    _end();
    delvin_text_table_peltrano::DelvinTextTable::forgetUserData(&status_);
}

bool FdkTrunk::Start(FdkDataInst* data, uint32_t trunkNumber, TkObject3D* coordinateObject,
                     FdkMomServer* moduleServer, FdkLightServer* lightServer) {
    if (hasFlag(kStarted | kRunning | kEnded) || !data || !data->CheckExistTrunkData(trunkNumber)) {
        return false;
    }
    setFlag(kStarted);
    // The cursor has to be moved first, because `record_` is read from it on the way to everything
    // below.
    data->SetCurrentTrunkData(trunkNumber);
    trunkNumber_ = trunkNumber;
    record_ = data->cursor().trunk;
    status_.data = data;
    SetCoordinateObject(coordinateObject);
    status_.debug = record_->flags & Record::kDebug;
    status_.moduleServer = moduleServer ? moduleServer : _fdkGetDefaultMomentumServer();
    status_.lightServer = lightServer ? lightServer : _fdkGetDefaultLightServer();

    branches_.resize(record_->branches.count);
    chainRequests_.resize(record_->branches.count);
    // Branches with the auto-start flag are built here, before the start delay has passed, but
    // ServerExec does not run them until `kRunning` is set.
    for (uint32_t i = 0; i < branches_.size(); ++i) {
        if (record_->branches[i].flags & _fddBranchData::kAutoStart) {
            _newBranch(i, nullptr);
        }
    }
    return true;
}

bool FdkTrunk::Restart() {
    if (!hasFlag(kStarted | kRunning)) {
        return false;
    }
    // Ending only adds `kEnded` and empties the lists, so an ended trunk still passes the test
    // above. The flags are then wiped because Start refuses a trunk that has them. `waited_` and
    // `nextNotice_` keep their values, which is why neither the delay nor the notices come again.
    _end();
    clearFlag(~0u);
    elapsed_ = 0;
    return Start(status_.data, trunkNumber_, status_.coordinateObject, status_.moduleServer,
                 status_.lightServer);
}

void FdkTrunk::_end() {
    setFlag(kEnded);
    branches_.clear();
    chainRequests_.clear();
}

void FdkTrunk::SetCoordinateObject(TkObject3D* object) {
    status_.coordinateObject = object;
    status_.coordinateSprite = nullptr;
}

void FdkTrunk::SetCoordinateSprite(_fdkSprite* sprite) {
    status_.coordinateObject = nullptr;
    status_.coordinateSprite = sprite;
}

bool FdkTrunk::IsEnableRunCounter() const {
    return !record_ || !(record_->flags & Record::kNoRunCounter);
}

// Moves cursors that belong to the shared data, not to this trunk, so a selection holds only until
// another trunk or branch is selected.
void FdkTrunk::select(uint32_t branchIndex) const {
    status_.data->SetCurrentTrunkData(trunkNumber_);
    status_.data->SetCurrentBranchData(branchIndex);
}

// Zero means no override, so the scene manager with id 0 can be reached only through the camera
// id.
void FdkTrunk::selectEnvironment() const {
    if (sceneManagerOverride_ != 0) {
        TkEnv::setCurrent(sceneManagerOverride_);
    } else {
        TkEnv::setCurrentByCameraId(status_.cameraId);
    }
}

template <class Visit>
void FdkTrunk::forEachBranch(Visit visit) {
    for (uint32_t i = 0; i < branches_.size(); ++i) {
        if (branches_[i]) {
            select(i);
            visit(*branches_[i]);
        }
    }
}

void FdkTrunk::_newBranch(uint32_t index, const WdMatrix* start) {
    // The old branch is destroyed before the new one is built, and the cursors are set before the
    // constructor runs. The notice goes out last, when the new branch is already in its slot.
    _deleteBranch(index);
    select(index);
    branches_[index] = std::make_unique<_fdkBranch>(&status_, &branches_, start);
    const _fddBranchData& branch = record_->branches[index];
    if (branch.flags & _fddBranchData::kStartNotice) {
        status_.notify(kFdkMessageBranchStarted, elapsed_, branch.noticeValue1,
                       branch.noticeValue2);
    }
}

void FdkTrunk::_deleteBranch(uint32_t index) {
    branches_[index].reset();
}

void FdkTrunk::ServerExec(float step) {
    // A negative or NaN step counts as 0.
    step = step > 0 ? step : 0;
    if (!hasFlag(kStarted) || isEnded() || !waitOutStartDelay(step)) {
        return;
    }
    selectEnvironment();
    _serverBranchChainPreExec();
    // Stored before the culling test, so a culled trunk still ages: ServerPostExec adds this step
    // to the elapsed time.
    status_.frameStep = step;
    if (!isCulledFromExec()) {
        forEachBranch([](_fdkBranch& branch) { branch.ServerExec(); });
    }
}

bool FdkTrunk::waitOutStartDelay(float step) {
    if (!hasFlag(kRunning)) {
        // The test comes before the addition, so the call that completes the wait does not run
        // yet. With a delay of 2 and steps of 1, the first two calls only wait and the third one
        // runs; a delay of 0 runs at the first call.
        if (waited_ >= record_->startDelay) {
            setFlag(kRunning);
        } else {
            waited_ += step;
        }
    }
    return hasFlag(kRunning);
}

void FdkTrunk::_serverBranchChainPreExec() {
    for (uint32_t i = 0; i < branches_.size(); ++i) {
        if (branches_[i] && branches_[i]->isEnded()) {
            // The chains are read first, because the next call destroys the ended branch and its
            // base matrix with it.
            requestChains(*branches_[i]);
            repeatOrDelete(i);
        }
    }
    // Starts wait for a second pass, so that all ended branches have made their requests and a
    // branch started by a chain is not examined in the same pass.
    for (uint32_t i = 0; i < chainRequests_.size(); ++i) {
        ChainRequest& request = chainRequests_[i];
        if (request.restart) {
            _newBranch(i, request.startMatrix ? &*request.startMatrix : nullptr);
            request.restart = false;
        }
    }
}

void FdkTrunk::requestChains(const _fdkBranch& ended) {
    for (const _fddBranchChain& link : ended.record().chains) {
        if (link.target >= branches_.size()) {
            continue;
        }
        ChainRequest& request = chainRequests_[link.target];
        // A target still in its slot is restarted only by force. That includes the ended branch
        // itself, and an ended target with a higher index, since its turn to be removed has not
        // come yet.
        if (!branches_[link.target] || (link.flags & _fddBranchChain::kForce)) {
            request.restart = true;
        }
        // The last link to a target decides its matrix: a later link without a hand-over discards
        // the matrix of an earlier one, while the restart request stays.
        request.startMatrix.reset();
        if (request.restart && (link.flags & _fddBranchChain::kHandOver)) {
            request.startMatrix = ended.baseMatrix();
            if (!link.keepRotation) {
                WdMatrixUnitRotate(&*request.startMatrix);
            }
        }
    }
}

void FdkTrunk::repeatOrDelete(uint32_t index) {
    const int32_t runs = branches_[index]->status().repeatCount;
    // The count includes the run that just ended: 3 starts a new branch with 2 left, and 1 deletes
    // it. A negative count is never lowered here, so the branch starts again each time.
    if (runs == 0 || runs == 1) {
        _deleteBranch(index);
        return;
    }
    _newBranch(index, nullptr);
    if (runs > 1) {
        branches_[index]->status().repeatCount = runs - 1;
    }
}

bool FdkTrunk::_isXYClipOut() const {
    return record_ && (record_->flags & (Record::kSphereCullExec | Record::kSphereCullDraw)) &&
           _fdkIsOutOfView(status_.matrix, record_->cullRadius);
}

bool FdkTrunk::_isZClipOut() const {
    return record_ && (record_->flags & (Record::kDistanceCullExec | Record::kDistanceCullDraw)) &&
           _fdkIsOutOfRange(status_.matrix, record_->cullDistanceSq);
}

bool FdkTrunk::isCulledFromExec() {
    sphereClipped_ = _isXYClipOut();
    if (sphereClipped_ && (record_->flags & Record::kSphereCullExec)) {
        return true;
    }
    distanceClipped_ = _isZClipOut();
    return distanceClipped_ && (record_->flags & Record::kDistanceCullExec);
}

bool FdkTrunk::isCulledFromDraw() const {
    // Uses what the last exec found and does not test against the camera again.
    return (sphereClipped_ && (record_->flags & Record::kSphereCullDraw)) ||
           (distanceClipped_ && (record_->flags & Record::kDistanceCullDraw));
}

void FdkTrunk::ServerDraw() {
    if (!isRunning()) {
        return;
    }
    selectEnvironment();
    if (!g_pEnv || !g_pEnv->sceneManager()) {
        return;
    }
    g_pEnv->AddCallback();
    if (isCulledFromDraw()) {
        return;
    }
    // Declared outside the `if` so that the scope lasts until the function returns, after the
    // lights have been popped.
    std::optional<TkAttributeScope> savedAttribute;
    if (record_->flags & Record::kSaveAttribute) {
        savedAttribute.emplace(*g_pEnv);
    }
    FdkLightServer* lights = (record_->flags & Record::kSaveLights) ? status_.lightServer : nullptr;
    if (lights) {
        lights->Push();
    }
    forEachBranch([](_fdkBranch& branch) { branch.ServerDraw(); });
    if (lights) {
        lights->Pop();
    }
}

void FdkTrunk::ServerPostExec() {
    if (!isRunning()) {
        return;
    }
    forEachBranch([](_fdkBranch& branch) { branch.ServerPostExec(); });
    // A step of 0 neither moves the clock nor tests the end. Notices that fall due in the step
    // that ends the trunk are not sent.
    if (status_.frameStep != 0) {
        elapsed_ += status_.frameStep;
        if (record_->endTime >= 0 && elapsed_ >= record_->endTime) {
            _end();
            return;
        }
    }
    if (status_.messageCallback) {
        sendDueNotices();
    }
}

void FdkTrunk::sendDueNotices() {
    const WdList<_fddNotice>& notices = record_->notices;
    // The notices must be sorted by time, since one that is not due holds back those after it. The
    // index moves on before the call, and the time sent is the trunk's: a notice for 2.5 goes out
    // as 3 with steps of 1.
    while (nextNotice_ < notices.count && elapsed_ >= notices[nextNotice_].time) {
        const _fddNotice& notice = notices[nextNotice_++];
        status_.notify(kFdkMessageTimed, elapsed_, notice.value1, notice.value2);
    }
}

void FdkTrunk::carry(const WdMatrix& move) {
    forEachBranch([&move](_fdkBranch& branch) { branch.carry(move); });
}

void FdkTrunk::initializeStatus(float time) {
    status_.colorOn = false;
    status_.color = {};
    waited_ = 0;
    elapsed_ = 0;
    nextNotice_ = 0;
    leavesSeen_ = false;
    sphereClipped_ = false;
    distanceClipped_ = false;
    forEachBranch([time](_fdkBranch& branch) {
        branch.initializeState(time);
        const _fddBranchData& record = branch.record();
        // A life of -1 has no upper limit.
        if (!(time >= record.startDelay && (time <= record.life || record.life == -1))) {
            branch.clearFlag(kStarted);
        }
    });
}

void FdkTrunk::setFrame(float time) {
    if (record_ && time >= record_->startDelay) {
        initializeStatus(time);
        // The first exec and post-exec carry the clocks forward by the whole time; the second
        // exec, with step 0, places the leaves for the clocks as they now stand.
        ServerExec(time);
        ServerPostExec();
        ServerExec(0);
    }
}
