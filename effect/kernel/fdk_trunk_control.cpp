// The operations by which the game addresses the branches and leaves of a running effect.

#include "effect/kernel/fdk_branch.h"
#include "effect/kernel/fdk_trunk.h"
#include "effect/kernel/tk_env.h"
#include "engine/runtime/debug.h"

namespace {

/// Looks at as many leaves of the first list as the branch has controls.
bool holdsCamera(const _fdkBranch& branch) {
    const _fdkLeafList& leaves = branch.leaves(0);
    auto leaf = leaves.begin();
    // The end test precedes each access, so the iterator is never read or advanced past the end.
    // With 3 controls and 2 leaves, neither a camera, the third round prints the warning and
    // answers false.
    for (uint32_t i = 0; i < branch.record().controls.count; ++i, ++leaf) {
        if (leaf == leaves.end()) {
            _sDebug::putConsole("WARNING FILE = %s LINE = %d : Leaf is null", "src/fdk_trunk",
                                __LINE__);
            return false;
        }
        if (leaf->status().resourceKind == _fddLeafControl::kCamera) {
            return true;
        }
    }
    return false;
}

/// Searches a list, then the children of its last leaf, looking at no more than `limit` leaves.
const _fdkLeaf* findLeaf(const _fdkLeafList& list, int32_t leafId, uint32_t limit) {
    // The limit is shared by all levels, because the recursion receives what is left. With a limit
    // of 3 and a list of 2, one child of the last leaf is still examined. Children of earlier
    // leaves are never searched.
    for (const _fdkLeaf& leaf : list) {
        if (limit-- == 0) {
            return nullptr;
        }
        if (leaf.record().id == leafId) {
            return &leaf;
        }
    }
    return list.empty() ? nullptr : findLeaf(list.back().children, leafId, limit);
}

} // namespace

// Visits every record with the id, running or not, so `visit` must expect an empty slot. Ids may
// repeat, and each match is selected before its visit. Before Start and after the end there are no
// slots, and the result is false.
template <class Visit>
bool FdkTrunk::forEachMatch(int32_t branchId, Visit visit) {
    bool matched = false;
    for (uint32_t i = 0; i < branches_.size(); ++i) {
        if (branchId == kAllBranches || record_->branches[i].id == branchId) {
            select(i);
            visit(i);
            matched = true;
        }
    }
    return matched;
}

// Ignores the result of forEachMatch, which is also true for empty slots, and keeps its own.
template <class Visit>
bool FdkTrunk::forEachRunningMatch(int32_t branchId, Visit visit) {
    bool matched = false;
    forEachMatch(branchId, [&](uint32_t i) {
        if (branches_[i]) {
            visit(*branches_[i]);
            matched = true;
        }
    });
    return matched;
}

// The result tells only whether the trunk has data, not whether a control matched. The cursors are
// not moved, so `visit` must not count on this branch being selected.
template <class Visit>
bool FdkTrunk::forEachControl(int32_t branchId, int32_t leafId, Visit visit) {
    for (const auto& branch : branches_) {
        if (!branch || branch->record().id != branchId) {
            continue;
        }
        const WdList<_fddLeafControl>& controls = branch->record().controls;
        for (uint32_t i = 0; i < controls.count; ++i) {
            if (controls[i].id == leafId) {
                visit(*branch, i);
            }
        }
    }
    return status_.data != nullptr;
}

// An id whose branch is not running still gives true, but nothing is remembered for it: a branch
// started later is a new object that this call has not touched.
bool FdkTrunk::StopCreation(int32_t branchId) {
    return forEachMatch(branchId, [this](uint32_t i) {
        if (branches_[i]) {
            branches_[i]->setCreation(false);
        }
    });
}

bool FdkTrunk::ResumeCreation(int32_t branchId) {
    return forEachMatch(branchId, [this](uint32_t i) {
        if (branches_[i]) {
            branches_[i]->setCreation(true);
        }
    });
}

bool FdkTrunk::StartBranch(int32_t branchId, uint32_t restart) {
    return forEachMatch(branchId, [&](uint32_t i) {
        // An ended branch keeps its slot until the next exec clears it, so without `restart` it is
        // left alone here.
        if (!branches_[i] || restart) {
            _newBranch(i, nullptr);
        }
    });
}

bool FdkTrunk::SleepBranch(int32_t branchId) {
    return forEachRunningMatch(branchId, [](_fdkBranch& branch) { branch.setFlag(kSleeping); });
}

bool FdkTrunk::ResumeBranch(int32_t branchId) {
    return forEachRunningMatch(branchId, [](_fdkBranch& branch) { branch.clearFlag(kSleeping); });
}

