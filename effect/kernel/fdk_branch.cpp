/*
 * Runs a branch through its life: it waits out the start delay, works out where the branch stands,
 * lets the leaves act there, then removes ended leaves and advances the clocks. `ServerExec` does
 * the first half and `ServerPostExec` the second, so leaves made in an exec also act in it, and
 * the age moves only after they have. The data's leaf cursor is shared state that has to be moved
 * to a leaf's level before that leaf is used. Ending the branch destroys its leaves, and the
 * accessors then answer null or an empty list.
 */
#include "effect/kernel/fdk_branch.h"

#include "effect/kernel/fdk_culling.h"
#include "effect/kernel/fdk_data_inst.h"
#include "effect/kernel/tk_object3d.h"

#include <algorithm>

namespace {

using Record = _fddBranchData;

constexpr float kSmallestStep = 0.01f; // Below this a frame counts as paused.

/// Moves `matrix` to a node of `model`. A node that is not there counts as the identity.
void moveToNode(WdMatrix& matrix, const TkObject3D* model, int32_t node, bool keepRotation) {
    WdMatrix nodeMatrix;
    if (model && model->GetNodeMatrix(&nodeMatrix, node)) {
        if (!keepRotation) {
            WdMatrixUnitRotate(&nodeMatrix);
        }
        WdMatrixMul(&matrix, &nodeMatrix);
    }
}

/// Where the children of a leaf stand. Their own record says whether that is one of its nodes.
const WdMatrix* childCoordinate(_fdkLeaf& parent) {
    // Reads the first child, so the caller must make sure that there is one; its record speaks for
    // all its siblings.
    const _fddLeafControl& child = parent.children.front().record();
    if (child.childCoordinateMode != _fddLeafControl::kFollowParentNode) {
        return &parent.matrix();
    }
    // This matrix is reached through the parent rather than held in a local, so the pointer is
    // still good while the children execute.
    WdMatrix* coordinate = parent._getCoordMatrixPtr();
    if (const TkObject3D* model = parent.status().model) {
        *coordinate = parent.matrix();
        moveToNode(*coordinate, model, child.childNode, child.childKeepRotation);
    }
    return coordinate;
}

} // namespace

// `controls_` takes its size from `record_`, which works because the class declares `record_`
// first. The record is read from the cursor once, here, and kept for the life of the branch.
_fdkBranch::_fdkBranch(_fdkTrunkStatus* trunk, const _fdkBranchArray* trunkBranches,
                       const WdMatrix* start)
    : baseMatrix_(start ? *start : WdMatrix::unit), trunk_(trunk),
      record_(trunk->data->cursor().branch), trunkBranches_(trunkBranches),
      controls_(record_->controls.count), hasStartMatrix_(start != nullptr) {
    status_.repeatCount = record_->repeatCount;
    status_.keepAttribute = record_->flags & Record::kKeepAttribute;
    status_.setAttribute = record_->options & Record::kSetAttribute;
    status_.coordinateObject = trunk->coordinateObject;
    status_.coordinateSprite = trunk->coordinateSprite;
}

void _fdkBranch::select(uint32_t level) const {
    trunk_->data->SetCurrentLeafData(level);
}

void _fdkBranch::ServerExec() {
    // The delay is tested before the sleeping flag, so a sleeping branch still counts its delay
    // down.
    if (isEnded() || !waitOutStartDelay() || hasFlag(kSleeping)) {
        return;
    }
    // A start matrix wins over the trunk's. With neither in use, the world matrix keeps its value
    // from the exec before.
    if (hasStartMatrix_) {
        status_.worldMatrix = baseMatrix_;
    } else if (!(record_->flags & Record::kIgnoreTrunkMatrix)) {
        status_.worldMatrix = trunk_->matrix;
    }
    _coordinate();
    // A culled branch neither emits nor runs its leaves, and a pending list switch waits for a
    // later exec. `ServerPostExec` does not ask about culling, so the branch still ages and can
    // end out of sight.
    if (isCulledFromExec()) {
        return;
    }
    emitLeaves();
    // Starts the count afresh before the leaves execute; `makeRoomForQuads` later sizes the array
    // by it.
    status_.quadCount = 0;
    for (Control& control : controls_) {
        if (listSwitchPending_) {
            walk(control.leaves, [this](_fdkLeaf& leaf) { applyListSwitch(leaf); });
        }
        _execLeafServerExec(control.leaves, &status_.worldMatrix);
    }
    listSwitchPending_ = false;
}

bool _fdkBranch::waitOutStartDelay() {
    if (!hasFlag(kStarted)) {
        // With a delay of 2 and a frame step of 1, the first two calls raise `waited_` to 1 and 2,
        // and the third one starts the branch. A delay of 0 starts it at the first call.
        if (waited_ >= record_->startDelay) {
            setFlag(kStarted);
        } else {
            waited_ += trunk_->frameStep;
        }
    }
    return hasFlag(kStarted);
}

