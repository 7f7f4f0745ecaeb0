// Which sequence and step play, and the requests for them.

#include "game/object/sequencer.h"

#include "game/core/console.h"

#include <cstring>

namespace {

// Searches a table that must end with the entry "END", since no length is passed. A null table and
// an unknown name both give 0, which is also the index of the first name, so the caller cannot
// tell a miss from a match there.
int32_t indexOfName(const char* const* names, const char* name) {
    for (int32_t i = 0; names && std::strcmp(names[i], "END") != 0; ++i) {
        if (std::strcmp(names[i], name) == 0)
            return i;
    }
    return 0;
}

} // namespace

int32_t AnimationSequencer::getSeqNameTblNum(const char* name) const {
    return indexOfName(sequenceNames_, name);
}

int32_t AnimationSequencer::getActNameTblNum(const char* name) const {
    return indexOfName(actionNames_, name);
}

int32_t AnimationSequencer::getSequenceCategory(int32_t sequence) const {
    return hasSequence(sequence) ? sequences_[sequence].category : kNone;
}

int32_t AnimationSequencer::getSequencePriority(int32_t sequence) const {
    return hasSequence(sequence) ? sequences_[sequence].priority : kNone;
}

// Doubles as the bounds check: null tells the callers that there is no record or that the step
// lies outside it.
const SSequenceStep* AnimationSequencer::stepOf(int32_t step) const {
    const SSequence* record = current_.record;
    return record && step >= 0 && step < record->stepCount ? &record->steps[step] : nullptr;
}

int32_t AnimationSequencer::resolvePriority(int32_t sequence, int32_t priority) const {
    return priority == kOwnPriority ? getSequencePriority(sequence) : priority;
}

void AnimationSequencer::requestSequence(int32_t sequence, int32_t priority) {
    priority = resolvePriority(sequence, priority);
    // On a tie the later request wins, and it replaces the whole slot, including an action
    // attached to the earlier one.
    if (!sequenceRequest_.pending || sequenceRequest_.priority <= priority)
        sequenceRequest_ = {true, sequence, priority};
}

void AnimationSequencer::requestSequenceAction(int32_t sequence, int32_t action, int32_t) {
    // The action rides on the request in the slot, so requestSequence has to come first with the
    // same sequence. If a stronger request kept the slot, the action is only logged and dropped.
    if (sequence == sequenceRequest_.sequence) {
        sequenceRequest_.action.number = action;
        return;
    }
    g_dbgConsole.errPrintf("illegal sequenceID(%d <> %d) (requestSequenceAction:%d)\n", sequence,
                           sequenceRequest_.sequence, action);
}

void AnimationSequencer::requestAction(int32_t action, int32_t priority, bool force) {
    // An action's own priority is its number: action 7 has priority 7. Unlike sequences, the
    // earlier request wins a tie unless force is set.
    if (priority == kOwnPriority)
        priority = action;
    if (!actionRequest_ || actionRequest_->priority < priority || force)
        actionRequest_ = Action{action, priority};
}

void AnimationSequencer::requestFrameSpeed(float speed, int32_t sequence) {
    requestedSpeed_ = speed;
    requestedSpeedSequence_ = sequence;
}

void AnimationSequencer::setDamageSequence() {
    if (automaticDamageAndDeath)
        requestSequence(damageSequence_);
}

void AnimationSequencer::setDeathSequence() {
    if (automaticDamageAndDeath)
        requestSequence(deathSequence_);
}

void AnimationSequencer::beginDeath() {
    // Emptied first, so that no queued sequence follows the death.
    clearStack();
    setDeathSequence();
}

void AnimationSequencer::setPriority(int32_t priority) {
    previous_.sequencePriority = std::exchange(current_.sequencePriority, priority);
}

void AnimationSequencer::changeSequence(int32_t sequence, int32_t step) {
    beforeSequenceChange(sequence, step);
    if (!hasSequence(sequence))
        return;
    framesInSequence_ = 0;
    animationEnds_ = 0;
    // Compared before current_ is exchanged below; afterwards both sides would describe the new
    // sequence.
    if (getSequenceCategory(sequence) != getCurrentSequenceCategory())
        framesInCategory_ = 0;
    previous_.sequence = std::exchange(current_.sequence, sequence);
    previous_.record = std::exchange(current_.record, &sequences_[sequence]);
    sequenceFinished_ = false;
    restartSameSequence = false;
    setSequenceAnimation(step);
}

void AnimationSequencer::setSequence(int32_t sequence, int32_t step) {
    const bool isCurrent = sequence == current_.sequence && step == current_.step;
    if (!isCurrent || restartSameSequence)
        changeSequence(sequence, step);
}

void AnimationSequencer::setSequenceForce(int32_t sequence, int32_t priority, int32_t step) {
    if (!hasSequence(sequence))
        return;
    // The priority changes even if setSequence then finds that this sequence and step are already
    // playing and restarts nothing.
    setPriority(resolvePriority(sequence, priority));
    setSequence(sequence, step);
}

