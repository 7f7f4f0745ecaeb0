/*
 * Decides in which frames a module's callbacks run, and offers modules clocks, color blending,
 * movement and checked key lists. The constructor takes the records from the data cursor, which
 * must stand on them. _serverExec finds out whether localTime_ lies in the record's window and
 * keeps the answer in calling_; _serverDraw goes by that answer. Both hand a table of slots to
 * runPass, with started and finished bits of their own, so each makes its first and last calls
 * independently.
 */
#include "effect/kernel/fdk_module.h"

#include "effect/kernel/fdk_data_inst.h"
#include "effect/kernel/tk_camera.h"
#include "effect/kernel/tk_env.h"

#include <algorithm>

/// The slots and state bits of the exec or the draw protocol.
struct _fdkMomBase::Pass {
    using Slot = void (_fdkMomBase::*)(WdMatrix*, float);

    Calling started, finished;
    Slot first, now, last, after, always;
};

_fdkMomBase::_fdkMomBase(_fdkTrunkStatus* trunk, _fdkBranchStatus* branch, _fdkLeafStatus* leaf)
    : data_(trunk->data), branchRecord_(data_->cursor().branch), leafRecord_(data_->cursor().leaf),
      record_(data_->cursor().module), trunk_(trunk), branch_(branch), leaf_(leaf) {}

void _fdkMomBase::initializeState(float time) {
    // Senders and drawers are marked once, most when they are made, so a restart keeps both.
    calling_ &= kSendsParam | kDraws;
    clearFlag(kFailed | kRunning);
    // Only a module with a fixed step uses `time`, and it starts one step earlier: 10 with a step
    // of 1 gives 9.
    localTime_ = (record_->flags & _fddMomData::kFixedStep) ? time - trunk_->fixedStep : 0;
}

bool _fdkMomBase::_isInCallingTime() {
    // Both ends belong to the window: 5 to 7 gives three frames at steps of 1. A negative endFrame
    // leaves it open.
    const bool inside = localTime_ >= record_->startFrame &&
                        (record_->endFrame < 0 || localTime_ <= record_->endFrame);
    calling_ = inside ? calling_ | kInWindow : calling_ & ~kInWindow;
    return inside;
}

// With a window of 5 to 7 and steps of 1, frame 5 calls first, now and always, 6 and 7 call now
// and always, and 8 calls last. With kCallAfter, 8 adds after and always, later frames repeat
// those two, and always also runs before frame 5. A step that jumps over the whole window calls
// neither first nor last.
inline void _fdkMomBase::runPass(const Pass& pass, WdMatrix* matrix, float step) {
    const auto call = [&](Pass::Slot slot) {
        // Tested at each call, so a callback that makes the module unusable stops the rest of the
        // pass.
        if (!unusable_) {
            (this->*slot)(matrix, step);
        }
    };
    const auto callOnce = [&](Calling done, Pass::Slot slot) {
        if (!(calling_ & done)) {
            call(slot);
            calling_ |= done;
        }
    };
    const bool callAfter = record_->flags & _fddMomData::kCallAfter;
    if (calling_ & kInWindow) {
        callOnce(pass.started, pass.first);
        call(pass.now);
    } else if (calling_ & pass.started) {
        callOnce(pass.finished, pass.last);
        if (callAfter) {
            call(pass.after);
        }
    }
    if ((calling_ & kInWindow) || callAfter) {
        call(pass.always);
    }
}

void _fdkMomBase::_serverExec(WdMatrix* matrix, float step) {
    static constexpr Pass kExec = {kExecStarted,
                                   kExecFinished,
                                   &_fdkMomBase::ExecCalling1st,
                                   &_fdkMomBase::ExecCallingNow,
                                   &_fdkMomBase::ExecCallingFinished,
                                   &_fdkMomBase::ExecCallingAfter,
                                   &_fdkMomBase::Exec};
    _isInCallingTime();
    runPass(kExec, matrix, step);
}

