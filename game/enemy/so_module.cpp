/*
 * Drives an enemy's animated model: it loads the model and its clips, runs sequences of steps, and
 * turns the motion in the clips into movement of the enemy. `processSequence` chooses what plays,
 * `processMotion` poses the nodes and takes out the root motion, and `updateTree` places the
 * result in the world. `processPost` advances the clip and records in `reachedEnd_` whether it
 * ended; the next `processSequence` uses that to move on a step. Hooks on the enemy are called
 * along the way, so it can react or change course.
 */
#include "game/enemy/so_module.h"

#include "anim/scene_object.h"
#include "engine/render/scene/tree.h"
#include "game/core/console.h"
#include "game/enemy/enemy_modules.h"
#include "game/render/shadow_flags.h"
#include "game/stage/bank_manager.h"

#include <algorithm>

namespace {

constexpr int32_t kFlashFrames = 20;
// The flash changes colour every four frames. Counting down from 20, frames 19 to 16 are white, 15
// to 12 coloured, 11 to 8 white, 7 to 4 coloured and 3 to 0 white, so it ends without a tint.
constexpr int32_t kFlashBit = 4;
constexpr _sColor8 kFlashColor{0xFFFF7F7Fu};

// Negating x and z is a half turn about the y axis, and is its own inverse.
constexpr _sMatrix34 kHalfTurn = _sMatrix34::fromScale({-1, 1, -1});

int32_t firstOfCategory(std::span<const SSequence> sequences, int32_t category) {
    const auto found = std::find_if(sequences.begin(), sequences.end(),
                                    [=](const SSequence& s) { return s.category == category; });
    // A category that the table lacks falls back to its first sequence.
    return found == sequences.end() ? 0 : int32_t(found - sequences.begin());
}

} // namespace

void HVZEnemySOModule::loadModel(const char* model, size_t animationCount) {
    _sSerial::_sSceneDatabase* database = bankScene(model);
    createObject(database, animationCount);
    startsEveryStep_ = true;
    setStateShadowCaster(database, false);
    // Taken before any clip poses the node, as `extractRootMotion` puts the node back to this.
    if (offsetNode_)
        offsetAtRest_ = offsetNode_->mtxL;
    if (!getTree() && !goesOnWithoutModel)
        enemy_.getModules().life.abandon();
}

void HVZEnemySOModule::initSceneObject(const char* model,
                                       std::span<const SAnimationTable> animations) {
    // Makes the share the whole table, so that the one call below attempts every clip.
    share_ = int32_t(animations.size());
    initSceneObjectPoco(model, animations);
}

bool HVZEnemySOModule::initSceneObjectPoco(const char* model,
                                           std::span<const SAnimationTable> animations) {
    if (!object_)
        loadModel(model, animations.size());
    // Binding resumes at the number of clips already held and takes at most one share, but at
    // least one clip. If each binding adds a clip, 25 clips with a share of 10 take three calls,
    // which reach 10, 20 and 25.
    const size_t end = std::min(animations.size(), animations_.size() + std::max(share_, 1));
    for (size_t i = animations_.size(); i < end; ++i) {
        if (!bindAnimation(animations[i]))
            g_dbgConsole.errPrintf("cannot find %s(%s)\n", animations[i].file, model);
    }
    return animations_.size() >= animations.size();
}

void HVZEnemySOModule::initSequence(std::span<const SSequence> sequences) {
    sequences_ = sequences;
    // The defaults have to be known before the first sequence is forced, since that is the normal
    // default.
    for (const int32_t category : {kSequenceNormal, kSequenceDamage, kSequenceDeath})
        setDefaultSequence(category, firstOfCategory(sequences, category));
    setSequenceForce(defaultSequence_);
}

void HVZEnemySOModule::setDefaultSequence(int32_t category, int32_t sequence) {
    if (category == kSequenceNormal)
        defaultSequence_ = sequence;
    else if (category == kSequenceDamage)
        damageSequence_ = sequence;
    else if (category == kSequenceDeath)
        deathSequence_ = sequence;
}

void HVZEnemySOModule::requestSequenceAction(int32_t sequence, int32_t action, int32_t priority) {
    // A damage or a death may have outbid the enemy's own request, which is no error.
    if (sequence == sequenceRequest_.sequence)
        sequenceRequest_.action = {action, priority};
}

