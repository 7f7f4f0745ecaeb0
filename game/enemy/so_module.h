#pragma once

#include "game/object/sequencer.h"

class HVZEnemyBase;

/// The categories of enemy sequences. The first normal, damage and death sequence of a table are
/// the ones that the framework plays by itself.
enum EnemySequenceCategory : int32_t {
    kSequenceNormal = 0,
    kSequenceAppear = 1,
    kSequenceAppearAttack = 2,
    kSequenceAttack = 3,
    kSequenceDamage = 4,
    kSequenceDeath = 5,
};

/// A sequence with the usual priority of its category.
constexpr SSequence enemySequence(EnemySequenceCategory category,
                                  std::initializer_list<SSequenceStep> steps) {
    return {category, category << 16, steps};
}

/// An enemy's model, world matrix and sequences; see `AnimationSequencer` for requests and queries.
///
/// Models face +z with their left at +x. When a
/// sequence ends and none is queued, a living enemy returns to its default sequence and a dead one
/// begins to fade. A step whose animation is missing ends at once.
class HVZEnemySOModule : public AnimationSequencer {
public:
    static inline bool s_bEnableCulling = true;

    explicit HVZEnemySOModule(HVZEnemyBase* enemy) : enemy_(*enemy) {}

    void initSceneObject(const char* model, std::span<const SAnimationTable> animations);
    /// The same, spread over calls; true once every animation is bound.
    bool initSceneObjectPoco(const char* model, std::span<const SAnimationTable> animations);
    void initSceneObjectPocoInit(int32_t animationsPerCall) { share_ = animationsPerCall; }
    /// Keeps the table and starts the default sequence.
    void initSequence(std::span<const SSequence> sequences);
    bool hasSceneObject() const { return object_ != nullptr; }

    /// For the normal, the damage and the death category.
    void setDefaultSequence(int32_t category, int32_t sequence);
    void requestSequenceAction(int32_t sequence, int32_t action, int32_t priority) override;
    /// Whether the last advance passed `frame`: last <= frame < current, across a wrap too.
    bool isCurrentFrame(float frame) const;
    bool isFirstFrame() const { return getFramesInAnimation() == 0; }

    /// It exists without a model too, and may be written. Its scale is always `getScaleVector`'s
    /// after an update, and the transform step sets its translation to the enemy's position.
    _sMatrix34& getWorldMatrix() { return world_; }
    const _sMatrix34& getWorldMatrix() const { return world_; }
    void setWorldMatrix(const _sMatrix34* matrix);
    void setScaleVector(const _sVector3d& scale) { scale_ = scale; }
    const _sVector3d& getScaleVector() const { return scale_; }
    /// Never null: a node that the model lacks is reported, and the world matrix stands in.
    _sMatrix34* getNodeWorldMatrix(const char* name);
    /// Computes the nodes' world matrices. The frame does so after the transform step.
    void updateTree();

    // Unit vectors.
    _sVector3d getVecFront() const { return world_.axisZ().normalized(_sVector3d::unitPZ); }
    _sVector3d getVecLeft() const { return world_.axisX().normalized(_sVector3d::unitPX); }
    _sVector3d getVecUp() const { return world_.axisY().normalized(); }

    /// This frame's movement of the node "offset", in the node's frame of the last.
    const _sMatrix34& getRootMotion() const { return rootMotion_; }

    void startFlash();
    void stopFlash();
    bool isFlashing() const { return flashFrames_ > 0; }
    /// From 1, solid, to 0.
    void setOpacity(float opacity);

    // The steps of a frame, in their order.
    void processColor();
    void processSequence();
    void processMotion();
    void processAnimOptionData();
    void processPost();
    void draw();
    /// Whether any of the model may show in the picture: the reach round its middle by which a
    /// culling enemy's drawing is left out.
    bool reachesIntoView() const;

    /// The root motion moves the enemy, and the node "offset" stays at rest. Otherwise the node
    /// moves and the enemy stays.
    bool transfersRootMotion = true;
    /// Normal sequences play slower on a larger model, so that it walks no faster.
    bool compensatesScale = true;
    /// Without its model an enemy gives up after a while, unless this is set before the model
    /// is loaded; such an enemy acts without being seen.
    bool goesOnWithoutModel = false;
    bool cullingEnabled = false;
    float cullRadius = 0;

private:
    void beforeSequenceChange(int32_t& sequence, int32_t& step) override;
    void afterStepStart(const SSequenceStep& step) override;
    void loadModel(const char* model, size_t animationCount);
    void applySpeed(float speed);
    void finishSequence();
    void extractRootMotion();

    HVZEnemyBase& enemy_;
    _sMatrix34 world_;
    _sMatrix34 offsetAtRest_;
    _sMatrix34 offset_;
    _sMatrix34 rootMotion_;
    _sVector3d scale_ = _sVector3d::one;
    int32_t share_ = 8;
    int32_t defaultSequence_ = 0;
    int32_t flashFrames_ = 0;
    bool reachedEnd_ = false;
};