void _fdkBranch::_coordinate() {
    if (record_->coordinateMode == Record::kNoCoordinate) {
        return;
    }
    // Also lets go of the model of a followed leaf that has died.
    status_.coordinateObject = trunk_->coordinateObject;
    status_.coordinateSprite = trunk_->coordinateSprite;
    if (record_->coordinateMode == Record::kFollowBranch) {
        followBranch();
    } else {
        followTrunkNode();
    }
}

void _fdkBranch::followBranch() {
    // An index out of range, a branch that is not running and a branch without leaves all end the
    // same way: the matrix already set stays in force.
    const uint32_t index = record_->followedBranch;
    const _fdkBranch* followed =
        index < trunkBranches_->size() ? (*trunkBranches_)[index].get() : nullptr;
    const _fdkLeaf* leaf = followed ? followed->headLeaf() : nullptr;
    if (!leaf) {
        return;
    }
    status_.coordinateObject = leaf->status().model;
    status_.coordinateSprite = leaf->status().sprite;
    status_.worldMatrix = leaf->matrix();
    if (!record_->keepRotation) {
        WdMatrixUnitRotate(&status_.worldMatrix);
    }
    // A node of -1 means the leaf itself, whose matrix is already in place.
    if (record_->node != -1) {
        moveToNode(status_.worldMatrix, leaf->status().model, record_->node, record_->keepRotation);
    }
}

void _fdkBranch::followTrunkNode() {
    if (record_->node >= 0) {
        moveToNode(status_.worldMatrix, status_.coordinateObject, record_->node,
                   record_->keepRotation);
    }
}

bool _fdkBranch::_isXYClipOut() const {
    return (record_->flags & (Record::kSphereCullExec | Record::kSphereCullDraw)) &&
           _fdkIsOutOfView(status_.worldMatrix, record_->cullRadius);
}

bool _fdkBranch::_isZClipOut() const {
    return (record_->flags & (Record::kDistanceCullExec | Record::kDistanceCullDraw)) &&
           _fdkIsOutOfRange(status_.worldMatrix, record_->cullDistanceSq);
}

bool _fdkBranch::isCulledFromExec() {
    // Both results are kept for `ServerDraw`, which holds them against flags of its own. A branch
    // can therefore go on executing while it is not drawn.
    sphereClipped_ = _isXYClipOut();
    if (sphereClipped_ && (record_->flags & Record::kSphereCullExec)) {
        return true;
    }
    distanceClipped_ = _isZClipOut();
    return distanceClipped_ && (record_->flags & Record::kDistanceCullExec);
}

void _fdkBranch::applyListSwitch(_fdkLeaf& leaf) const {
    if (listSwitch_ && leaf.record().id == listSwitch_->leafId) {
        leaf._setCurrentMomlistId(listSwitch_->listId);
    }
}

void _fdkBranch::_execLeafServerExec(_fdkLeafList& list, const WdMatrix* coordinate) {
    for (_fdkLeaf& leaf : list) {
        // Selected inside the loop because the recursion below leaves the cursor on a deeper
        // level. A parent executes before its children, whose coordinate is derived from its
        // matrix.
        select(leaf.level());
        leaf.ServerExec(coordinate);
        if (!leaf.children.empty()) {
            _execLeafServerExec(leaf.children, childCoordinate(leaf));
        }
    }
}

void _fdkBranch::ServerPostExec() {
    if (!isActive()) {
        return;
    }
    for (Control& control : controls_) {
        walk(control.leaves, [](_fdkLeaf& leaf) { leaf.ServerPostExec(); });
    }
    // Has to come before the deletion, which would take the head leaf and its matrix away. A
    // branch with a start matrix stands at this place from its next exec on.
    if (const _fdkLeaf* head = headLeaf(); head && head->isEnded()) {
        baseMatrix_ = head->matrix();
    }
    for (Control& control : controls_) {
        _deleteFinishedLeafs(control.leaves);
    }
    if (trunk_->frameStep >= kSmallestStep) {
        advanceClocks();
    }
}

void _fdkBranch::carry(const WdMatrix& move) {
    for (Control& control : controls_) {
        walk(control.leaves, [&move](_fdkLeaf& leaf) { leaf.carry(move); });
    }
}

void _fdkBranch::_deleteFinishedLeafs(_fdkLeafList& list) {
    for (auto leaf = list.begin(); leaf != list.end();) {
        // Children go first, so a chain of ended leaves disappears in one pass. An ended leaf with
        // a living child stays, because that child points to it as its parent.
        _deleteFinishedLeafs(leaf->children);
        if (!leaf->isEnded() || !leaf->children.empty()) {
            ++leaf;
            continue;
        }
        // The model must be detached while the leaf still exists, since the target is found
        // through the leaf's record and parent.
        if (TkObject3D* target = attachTarget(*leaf)) {
            target->Detach(leaf->status().model);
        }
        leaf = list.erase(leaf);
    }
}