bool HVZEnemySOModule::isCurrentFrame(float frame) const {
    const float last = getLastFrame();
    const float current = getCurrentFrame();
    // The clip wrapped during this step, so the span has two parts: from 58 to 3 it covers frames
    // from 58 on and those before 3.
    if (current < last && ranPastEnd())
        return frame >= last || frame < current;
    // The start counts and the end does not, so neighbouring steps never both report a frame: 9.5
    // to 10 misses frame 10, and 10 to 10.5 has it.
    return last <= frame && frame < current;
}

void HVZEnemySOModule::setWorldMatrix(const _sMatrix34* matrix) {
    world_ = *matrix;
    for (uint32_t i = 0; _sTree* tree = getTree(i); ++i)
        tree->mtxRoot = world_;
}

_sMatrix34* HVZEnemySOModule::getNodeWorldMatrix(const char* name) {
    if (_sSceneNode* node = getSceneNode(name))
        return &node->mtxW;
    if (getTree())
        g_dbgConsole.errPrintf("cannot find node[%s] in %s\n", name, enemy_.getName());
    // Callers get a usable matrix even for an unknown node: the enemy's own. The error is printed
    // only when there is a model to search.
    return &world_;
}

void HVZEnemySOModule::updateTree() {
    // The scale goes into the world matrix before the trees copy it.
    EnemyView::setMatrixScale(&world_, scale_);
    for (uint32_t i = 0; _sTree* tree = getTree(i); ++i) {
        tree->mtxRoot = world_;
        tree->update();
    }
    center_ = world_.translation();
    calcCenterPos();
}

void HVZEnemySOModule::startFlash() {
    flashFrames_ = kFlashFrames;
}

void HVZEnemySOModule::stopFlash() {
    flashFrames_ = 0;
    if (_sTree* tree = getTree())
        tree->setFilterColor(_sColor8::white);
}

void HVZEnemySOModule::setOpacity(float opacity) {
    for (uint32_t i = 0; _sTree* tree = getTree(i); ++i) {
        tree->enableForcedAlpha(opacity < 1);
        tree->setTransparency(_sMath::clamp01(opacity));
    }
}

void HVZEnemySOModule::processColor() {
    if (flashFrames_ > 0) {
        --flashFrames_;
        if (_sTree* tree = getTree())
            tree->setFilterColor(flashFrames_ & kFlashBit ? kFlashColor : _sColor8::white);
    }
    // Full opacity is not applied here, so a value given to `setOpacity` by another caller stays
    // in place.
    if (const float opacity = enemy_.getModules().life.getOpacity(); opacity < 1)
        setOpacity(opacity);
}

void HVZEnemySOModule::beforeSequenceChange(int32_t& sequence, int32_t& step) {
    enemy_.ebSetSequenceFunc(sequence, step);
}

void HVZEnemySOModule::afterStepStart(const SSequenceStep& step) {
    // Old frame numbers or an old end mark would make the new step look as if it had wrapped or
    // already finished.
    current_.frame = previous_.frame = 0;
    reachedEnd_ = false;
    if (current_.animation)
        current_.animation->_bOverRange = false;
    applySpeed(step.speed);
}

void HVZEnemySOModule::applySpeed(float speed) {
    // A body scaled to 2 plays at half speed, but only in normal sequences. The test against
    // `EPSILON` keeps a scale near zero from dividing.
    const bool compensates = compensatesScale && getCurrentSequenceCategory() == kSequenceNormal &&
                             std::fabs(scale_.z) > _sMath::EPSILON;
    setFrameSpeed(compensates ? speed / scale_.z : speed);
}

void HVZEnemySOModule::processSequence() {
    // A sequence that has played to its end can be asked for again.
    if (animationFinished_ && sequenceRequest_.sequence == current_.sequence && enemy_.isAlive())
        restartSameSequence = true;
    takeSequenceRequest();
    // The end was noted by the last `processPost`, so a step follows one call after its clip runs
    // out.
    advanceStep(reachedEnd_);
    if (sequenceFinished_)
        finishSequence();
    // Comes last, so that a step begun above does not replace the requested speed with its own.
    if (const std::optional<float> speed = takeFrameSpeedRequest())
        applySpeed(*speed);
}

