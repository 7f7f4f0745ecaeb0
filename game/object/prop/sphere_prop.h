#pragma once

#include "engine/render/scene/standard_model.h"
#include "engine/render/scene/tree.h"
#include "game/object/counted.h"
#include "game/object/prop/breakable_prop.h"

/// How a prop's model takes part in shadowing.
enum _eModelShadeType : int32_t {
    kShadeNone = 0,
    kShadeWaterNoSelf = 1, ///< Casts and receives, but not on itself, with light scattering.
    kShadeNoSelf = 2,
    kShadeMarkedByCaller = 3,
    kShadeNoSelfToo = 4,
};

/// A prop that rolls like a ball: it flies, bounces, rolls with the rotation of its own motion,
/// floats, is knocked away from where a shot hits it and breaks when its life runs out. Creators
/// set the public members right after construction.
class TObjSphere : public BreakableProp, public Counted<TObjSphere> {
public:
    /// A node tree from the named scene file, whose node "R", if any, gives the radius.
    TObjSphere(const char* model, float scale, int32_t shadeType);
    /// A single shape of a bank scene file.
    TObjSphere(const char* model, int32_t shape, float scale, int32_t shadeType);

    void calc() override;
    void draw() override;

    int32_t iLieMode = 0; ///< 1: the radius follows the tilt, and the prop tips onto its side.
    bool bWaterEnd = true;
    float fLieRadiusMin = 0;      ///< Upright or lying.
    float fLieRadiusMax = 0;      ///< At 45 degrees.
    TaskHandle flameId = kNoTask; ///< The fire that burns in it and rides on it.

private:
    void init(float scale);
    void markShadow() const;
    void reactToHit();
    void releaseAttachment();
    void tip(float radiusBefore);
    void placeModel();

    _eModelShadeType eShadeType;
    bool bTree;
    _sTree tree_;
    _sStandardModel model_;
    _sMatrix34 modelMatrix_;
    const char* modelName_;
};

/// A gun that the frog's landing throws through the air.
TObjSphere* new_ObjOsoSphere_BossFrogGun(TaskHandle attachID);
/// A random prop that the frog's landing throws.
TObjSphere* new_ObjOsoSphere_BossFrog(TaskHandle attachID);
