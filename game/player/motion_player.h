#pragma once

#include "engine/math/fwd.h"

#include <cstdint>
#include <memory>
#include <vector>

class _sSceneNode;
class _sTree;
namespace oxa {
class Animation;
class SceneObject;
} // namespace oxa

/// An animation file, and whether it plays round and round.
struct MotionFile {
    const char* name;
    bool loops = false;
};

/// A model in the main view that plays one numbered motion at a time. Any part of its data may be
/// missing; a motion that does not exist counts as ended from the start.
class MotionPlayer {
public:
    static constexpr int32_t kNoMotion = 0;
    static constexpr int32_t kStop = -1;

    /// `sceneFile` may be null, for no model.
    explicit MotionPlayer(const char* sceneFile);
    ~MotionPlayer();

    /// Binds a file of the banks as the next motion; the first is number 1.
    void addMotion(const MotionFile& file);

    /// Asks for a motion or `kStop`, at normal speed. Without `force` a motion that plays once is
    /// allowed to finish first, and a stop waits for any motion.
    void setMotion(int32_t motion, bool force);

    /// Frames per frame, for the motion that next takes over from another.
    void setMotionSpeed(float speed) { speed_ = speed; }
    float getMotionSpeed() const { return speed_; }

    /// Stops at once, and drops any request.
    void stopMotion();

    /// Acts on the request, and retires a motion that has ended.
    void exec();

    int32_t getMotion() const { return motion_; }
    /// Whether an animation is playing.
    bool getMotionStatus() const;
    bool isMotionEnd() const { return !isBusy_ || !getMotionStatus(); }

    oxa::SceneObject& model() const { return *model_; }

    // Each is null when the model has no such thing.
    _sTree* tree() const;
    _sSceneNode* node(const char* name) const;

    /// Takes effect at the model's next update.
    void setWorldMatrix(const _sMatrix34& matrix);

private:
    bool loops(int32_t motion) const;
    void startRequested(bool atOwnSpeed);
    void retire();

    std::unique_ptr<oxa::SceneObject> model_;
    std::vector<bool> loops_; ///< By motion, from 1.
    oxa::Animation* animation_ = nullptr;
    bool isBusy_ = false;
    int32_t motion_ = kNoMotion;
    int32_t request_ = kNoMotion;
    bool isForced_ = false;
    float speed_ = 1;
};
