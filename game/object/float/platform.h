#pragma once

#include "game/object/object_base.h"
#include "game/object/physics/msd.h"

/// Makes the current area float: a hull rides on the stage's water, held by two anchors, and the
/// whole area moves as the hull does. The area stays where the platform left it.
class TObjStage : public TObjBase {
public:
    /// Null while there is no platform.
    static inline TObjStage* s_pTObjStage = nullptr;

    /// `area` places the area that is to float; `radius` is for `setParamAll`.
    TObjStage(float radius, const _sMatrix34& area);
    ~TObjStage() override;

    void calc() override;

    void preTranslate(const _sMatrix34& matrix) { hull.preTranslateAllMass(matrix); }
    void postRotate(const _sMatrix34& matrix, const _sVector3d& centre) {
        hull.postRotateAllMass(matrix, centre);
    }
    void setForcedAttachOff() { body.setForcedAttachOff(); }
    /// For every mass, which also gets the body's collision radius.
    void setParamAll(float weight, float dampV, float dampW, float rebound, float waterResist,
                     float buoyancy);

    // Each tilts the platform, if there is one. Forces are in the world's axes; a local point is in
    // the platform's.
    /// A force across the lever tilts it by atan(force / 98), however long the lever is.
    static void s_addForceLocal(const _sVector3d& point, const _sVector3d& force);
    static void s_addForceWorld(const _sVector3d& point, const _sVector3d& force);
    /// Raises the edge at (x, 0, z) towards the height y, by the share `rate` of the angle.
    static void s_addForceRotLocal(const _sVector3d& direction, float rate);
    static void s_addForceRotWorld(const _sVector3d& point, float height, float rate);
    /// The inverse of the platform's world matrix; the unit matrix without a platform.
    static _sMatrix34 s_getMatDiff();

    HvzObjModulePhysicsCore body; ///< Only holds the platform's world matrix.
    HvzObjModuleMSD hull;

private:
    void initMSD();
    void procPost();
    void tilt(const _sVector3d& axis, float radians);

    _sMatrix34 anchor_; ///< The rest pose in the world.
};

/// Sets the current area afloat. With a platform there already, it removes that one.
void new_ObjStage();
void del_ObjStage();