void AnimationSequencer::setSequenceNormal(int32_t sequence, int32_t priority, int32_t step) {
    // Equal priority is enough: at 3, a request with 3 gets through and one with 2 is ignored.
    if (current_.sequencePriority <= resolvePriority(sequence, priority))
        setSequenceForce(sequence, priority, step);
}

void AnimationSequencer::resetCurrentSequence() {
    if (!current_.record)
        return;
    // Without this flag, setSequenceAnimation would return early when step 0 uses the animation
    // already playing. changeSequence is called directly because setSequence would skip a sequence
    // that is current.
    restartSameAnimation = true;
    setPriority(current_.record->priority);
    changeSequence(current_.sequence, 0);
}

void AnimationSequencer::setSequenceAnimation(int32_t step) {
    const SSequenceStep* record = stepOf(step);
    if (!record)
        return;
    // A clip that is already playing runs on without a restart, and the step number and flags stay
    // untouched.
    if (record->animation == current_.animationIndex && !restartSameAnimation && !startsEveryStep_)
        return;
    previous_.step = std::exchange(current_.step, step);
    startCurrentAnimation(*record);
    // Cleared after the start, so that an advance meant for the old step cannot skip the new one.
    animationFinished_ = advanceNow_ = advanceAtEnd_ = false;
    holdFinished = restartSameAnimation = false;
    afterStepStart(*record);
}

void AnimationSequencer::setSequenceAnimation(SAIDX which) {
    if (which == SAIDX::First)
        setSequenceAnimation(0);
    else if (which == SAIDX::Last && current_.record)
        setSequenceAnimation(current_.record->stepCount - 1);
    else
        setSequenceAnimation(current_.step);
}

void AnimationSequencer::setNextSequenceAnimation() {
    if (stepOf(current_.step + 1))
        setSequenceAnimation(current_.step + 1);
    else
        sequenceFinished_ = true;
}

void AnimationSequencer::enqueueSequence(int32_t sequence) {
    // Entries go in at the front and popSequence takes them from the back, so the first one queued
    // plays first. kNone stores the current sequence with its step, to be resumed there.
    if (sequence == kNone)
        stack_.emplace(stack_.begin(), current_.sequence, current_.step);
    else
        stack_.emplace(stack_.begin(), sequence, 0);
}

std::pair<int32_t, int32_t> AnimationSequencer::popSequence() {
    if (stack_.empty())
        return {kNone, kNone};
    const auto top = stack_.back();
    stack_.pop_back();
    return top;
}

void AnimationSequencer::setNextSequence() {
    const auto [sequence, step] = popSequence();
    // With nothing queued this passes kNone and relies on hasSequence to turn it down.
    // sequenceFinished_ then stays set, so a sequence queued later is picked up on a following
    // frame.
    setSequenceForce(sequence, kOwnPriority, step);
}

void AnimationSequencer::setAction(int32_t action, int32_t priority) {
    previous_.action = std::exchange(current_.action, action);
    previous_.actionPriority = std::exchange(current_.actionPriority, priority);
}

void AnimationSequencer::endAction(int32_t action) {
    if (action == current_.action)
        setAction(kNone, kNone);
    else
        g_dbgConsole.errPrintf("endAction:%d %d\n", current_.action, action);
}

void AnimationSequencer::processAction() {
    // The request is emptied whether or not it is accepted: during an action of priority 5, a
    // request with 4 is lost, not postponed.
    const std::optional<Action> request = std::exchange(actionRequest_, std::nullopt);
    if (request && (!isInAction() || current_.actionPriority <= request->priority))
        actionForSequence_ = *request;
}

void AnimationSequencer::takeSequenceRequest() {
    const SequenceRequest request = std::exchange(sequenceRequest_, {});
    if (!request.pending || request.sequence == kNone)
        return;
    setSequenceNormal(request.sequence, request.priority);
    // setSequenceNormal may have refused the sequence, so the action starts only if that sequence
    // is now current.
    if (request.action.number != kNone && request.sequence == current_.sequence)
        setAction(request.action.number, request.action.priority);
}

void AnimationSequencer::advanceStep(bool reachedEnd) {
    if (animationFinished_ || advanceNow_ || (advanceAtEnd_ && reachedEnd)) {
        setNextSequenceAnimation();
        // Starting a step clears these too, but after the last step nothing starts, and they would
        // otherwise remain set.
        advanceNow_ = advanceAtEnd_ = false;
    }
}

void AnimationSequencer::resumeStack() {
    if (sequenceFinished_)
        setNextSequence();
}

std::optional<float> AnimationSequencer::takeFrameSpeedRequest() {
    // Taken out even if it does not apply, so a speed meant for another sequence is dropped and
    // does not wait for it.
    const std::optional<float> speed = std::exchange(requestedSpeed_, std::nullopt);
    const bool applies =
        requestedSpeedSequence_ == kNone || requestedSpeedSequence_ == current_.sequence;
    return applies ? speed : std::nullopt;
}
