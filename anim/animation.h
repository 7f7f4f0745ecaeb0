#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class _sNode;
class _sSceneNode;

namespace oxa {

class AnimDatabase;
class CameraAnimator;
class CustomParameterSet;
class SceneNodePropertyPrimitive;
class SceneObject;
class TransformAnimator;
class TransformAnimatorPrimitive;

/// One animation database bound to one scene object: an animator for every node and camera that
/// it drives, and the play state. Made and owned by `SceneObject::addResource`. The database must
/// outlive it. Game code reads and writes the public play state directly.
class Animation {
public:
    enum PLAY_MODE : uint8_t {
        kKeepMode = 0, ///< For `start` only: leave the mode as it is.
        kONCE = 1,     ///< Clamp at the last frame and stop.
        kLOOP = 2,     ///< Wrap around at both ends.
    };

    enum State : uint8_t {
        kStopped = 0,
        kPlaying = 1,
        kSuspended = 2,
        kBlended = 3, ///< Staged in a blend: stepped, but not applied on its own.
    };

    /// Says which node one compact node record drives.
    struct MatchingTableElement {
        const char* name = nullptr; ///< Null leaves the record unbound.
        uint32_t treeIndex = 0;
    };

    /// Binds tracks to nodes in order, or by name and occurrence. `swapLR` binds by name with the
    /// endings _L and _R exchanged and plays the animation mirrored across the XY plane. A track
    /// without a node stays unbound. The nodes are left in the pose of frame 0.
    Animation(SceneObject* object, AnimDatabase* database, uint16_t id, bool byName, bool swapLR);
    /// Binds by `table`, which has one element per compact node record of the database.
    Animation(SceneObject* object, AnimDatabase* database, uint16_t id,
              const MatchingTableElement* table, bool swapLR);
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;
    ~Animation();

    /// Plays from `frame` (0 is the start frame), after resetting the nodes to the default pose.
    void start(PLAY_MODE mode, float frame);
    void stop(float frame);
    void suspend();
    /// Resumes a suspended animation; does nothing in any other state.
    void restart();

    /// Applies the current frame, then steps and updates the state.
    void update();
    /// While playing: makes `frame` current, unwrapped, and writes local matrices and cameras.
    void update(float frame);
    /// While playing or blended: advances the current frame by the speed.
    void updateFrame();
    /// Stops a `kONCE` animation that has reached either end and suspends a blended one.
    void updateState();
    /// Moves to `frame`, wrapped by one period at most (`kLOOP`) or clamped to the last frame, and
    /// sets `_bOverRange` to whether it lay outside the range.
    void setCurrentFrame(float frame);
    void updateCustomParameterSet();

    /// Puts cameras and nodes at frame 0; a root without a track takes its bone's default.
    void setDefaultData();
    /// The same for one node. An unknown node or tree is ignored.
    void setDefaultData(_sNode* node);
    void setDefaultData(const char* nodeName, uint32_t treeIndex);
    void setDefaultData(uint32_t boneNumber, uint32_t treeIndex);

    float getLastFrame() const { return _endFrame - 1.0f; }
    /// The animation name that the database carries now; empty when it has none.
    const char* getName() const;

    /// The animator of `node` in the object form or the compact form; null when there is none.
    TransformAnimator* getAnimator(const _sNode* node) const;
    TransformAnimatorPrimitive* getPrimitiveAnimator(const _sNode* node) const;
    /// The node animators in binding order. At most one of the two lists has any.
    const auto& getAnimators() const { return _pTransformAnimatorArray; }
    const auto& getPrimitiveAnimators() const { return _pTransformAnimatorPrimitiveArray; }
    /// Null when the database has no parameter set of that name.
    const CustomParameterSet* getCustomParameterSet(const char* name) const;

    /// A copy that drives the same bones of `targetObject`, a clone of this animation's object.
    /// Only compact node animators are copied. Reads this animation and nothing else changes, so
    /// it may run on a worker.
    std::unique_ptr<Animation> clone(SceneObject* targetObject) const;

    /// The node for a compact record, or null. `treeIndex`, when given and the object has trees,
    /// receives the node's tree, or the tree count when there is no such node.
    static _sSceneNode* searchSceneNode(const SceneObject* object, uint32_t index,
                                        const SceneNodePropertyPrimitive* record,
                                        uint32_t* treeIndex);
    static _sSceneNode* searchSceneNodeByName(const SceneObject* object,
                                              const SceneNodePropertyPrimitive* record,
                                              uint32_t* treeIndex);
    static _sSceneNode* searchSceneNodeSwapLR(const SceneObject* object,
                                              const SceneNodePropertyPrimitive* record,
                                              uint32_t* treeIndex);

    float _currentFrame = 0.0f;
    float _speed = 1.0f; ///< Frames per step.
    float _startFrame = 0.0f;
    float _endFrame = 0.0f; ///< One past the last frame.
    uint16_t _frameCount = 0;
    State _state = kStopped;
    PLAY_MODE _playMode = kLOOP;
    bool _bOverRange = false; ///< The last frame set had to be wrapped or clamped.
    bool _bSwapLR = false;

    AnimDatabase* _pAnimDatabase = nullptr;
    SceneObject* _pSceneObject = nullptr;
    uint16_t _id = 0;
    uint32_t _nodeNumber = 0;     ///< Node tracks of the database.
    uint32_t _animatorNumber = 0; ///< Node animators made for them.
    uint32_t _cameraPropertyNumber = 0;
    uint32_t _cameraAnimatorNumber = 0;

private:
    Animation();

    void initialize(SceneObject* object, AnimDatabase* database, uint16_t id, bool byName,
                    bool swapLR, const MatchingTableElement* table);
    uint32_t initializeNodeAnimators(bool byName, const MatchingTableElement* table);
    uint32_t initializeTransformAnimator(bool byName);
    uint32_t initializeTransformAnimatorSwapLR();
    uint32_t initializeTransformAnimatorFromPrimitive(bool byName);
    uint32_t initializeTransformAnimatorSwapLRFromPrimitive();
    uint32_t initializeTransformAnimatorFromMatchingTable(const MatchingTableElement* table);
    uint32_t initializeCameraAnimator();
    void initializeCustomParameterSets();

    void adopt(std::unique_ptr<TransformAnimator> animator);
    void adopt(std::unique_ptr<TransformAnimatorPrimitive> animator);
    void cloneNodeAnimators(Animation& target) const;
    void updateNodeAnimators(float frame);
    void resetRoot(_sSceneNode& root) const;

    std::vector<std::unique_ptr<TransformAnimator>> _pTransformAnimatorArray;
    std::vector<std::unique_ptr<TransformAnimatorPrimitive>> _pTransformAnimatorPrimitiveArray;
    std::vector<std::unique_ptr<CameraAnimator>> _pCameraAnimatorArray;
    std::map<const _sNode*, TransformAnimator*> _pTransformAnimatorMap;
    std::map<const _sNode*, TransformAnimatorPrimitive*> _pTransformAnimatorPrimitiveMap;
    std::map<std::string, std::unique_ptr<CustomParameterSet>, std::less<>> _pCustomParameterSetMap;
    uint32_t _lastFrameTime = 0; ///< Engine time of the last step, in milliseconds.
};

} // namespace oxa