void _fdkMomBase::_serverDraw(WdMatrix* matrix, float step) {
    static constexpr Pass kDraw = {kDrawStarted,
                                   kDrawFinished,
                                   &_fdkMomBase::DrawCalling1st,
                                   &_fdkMomBase::DrawCallingNow,
                                   &_fdkMomBase::DrawCallingFinished,
                                   &_fdkMomBase::DrawCallingAfter,
                                   &_fdkMomBase::Draw};
    runPass(kDraw, matrix, step);
}

void _fdkMomBase::_setMomentumControlId(int32_t controlId, int32_t a, int32_t b) {
    if (controlId == record_->controlId && !unusable_) {
        ControlCallback(a, b);
    }
}

float _fdkMomBase::GetMyCounter() const {
    // A start of 5 and a time of 7 give 2; a negative start counts from 0.
    return localTime_ - std::max(record_->startFrame, 0.0f);
}

float _fdkMomBase::GetGTCounter(GT_COUNTER kind) const {
    switch (kind) {
    case kMyCounter:
        return GetMyCounter();
    case kBranchCounter:
        return GetBranchCounter();
    case kLeafCounter:
        return GetLeafGTCounter();
    case kMomCounter:
        return GetMomGTCounter();
    }
    return 0;
}

void _fdkMomBase::SetLocalTimeRate(float rate) {
    // The rate belongs to the leaf, so it reaches the other modules too, except those with
    // kFixedStep. Modules later in the chain feel it in the same pass.
    leaf_->timeRate = rate;
    leaf_->flags |= _fdkLeafStatus::kTimeRateOn;
}

void _fdkMomBase::SetColor(TkColorReal* out, COLOR_BLEND_MODE mode, const TkColorReal* value,
                           const TkColorReal* base) const {
    // Without a base the value is blended onto *out, so successive calls build on each other.
    const TkColorReal under = base ? *base : *out;
    switch (mode) {
    case kColorMultiply:
        *out = *value * under;
        break;
    case kColorAdd:
        *out = *value + under;
        break;
    case kColorSubtract:
        *out = under - *value;
        break;
    }
}

void _fdkMomBase::CalcTranslateVectorMain(WdMatrix* matrix, TRANS_VEC_TYPE kind, const KfVector* v,
                                          int32_t) const {
    _sVector3d move = v->xyz();
    if (kind == kTranslateCamera || kind == kTranslateCameraAbsolute) {
        const TkCamera* camera = TkEnv::currentCamera();
        if (!camera) {
            return;
        }
        // Turns the move from the camera's axes to those of the world; the two camera kinds then
        // go on like their world and absolute counterparts.
        move = camera->viewMatrix().affine().inverseRotate(move);
    }
    if (kind == kTranslateLocal) {
        WdMatrixTranslate(matrix, v);
    } else if (kind == kTranslateWorld || kind == kTranslateCamera) {
        // From (1, 0, 0) a move of (0, 2, 0) gives (1, 2, 0) here, and (0, 2, 0) in the absolute
        // case.
        const KfVector position(matrix->translation() + move, 0);
        WdMatrixSetTranslate(matrix, &position);
    } else if (kind == kTranslateAbsolute || kind == kTranslateCameraAbsolute) {
        const KfVector position(move, 0);
        WdMatrixSetTranslate(matrix, &position);
    }
}

bool _fdkMomBase::searchMomentumListID(int32_t* listId) const {
    return data_->searchMomentumListID(this, listId);
}

uint32_t _fdkMomBase::getDelvinTextTableResourceNumber() const {
    const bool isText = leaf_->resourceKind == _fdkLeafStatus::kTextTableKind;
    return isText ? leafRecord_->references[_fddLeafControl::kMainList].count : 0;
}

const WdBounds& _fdkMomBase::bounds() const {
    return data_->bounds();
}

const _fddKeyList* _fdkMomBase::checkedKeyList(const WdPointer<_fddKeyList>& pointer,
                                               size_t keySize) const {
    const _fddKeyList* list = follow(pointer);
    // The entries are held to the bounds before the loop reads them. One key outside rejects the
    // whole list, so a caller need only test for null.
    if (!list || list->count == 0 || !bounds().holdsAll(*list)) {
        return nullptr;
    }
    for (const _fddKeyEntry& entry : *list) {
        if (!bounds().holds(entry.data.get(), keySize)) {
            return nullptr;
        }
    }
    return list;
}