// The branch is only ended, not removed. The next ServerExec finds it and handles its chains and
// repeats as usual. A branch that holds a camera is passed over, yet the result is still true.
bool FdkTrunk::FinishBranch(int32_t branchId) {
    return forEachRunningMatch(branchId, [](_fdkBranch& branch) {
        if (!holdsCamera(branch)) {
            branch._end();
        }
    });
}

void FdkTrunk::SetCurrentMomlistId(int32_t branchId, int32_t leafId, int32_t listId) {
    // The colour is reset even when no branch matches the id.
    if (g_pEnv) {
        g_pEnv->attribute.color = {};
    }
    forEachRunningMatch(branchId,
                        [=](_fdkBranch& branch) { branch._setCurrentMomlistId(leafId, listId); });
}

void FdkTrunk::SetMomentumControlId(int32_t branchId, int32_t controlId, int32_t a, int32_t b) {
    forEachRunningMatch(branchId,
                        [=](_fdkBranch& branch) { branch._setMomentumControlId(controlId, a, b); });
}

bool FdkTrunk::ChangeCurrertModel(int32_t branchId, int32_t leafId, int8_t index) {
    return forEachControl(branchId, leafId, [index](_fdkBranch& branch, uint32_t control) {
        branch._changeCurrertModel(control, index);
    });
}

bool FdkTrunk::ChangeCurrertTexture(int32_t branchId, int32_t leafId, int32_t index) {
    return forEachControl(branchId, leafId, [index](_fdkBranch& branch, uint32_t control) {
        // The index is narrowed to eight bits, so it must lie between -128 and 127 to arrive
        // unchanged.
        branch._changeCurrertTexture(control, static_cast<int8_t>(index));
    });
}

// Several branches may share the id; one that has not ended and has more to show is enough.
bool FdkTrunk::IsBranchRunning(int32_t branchId) const {
    for (const auto& branch : branches_) {
        if (branch && branch->record().id == branchId && !branch->isEnded() &&
            branch->hasMoreToShow()) {
            return true;
        }
    }
    return false;
}

bool FdkTrunk::IsEnd() {
    for (const auto& branch : branches_) {
        if (!branch) {
            continue;
        }
        // Recorded before the possible return, so that a poll which answers false still remembers
        // the leaves. Without any seen, the final result stays false, which keeps an effect that
        // has not emitted yet from counting as over.
        leavesSeen_ |= branch->_isLeafsRunning();
        // An ended branch with chains keeps the effect alive, because the next exec may start its
        // targets. One without chains no longer counts.
        if (branch->isEnded() ? branch->record().chains.count > 0 : branch->hasMoreToShow()) {
            return false;
        }
    }
    return leavesSeen_;
}

TkObject3D* FdkTrunk::searchTkObject3D(int32_t branchId, int32_t leafId) const {
    for (const auto& branch : branches_) {
        if (!branch || branch->record().id != branchId) {
            continue;
        }
        const uint32_t controls = branch->record().controls.count;
        for (uint32_t i = 0; i < controls; ++i) {
            // Each control has its own leaf list, and every search starts with the full limit. The
            // first leaf with the id settles the result, even if its model is null.
            if (const _fdkLeaf* leaf = findLeaf(branch->leaves(i), leafId, controls)) {
                return leaf->status().model;
            }
        }
    }
    return nullptr;
}

_fdkBranch* FdkTrunk::_getBranch(int32_t branchId) const {
    for (uint32_t i = 0; i < branches_.size(); ++i) {
        if (record_->branches[i].id == branchId) {
            // The search stops at the first record with the id, even if its slot is empty and a
            // later branch with the same id is running.
            return branches_[i].get();
        }
    }
    return nullptr;
}

TkObject3D* FdkTrunk::_getObjectPtr(int32_t branchId) const {
    const _fdkBranch* branch = _getBranch(branchId);
    return branch ? branch->_getTopObjectPtr() : nullptr;
}

_fdkSprite* FdkTrunk::_getSpritePtr(int32_t branchId) const {
    const _fdkBranch* branch = _getBranch(branchId);
    return branch ? branch->_getTopSpritePtr() : nullptr;
}

const WdMatrix* FdkTrunk::_getMatrixPtr(int32_t branchId) const {
    const _fdkBranch* branch = _getBranch(branchId);
    return branch ? branch->_getTopMatrixPtr() : nullptr;
}

TkObject3D* FdkTrunk::_getTopObjectPtr() const {
    // The test for no branches also protects `record_`, which is null before Start. Looking up the
    // id of branch 0 leads back to branch 0, as it is the first with that id.
    return branches_.empty() ? nullptr : _getObjectPtr(record_->branches[0].id);
}

_fdkSprite* FdkTrunk::_getTopSpritePtr() const {
    return branches_.empty() ? nullptr : _getSpritePtr(record_->branches[0].id);
}

const WdMatrix* FdkTrunk::_getTopMatrixPtr() const {
    return branches_.empty() ? nullptr : _getMatrixPtr(record_->branches[0].id);
}
