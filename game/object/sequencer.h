#pragma once

#include "anim/animation.h"
#include "engine/math/matrix34.h"
#include "game/object/sequence_tables.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class _sTree;

namespace _sSerial {
class _sSceneDatabase;
}

/// An animated model, and the rules that decide which of its animations plays. Objects use it as
/// `HvzObjModuleSceneObject`, enemies as `HVZEnemySOModule`.
///
/// Requests take effect in the next sequence step. A model, an animation, a sequence or a step that
/// does not exist is tolerated everywhere: operations do nothing and queries answer null or 0.
class AnimationSequencer {
public:
    using SAnimationTable = ::SAnimationTable;
    using SSequence = ::SSequence;
    using PLAY_MODE = oxa::Animation::PLAY_MODE;

    static constexpr int32_t kNone = -1;
    /// As a priority: the sequence's own, or for an action its number.
    static constexpr int32_t kOwnPriority = -1;

    enum class SAIDX { First, Last, Current };

    struct SBookmark {
        int32_t action = kNone;
        int32_t actionPriority = kNone;
        int32_t animationIndex = kNone;
        int32_t sequence = kNone;
        int32_t sequencePriority = 0;
        int32_t step = kNone;
        const SSequence* record = nullptr;
        oxa::Animation* animation = nullptr;
        float frame = 0;
    };

    AnimationSequencer(const AnimationSequencer&) = delete;
    AnimationSequencer& operator=(const AnimationSequencer&) = delete;
    virtual ~AnimationSequencer();

    /// For the lookups, a table ends with "END". A name that it lacks gives 0.
    void setSeqNameTbl(const char* const* names) { sequenceNames_ = names; }
    void setActNameTbl(const char* const* names) { actionNames_ = names; }
    int32_t getSeqNameTblNum(const char* name) const;
    int32_t getActNameTblNum(const char* name) const;

    // Requests

    /// Replaces a pending request unless that has a higher priority.
    void requestSequence(int32_t sequence, int32_t priority = kOwnPriority);
    /// Makes `action` current along with the pending `sequence`; an error for any other sequence.
    virtual void requestSequenceAction(int32_t sequence, int32_t action, int32_t priority);
    /// Replaces a pending request only with a higher priority, or by `force`.
    void requestAction(int32_t action, int32_t priority = kOwnPriority, bool force = false);
    /// Applies if `sequence` is current by then, or is `kNone`.
    void requestFrameSpeed(float speed, int32_t sequence = kNone);
    /// Goes on to the next step, at once or when the animation next reaches its end, looped or not.
    void requestAdvance() { advanceNow_ = true; }
    void requestAdvanceAtEnd() { advanceAtEnd_ = true; }
    /// The next change of animation blends over so many frames, whatever its step says.
    void setNextBlendFrames(int32_t frames) { nextBlendFrames_ = frames; }

    // These request only while `automaticDamageAndDeath` is set.
    void setDamageSequence();
    void setDeathSequence();
    void beginDamage() { setDamageSequence(); }
    /// Also empties the stack.
    void beginDeath();

    void clearSequenceRequest() { sequenceRequest_ = {}; }
    void clearActionRequest() { actionRequest_ = {}; }
    void clearActionForSequence() { actionForSequence_ = {}; }

    bool hasSequenceRequest() const { return sequenceRequest_.pending; }
    int32_t getRequestedSequence() const { return sequenceRequest_.sequence; }
    int32_t getRequestedSequencePriority() const { return sequenceRequest_.priority; }
    int32_t getRequestedSequenceAction() const { return sequenceRequest_.action.number; }
    int32_t getRequestedSequenceActionPriority() const { return sequenceRequest_.action.priority; }
    bool hasActionRequest() const { return actionRequest_.has_value(); }
    int32_t getRequestedAction() const { return actionRequest_.value_or(Action{}).number; }
    int32_t getRequestedActionPriority() const {
        return actionRequest_.value_or(Action{}).priority;
    }
    /// The action request that was accepted last, for the owner to find a sequence for.
    int32_t getActionForSequence() const { return actionForSequence_.number; }
    int32_t getActionForSequencePriority() const { return actionForSequence_.priority; }

