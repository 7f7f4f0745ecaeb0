#pragma once

#include "game/object/physics/mass.h"

#include <memory>
#include <vector>

/// A soft body: masses joined by springs. The owner fills it once and calls `calc` every frame,
/// which takes five sub-steps.
class HvzObjModuleMSD {
public:
    static constexpr int32_t kMaxMasses = 32;
    static constexpr int32_t kMaxSprings = 64;

    /// Empties the system and restores its rate.
    void init() { *this = {}; }
    /// Empties the system.
    void finish();

    /// Null when the system is full.
    HvzObjModuleMass* addMass(const _sVector3d& position, float weight, float damping,
                              float rebound, float friction, float reserve, float radius);
    /// Null when the system is full or a mass is null.
    HvzObjModuleSpring* addSpring(HvzObjModuleMass* first, HvzObjModuleMass* second,
                                  float stiffness, float damping);

    int32_t getMassNum() const { return int32_t(pMass.size()); }
    int32_t getSpringNum() const { return int32_t(pSpring.size()); }
    /// Null when there is no such mass.
    HvzObjModuleMass* getMass(int32_t index) const {
        return index >= 0 && index < getMassNum() ? pMass[index].get() : nullptr;
    }

    /// While the first mass's target lives, its `iHoldFrame` of N skips N + 1 frames.
    void calc();
    /// Runs many frames at once, to let the system settle.
    void idleFrame(int32_t frames);
    void idleSec(float seconds) { idleFrame(_sMath::toInt(60 * seconds)); }

    // For every mass, and every spring
    void setPramAll(float weight, float damping, float rebound, float friction, float stiffness,
                    float springDamping);
    void setPramSlopeSlip(bool on) { setAll(&HvzObjModuleMass::bSlopeSlip, on); }
    void setPramSerchGrid(bool on);
    void setPramCollisionMode(int32_t mode) { setAll(&HvzObjModuleMass::iCollisionMode, mode); }
    void setPramCollisionR(float radius) { setAll(&HvzObjModuleMass::fCollisionR, radius); }
    void setPramCollisionStartLength(float length) {
        setAll(&HvzObjModuleMass::fCollisionStartLength, length);
    }
    void setMassVvAll(const _sVector3d& velocity) { setAll(&HvzObjModuleMass::vV, velocity); }
    void setForcedAttachOff();

    /// Puts every mass that is not attached 5 below the point.
    void setMassPosAll(const _sVector3d& point);
    /// Moves the masses, as if they had been there before the last frame too.
    void preTranslateAllMass(const _sVector3d& offset);
    /// These two move only `vPos`; the masses' matrices follow at the next step.
    void preTranslateAllMass(const _sMatrix34& matrix) { postRotateAllMass(matrix, {}); }
    void postRotateAllMass(const _sMatrix34& matrix, const _sVector3d& centre);

    /// The mean position and the mean weight; zero without masses.
    _sVector3d getG() const;
    float getW() const;

    // In the order in which they were added. Their addresses never change.
    std::vector<std::unique_ptr<HvzObjModuleMass>> pMass;
    std::vector<std::unique_ptr<HvzObjModuleSpring>> pSpring;
    float fRate = 300; ///< Sub-steps a second.
    float fDt = 1.0f / 300;
    int32_t iStepNum = 1; ///< Sub-steps of the last frame.

private:
    template <class T>
    void setAll(T HvzObjModulePhysicsCore::*field, T value) {
        for (const auto& mass : pMass)
            (*mass).*field = value;
    }
};