void _fdkBranch::advanceClocks() {
    for (uint32_t i = 0; i < controls_.size(); ++i) {
        // Compares with the age before this frame's step is added, the same age that the emission
        // test saw. The head leaf's time rate, where there is one, sets the pace of further
        // emission.
        if (record_->controls[i].emissionStart <= status_.age) {
            const _fdkLeaf* head = headLeaf(i);
            controls_[i].emitter.accumulator += head ? head->_getTimeRate() : trunk_->frameStep;
        }
    }
    status_.age += trunk_->frameStep;
    // A negative life has no limit. A life of 0 ends the branch at the first step that is not
    // paused.
    if (record_->life >= 0 && status_.age >= record_->life) {
        _end();
    }
}

void _fdkBranch::_end() {
    // Only a branch with chain links saves the place, and it must do so before the leaves are
    // destroyed.
    if (const _fdkLeaf* head = headLeaf(); head && record_->chains.count > 0) {
        baseMatrix_ = head->matrix();
    }
    controls_.clear();
    // The entries point to leaves that the line above has just destroyed.
    status_.quads.clear();
    setFlag(kEnded);
}

void _fdkBranch::initializeState(float time) {
    waited_ = 0;
    sphereClipped_ = false;
    distanceClipped_ = false;
    // From now on the trunk's matrix applies again, unless the record ignores it. The emitters are
    // not touched: as creation is off, a control that has already emitted makes no new leaves.
    hasStartMatrix_ = false;
    creationOn_ = false;
    listSwitchPending_ = false;
    WdMatrixInit(&status_.worldMatrix);
    status_.age = 0;
    for (Control& control : controls_) {
        rewindLeaves(control.leaves, time);
    }
}

void _fdkBranch::rewindLeaves(_fdkLeafList& list, float time) {
    for (_fdkLeaf& leaf : list) {
        // The recursion moves the cursor, so this leaf's level is selected only after its children
        // are done.
        rewindLeaves(leaf.children, time);
        select(leaf.level());
        leaf.initializeState(time);
    }
}

void _fdkBranch::_setCurrentMomlistId(int32_t leafId, int32_t listId) {
    // A second call before the next exec replaces the first. The pair is kept after the switch,
    // for `_makeLeaf` to apply to newborn leaves.
    listSwitch_ = {leafId, listId};
    listSwitchPending_ = true;
}

void _fdkBranch::_setMomentumControlId(int32_t controlId, int32_t a, int32_t b) {
    for (Control& control : controls_) {
        walk(control.leaves, [=](_fdkLeaf& leaf) { leaf._setMomentumControlId(controlId, a, b); });
    }
}

void _fdkBranch::_changeCurrertModel(uint32_t control, int8_t index) {
    if (control < controls_.size()) {
        controls_[control].modelIndex = index;
    }
}

void _fdkBranch::_changeCurrertTexture(uint32_t control, int8_t index) {
    if (control < controls_.size()) {
        controls_[control].textureIndex = index;
    }
}

bool _fdkBranch::_isLeafsRunning() const {
    // Looking at the lists without parents is enough, as a leaf is not erased while it has
    // children.
    return std::any_of(controls_.begin(), controls_.end(),
                       [](const Control& control) { return !control.leaves.empty(); });
}

bool _fdkBranch::hasMoreToShow() const {
    return _isLeafsRunning() || record_->life > 0 ||
           std::any_of(controls_.begin(), controls_.end(),
                       [](const Control& control) { return !control.emitter.hasEmitted; });
}

const _fdkLeafList& _fdkBranch::leaves(uint32_t control) const {
    // A shared empty list lets this return a reference even after `_end` has cleared the controls.
    static const _fdkLeafList kNone;
    return control < controls_.size() ? controls_[control].leaves : kNone;
}

const _fdkLeaf* _fdkBranch::headLeaf(uint32_t control) const {
    const _fdkLeafList& list = leaves(control);
    // The front is the oldest because new leaves are appended.
    return list.empty() ? nullptr : &list.front();
}

const WdMatrix* _fdkBranch::_getTopMatrixPtr() const {
    return headLeaf() ? &headLeaf()->matrix() : nullptr;
}

TkObject3D* _fdkBranch::_getTopObjectPtr() const {
    return headLeaf() ? headLeaf()->status().model : nullptr;
}

_fdkSprite* _fdkBranch::_getTopSpritePtr() const {
    return headLeaf() ? headLeaf()->status().sprite : nullptr;
}