    // Immediate control. Going to the current sequence and step changes nothing.

    void setSequence(int32_t sequence, int32_t step = 0);
    void setSequenceForce(int32_t sequence, int32_t priority = kOwnPriority, int32_t step = 0);
    /// Refused while the current priority is higher.
    void setSequenceNormal(int32_t sequence, int32_t priority = kOwnPriority, int32_t step = 0);
    void resetCurrentSequence();
    void setSequenceAnimation(int32_t step);
    void setSequenceAnimation(SAIDX which);
    /// After the last step, the sequence counts as finished.
    void setNextSequenceAnimation();

    /// A finished sequence is followed by the top of the stack.
    void pushSequence() { stack_.emplace_back(current_.sequence, current_.step); }
    /// At the bottom of the stack. `kNone` stands for the current sequence and step.
    void enqueueSequence(int32_t sequence);
    /// The top's sequence and step; both `kNone` when the stack is empty.
    std::pair<int32_t, int32_t> popSequence();
    void setNextSequence();
    void clearStack() { stack_.clear(); }

    void setAction(int32_t action, int32_t priority);
    void endAction(int32_t action);
    void setActionForSequence(int32_t action, int32_t priority) {
        actionForSequence_ = {action, priority};
    }

    /// Until the next change of animation.
    void setFrameSpeed(float speed);
    float getFrameSpeed() const { return current_.animation ? current_.animation->_speed : 0; }

    // These bypass the sequences.
    void startAnimation(int32_t index, PLAY_MODE mode);
    void startAnimation(int32_t index, PLAY_MODE mode, float frame);
    void stopAnimation(int32_t index);

    // Queries

    int32_t getSequenceCount() const { return int32_t(sequences_.size()); }
    int32_t getCurrentSequence() const { return current_.sequence; }
    int32_t getCurrentSequenceCategory() const { return getSequenceCategory(current_.sequence); }
    int32_t getCurrentSequenceAnimation() const { return current_.step; }
    /// `kNone` for no sequence.
    int32_t getSequenceCategory(int32_t sequence) const;
    int32_t getSequencePriority(int32_t sequence) const;
    const SSequenceStep* getCurrentStep() const { return stepOf(current_.step); }
    bool isSequenceFinished() const { return sequenceFinished_; }
    bool isAnimationFinished() const { return animationFinished_; }

    int32_t getCurrentAction() const { return current_.action; }
    int32_t getCurrentActionPriority() const { return current_.actionPriority; }
    bool isInAction() const { return current_.action != kNone; }

    oxa::Animation* getCurrentAnimation() const { return current_.animation; }
    oxa::Animation* getAnimation(int32_t index) const;
    bool isCurrentAnimation(int32_t index) const { return index == current_.animationIndex; }
    oxa::Animation::State getAnimState() const;
    PLAY_MODE getAnimPlayMode() const;
    bool isCurrentAnimStop() const { return getAnimState() == oxa::Animation::kStopped; }
    /// The length of the current animation.
    float getFrameCount() const { return current_.animation ? current_.animation->_endFrame : 0; }
    /// After and before the last frame advance.
    float getCurrentFrame() const { return current_.frame; }
    float getLastFrame() const { return previous_.frame; }

    // Frames processed since a change of sequence, of category and of animation.
    int32_t getFramesInSequence() const { return framesInSequence_; }
    int32_t getFramesInCategory() const { return framesInCategory_; }
    int32_t getFramesInAnimation() const { return framesSinceChange_; }
    /// How often an animation has run past its end in this sequence.
    int32_t getAnimationEnds() const { return animationEnds_; }

