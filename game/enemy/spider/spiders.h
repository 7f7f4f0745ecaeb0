#pragma once

#include "game/enemy/spider/spider_base.h"

class _sTree;

/// The common spider, kind 13: the most frequent enemy of the game.
class TEnemySpider : public TEnemySpiderBase {
public:
    static inline float s_fBodyColliRadius = 12;

    TEnemySpider(const _sMatrix34& matrix, const HVZEnemyOptionData* options);

private:
    int32_t Act2Seq(int32_t action) override;
    void esbProcessSequenceFunc(int32_t sequence) override;
    void esbAnimLoopFunc() override;
};

/// Water spider A, kind 18: it comes out of the water and jumps from where it surfaced.
class TEnemySpiderWA : public TEnemySpiderBase {
public:
    static inline float s_fAttackDistanceNear = 80, s_fAttackDistanceFar = 100;
    static inline float s_fAttackDstDistance = 28.5f;
    static inline float s_fAttackBezier0Y = 15, s_fAttackBezier1Y = 0;
    static inline float s_fDeathSpdLength = 0.2f, s_fDeathSpdY = 2.0f;
    static inline float s_fDamageSeqChangeRatio = 0.5f;

    TEnemySpiderWA(const _sMatrix34& matrix, const HVZEnemyOptionData* options);

private:
    void beginDeathFunc() override;
    CueId getSoundCodeFunc(HVZEnemySoundModule::ITEM_SE item) override;
    void ebProcessAIFunc() override;
    void shiftDiveFunc(bool entering) override;
    void drawFunc() override {}
    void attachModelFunc() override;
    int32_t Act2Seq(int32_t action) override;
    void esbProcessSequenceFunc(int32_t sequence) override;
    void esbAnimLoopFunc() override;

    void runAIMode();

    _sVector3d moveTarget_;
};

/// Water spider B, kind 19: it skates over the water in pushes, and rides the players' vehicle.
class TEnemySpiderWB : public TEnemySpiderBase {
public:
    static inline float s_fNormalStepSpdZ = 3.0f;
    static inline float s_fSideStepSpdZ = 1.8f, s_fSideStepSpdX = 5.0f;
    static inline float s_fRatioSideStep = 0.5f, s_fRatioSideStepCont = 0.8f;
    static inline float s_fRatioJump = 0.02f;
    static inline float s_fFriction = 0.05f;

    TEnemySpiderWB(const _sMatrix34& matrix, const HVZEnemyOptionData* options);

    const _sVector3d& getWalkVelocity() const { return walkVelocity_; }

private:
    int32_t Act2Seq(int32_t action) override;
    void esbProcessSequenceFunc(int32_t sequence) override;
    void esbAnimLoopFunc() override;
    void esbProcessMotionFunc() override;
    void processWalkTranslation() override;

    _sVector3d walkVelocity_;
};

/// The 360 family, kinds 14 to 17: the camel spider, its p variant, the cave spider and the
/// spider of stage 5. They cling to any surface, carry out the stage's orders, and from afar show
/// only their eyes.
class TEnemySpider360 : public TEnemySpiderBase {
public:
    static inline float s_fAttackDstDistance = 22;
    static inline float s_fAttackBezier0Y = 15, s_fAttackBezier1Y = 0;
    static inline float s_fDeathSpdLength = 0.2f, s_fDeathSpdY = 2.0f;
    static inline float s_fLODDistance = 220;

    TEnemySpider360(const _sMatrix34& matrix, const HVZEnemyOptionData* options, TYPE type);
    ~TEnemySpider360() override;

    /// The attack offset by the destination mode: 0 in front of the camera, 1 a waiting place.
    void setDstPos();
    void setDstMode(int32_t mode) { dstMode_ = mode; }
    int32_t getDstMode() const { return dstMode_; }
    void setMotSpdParam(float value) { motionSpeedParam_ = value; }
    float getMotSpdParam() const { return motionSpeedParam_; }
    /// Whether the last draw showed only the eyes.
    bool drewFarModel() const { return drewFar_; }

private:
    void beginDeathFunc() override;
    void beginToAttackFunc() override;
    void ebProcessAIFunc() override;
    void drawFunc() override;
    void attachModelFunc() override;
    int32_t Act2Seq(int32_t action) override;
    void esbProcessSequenceFunc(int32_t sequence) override;
    void esbAnimLoopFunc() override;

    /// The move step to `target`, without the base direction; true on arrival. A point that the
    /// spider cannot make at its pace it turns to where it stands.
    bool walkTo(const _sVector3d& target);
    void runQueue();
    void runAIMode();
    void runMoveToTarget();
    void runToAttack();
    void runAttackWait();
    /// One frame of the way on after an attack, until the spider faces its way with the eye out
    /// of it: it does not step on while the eye lies close in its way.
    void turnRound(bool arrived);
    /// Whether the players' eye lies close ahead, in the way of a step, and `target` short of it.
    bool hasEyeInItsWay(const _sVector3d& target) const;
    bool isBossFighting() const;

    std::unique_ptr<_sTree> farTree_;
    int32_t dstMode_ = 0;
    float motionSpeedParam_ = 20;
    _sVector3d moveTarget_;
    int32_t framesOffScreen_ = 0;
    bool drewFar_ = false;
    /// Out of an attack, until it faces its way on: it stands facing the players, its way on
    /// behind it.
    bool turningRound_ = false;
    /// Whether it walked in the last frame, and the step of its walk in the last frame that it
    /// walked.
    bool walked_ = false;
    float pace_ = 0;
};

// The factories, by placement and by position.
HVZEnemyBase* new_Spider(const _sMatrix34& matrix, const HVZEnemyOptionData* options);
HVZEnemyBase* new_Spider(const _sVector3d& position, const HVZEnemyOptionData* options);
HVZEnemyBase* new_SpiderWaterA(const _sMatrix34& matrix, const HVZEnemyOptionData* options);
HVZEnemyBase* new_SpiderWaterA(const _sVector3d& position, const HVZEnemyOptionData* options);
HVZEnemyBase* new_SpiderWaterB(const _sMatrix34& matrix, const HVZEnemyOptionData* options);
HVZEnemyBase* new_SpiderWaterB(const _sVector3d& position, const HVZEnemyOptionData* options);
HVZEnemyBase* new_Spider360(const _sMatrix34& matrix, const HVZEnemyOptionData* options);
HVZEnemyBase* new_Spider360(const _sVector3d& position, const HVZEnemyOptionData* options);
HVZEnemyBase* new_Spider360p(const _sMatrix34& matrix, const HVZEnemyOptionData* options);
HVZEnemyBase* new_Spider360p(const _sVector3d& position, const HVZEnemyOptionData* options);
HVZEnemyBase* new_Spider360amenbo(const _sMatrix34& matrix, const HVZEnemyOptionData* options);
HVZEnemyBase* new_Spider360amenbo(const _sVector3d& position, const HVZEnemyOptionData* options);
HVZEnemyBase* new_Spider5(const _sMatrix34& matrix, const HVZEnemyOptionData* options);
HVZEnemyBase* new_Spider5(const _sVector3d& position, const HVZEnemyOptionData* options);

/// A stage's command to the spiders: `params` holds the command and its integers, `values` its
/// floats.
void EnemySpiderCommand(int32_t* params, float* values);
/// The arrangement index of a go-to order: p[1], or for a negative p[1] one of v[1] from -p[1] on,
/// at random; without a range, -p[1].
int32_t EnemySpider_getArrangeIndex(const int32_t* p, const float* v);
