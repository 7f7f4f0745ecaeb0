#pragma once

#include "game/enemy/sight.h"

#include <memory>

class HVZOso;

/// The signboards' marker life with both players in play, and their markers' radius.
inline float gSyounyuLife = 70;
inline float gSyounyuRad = 6;

/// The markers of a set piece. They come on when the ride is near, pop up one after another, blink
/// and, once the ride is close, refuse hits and shrink away. The owner keeps the hit point in its
/// collision's `vHitPos`.
class HVZOsoSightModule : public HVZSightBase {
public:
    static inline int32_t s_iStartDist = 160;
    static inline int32_t s_iCollideDist = 40;
    static inline int32_t s_iAfterCollidedDist = 39;
    static inline float s_fLifeMax = 30;
    static inline int32_t s_iSightAppInterval = 5; ///< Frames between the pop-ups.

    static constexpr float kHitDamage = 10;
    static constexpr float kBigRadius = 60;
    static constexpr float kRadius = 6;

    HVZOsoSightModule() = default;
    ~HVZOsoSightModule() override { terminateSight(); }

    /// `count` entries, off, with collision spheres if asked.
    void initSight(int32_t count, int32_t timeLimit, bool withCollision);
    /// The matrix that places the entries; it must outlive them.
    void setMatrix(const _sMatrix34* matrix) { matrix_ = matrix; }
    void calc() override;
    /// Takes one hit at the owner's hit point.
    void setHitData();
    void terminateSight();
    /// The markers show no warning of their own; the owner decides what time-up does.
    void beginTimeUp() {}

    /// Entry `index`'s sphere when it holds a hit, else null.
    virtual HVZCollisionNoModelModule* checkCollisionNoModel(int32_t index);
    void setSightColliMatrixPointer(const _sMatrix34* matrix, int32_t index);

    int32_t getValidNumber() const;
    int32_t getCounter() const override { return iCounter; }
    bool isValid() const override { return bValid; }
    int32_t getNoSightCounter() const { return iNoSightCounter; }
    int32_t getDist() const { return iDist; }
    bool isCollide() const { return iDist <= iCollideDist; }
    bool isTimeUp() const { return iCounter >= iTimeLimit; }
    int32_t getSightNum() const override { return iSightNum; }
    /// Null outside the entries.
    SSight* entry(int32_t index) {
        return index >= 0 && index < iSightNum ? &pSight[index] : nullptr;
    }
    const SSight* entry(int32_t index) const {
        return index >= 0 && index < iSightNum ? &pSight[index] : nullptr;
    }

    HVZOso* pOso = nullptr;
    bool bColli = false;
    int32_t iSightNum = 0;
    int32_t iLiveNum = 0;
    std::unique_ptr<SSight[]> pSight;
    bool bValid = false;
    int32_t iCounter = -1;
    int32_t iNoSightCounter = 0;
    int32_t iTimeLimit = 0;
    int32_t iAfterCount = 0;
    int32_t iShrinkFrame = 10;
    int32_t iDist = 999999;
    int32_t iCollideDist = s_iCollideDist;
    int32_t iAfterCollidedDist = s_iAfterCollidedDist;
    int32_t iStartDist = s_iStartDist;
    bool bBigRadius = false;
    float fLifeAdd = 0;

private:
    void placeEntries();
    void drawEntries();
    /// The hit effect, on hits that start from an odd count of whole tens of life.
    static void showHit(const SSight& sight);
};