void HVZEnemySOModule::finishSequence() {
    // What follows may be the sequence that has just ended.
    restartSameSequence = true;
    // May take up a stacked sequence, so `sequenceFinished_` is tested again below. If it is still
    // set, a dead enemy reports the end of its death and a living one returns to its default
    // sequence with no action.
    resumeStack();
    if (sequenceFinished_ && enemy_.isDead()) {
        enemy_.getModules().life.notifyDeathSequenceEnd();
    } else if (sequenceFinished_) {
        setSequenceForce(defaultSequence_);
        setAction(kNone, kNone);
        enemy_.ebSetActionFunc(kNone, kNone);
        enemy_.ebSetDefaultSequenceFunc();
    }
    // Cleared again, so that the permission to restart covers only the changes made here.
    restartSameSequence = false;
}

void HVZEnemySOModule::processMotion() {
    // Writes the local matrices that the root motion is read from, so it has to run first. The
    // enemy's hook follows both and sees the final pose.
    poseNodes();
    if (offsetNode_)
        extractRootMotion();
    enemy_.ebProcessMotion_postUpdateLocalMatrixFunc();
}

void HVZEnemySOModule::extractRootMotion() {
    if (isCurrentAnimStop()) {
        // A stopped clip must not repeat its last movement on every frame.
        rootMotion_ = _sMatrix34::unit;
        return;
    }
    // The library mirrors front and back; half a turn makes that left and right.
    _sMatrix34& node = offsetNode_->mtxL;
    // Turning the axes on both sides changes an offset of (1, 0, 2) to (-1, 0, -2) and leaves the
    // height alone.
    if (current_.animation->_bSwapLR)
        node = kHalfTurn * node * kHalfTurn;

    // Across a wrap the last movement goes on, so that a walk does not stutter.
    const _sMatrix34 before = std::exchange(offset_, node);
    // On a first frame `before` belongs to whatever played earlier, so the difference would be a
    // jump. Otherwise the motion is the change since the last frame: without rotation, going from
    // z = 1.0 to 1.2 gives 0.2.
    if (isFirstFrame())
        rootMotion_ = _sMatrix34::unit;
    else if (!ranPastEnd())
        rootMotion_ = before.inverseUnmirrored() * offset_;
    if (!transfersRootMotion)
        return;

    // The movement now goes to the move module; left in the node as well, it would show twice.
    node = offsetAtRest_;
    HVZEnemyMoveModule& move = enemy_.getModules().move;
    _sVector3d turn;
    EnemyView::getRotYXZ(&rootMotion_, turn);
    // Both values are added to, so what others have put in for this frame is kept. The translation
    // is in the body's axes and is turned into the world's first.
    move.rotation += turn;
    move.velocity += world_.transformDirection(rootMotion_.translation());
}

void HVZEnemySOModule::processAnimOptionData() {
    const SSequenceStep* step = getCurrentStep();
    if (!step)
        return;
    for (const SAnimOptionData& option : step->options) {
        // An option may have moved on to the next step.
        if (getCurrentStep() == step)
            enemy_.ebProcessAnimOptionDataFunc(&option);
    }
}

void HVZEnemySOModule::processPost() {
    // Read before the frame advances: a clip that stops now reports its end once, and one that had
    // stopped earlier does not report it again.
    const bool wasRunning = !isCurrentAnimStop();
    advanceFrame();
    const SSequenceStep* step = getCurrentStep();
    // A step without a clip ends at once, so that a missing file cannot hold up the sequence. Only
    // a step that does not loop also counts as finished.
    const bool isMissing = step && !current_.animation;
    if (isMissing)
        animationFinished_ = !step->loop;
    reachedEnd_ = isMissing || (wasRunning && (ranPastEnd() || isCurrentAnimStop()));
    if (reachedEnd_)
        enemy_.ebAnimLoopFunc();
}

void HVZEnemySOModule::draw() {
    // Both the global switch and the enemy's own have to be on before a model out of view is left
    // out.
    const bool culls = s_bEnableCulling && cullingEnabled;
    if (object_ && (!culls || reachesIntoView()))
        object_->addScene();
}

bool HVZEnemySOModule::reachesIntoView() const {
    // Tests a sphere around the centre, so `cullRadius` has to cover the whole model or its edges
    // vanish too early.
    return object_ && EnemyView::isInScreen(center_, cullRadius);
}