    oxa::SceneObject* getSceneObject() const { return object_.get(); }
    _sTree* getTree(uint32_t index = 0) const;
    /// In the first tree.
    _sSceneNode* getSceneNode(const char* name) const;
    _sSceneNode* getSceneNode(uint32_t bone) const;
    int32_t getNodeID(const char* name) const;
    _sMatrix34* getNodeLocalMatrix(const char* name) const;
    /// A name that the model lacks changes nothing. It is "j_pelvis" at first.
    void setCenterBone(const char* name);
    int32_t getCenterBoneID() const { return centerBone_; }
    const _sVector3d& getCenterPos() const { return center_; }
    void calcCenterPos();

    /// Accepts the pending action request, unless the current action has a higher priority.
    void processAction();

    int32_t defaultBlendFrames = 10;
    bool automaticDamageAndDeath = true;
    bool blendEnabled = true;
    /// An animation that has stopped does not end its step. Every change of animation clears it.
    bool holdFinished = false;
    /// The next change restarts even the sequence, or the animation, that is current.
    bool restartSameSequence = false;
    bool restartSameAnimation = false;

protected:
    struct Action {
        int32_t number = kNone;
        int32_t priority = kNone;
    };

    struct SequenceRequest {
        bool pending = false;
        int32_t sequence = kNone;
        int32_t priority = kNone;
        Action action;
    };

    AnimationSequencer();

    /// Makes the scene object, with room for so many animations. `model` may be null.
    void createObject(_sSerial::_sSceneDatabase* model, size_t animationCount);
    /// Appends to the animation list; false, and the entry is null, when the file is missing.
    bool bindAnimation(const SAnimationTable& entry);

    /// Called before every change of sequence; it may choose another.
    virtual void beforeSequenceChange(int32_t& /*sequence*/, int32_t& /*step*/) {}
    /// Called when a step's animation, if there is one, has been set going.
    virtual void afterStepStart(const SSequenceStep&) {}

    // The stages of the sequence step, in their order.
    void takeSequenceRequest();
    void advanceStep(bool reachedEnd);
    void resumeStack();
    /// The speed that was requested for the current sequence.
    std::optional<float> takeFrameSpeedRequest();

    /// Writes the local matrices: the current animation, blended in from the one before.
    void poseNodes();
    bool ranPastEnd() const { return current_.animation && current_.animation->_bOverRange; }
    /// Moves the animations and the counters on by a frame.
    void advanceFrame();

    std::unique_ptr<oxa::SceneObject> object_;
    std::vector<oxa::Animation*> animations_;
    std::span<const SSequence> sequences_;
    SBookmark current_;
    SBookmark previous_; ///< Its animation is the one that is being blended out.
    SequenceRequest sequenceRequest_;
    _sSceneNode* offsetNode_ = nullptr; ///< The node "offset", which carries the root motion.
    _sVector3d center_;
    int32_t framesSinceChange_ = 0;
    int32_t damageSequence_ = 0;
    int32_t deathSequence_ = 0;
    bool sequenceFinished_ = false;
    bool animationFinished_ = false;
    /// Otherwise a step whose animation is current already is passed over.
    bool startsEveryStep_ = false;

private:
    bool hasSequence(int32_t sequence) const { return uint32_t(sequence) < sequences_.size(); }
    const SSequenceStep* stepOf(int32_t step) const;
    int32_t resolvePriority(int32_t sequence, int32_t priority) const;
    void setPriority(int32_t priority);
    void changeSequence(int32_t sequence, int32_t step);
    void startCurrentAnimation(const SSequenceStep& step);
    void stageBlend();
    void endBlend();

    std::optional<Action> actionRequest_;
    Action actionForSequence_;
    std::vector<std::pair<int32_t, int32_t>> stack_;
    std::optional<int32_t> nextBlendFrames_;
    std::optional<float> requestedSpeed_;
    int32_t requestedSpeedSequence_ = kNone;
    int32_t blendLength_ = 10;
    bool advanceNow_ = false;
    bool advanceAtEnd_ = false;
    int32_t centerBone_ = 0;
    int32_t framesInSequence_ = 0;
    int32_t framesInCategory_ = 0;
    int32_t animationEnds_ = 0;
    const char* const* sequenceNames_ = nullptr;
    const char* const* actionNames_ = nullptr;
};
