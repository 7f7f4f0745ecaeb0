#pragma once

#include "engine/render/scene/tree.h"
#include "game/object/counted.h"
#include "game/object/physics/tensional_mass.h"
#include "game/object/prop/breakable_prop.h"

/// A shootable mushroom that grows on a carrier's matrix, leaning after a swaying point up its
/// stem. Shot, it pays 10 points, drops off, rolls away and ends five seconds later.
class TObjOsoMushroom : public BreakableProp, public Counted<TObjOsoMushroom> {
public:
    static inline float s_fModelScaleMax = 1;
    static inline float s_fModelScaleDiff = 0.033333335f;  ///< Closer than this, it snaps to full.
    static inline float s_fModelScaleRatio = 0.008333334f; ///< Growth a frame.

    explicit TObjOsoMushroom(const char* model);
    ~TObjOsoMushroom() override;

    void calc() override;
    void draw() override;

    void setAttach(const _sMatrix34* matrix, TaskHandle id, ATTACHMODE mode);
    /// Plays the ending effect if the mushroom has been shot off and its time is over, once.
    void finish();

    /// The owner may set its `mAttachOffset`: the sway point's rest pose on the stem.
    HvzObjModuleTensionalMass strand;
    _sMatrix34 mColl; ///< Of the shootable sphere.
    float fScale = 0;
    float fScaleTarget = 1;
    float fGrowTimer = 0; ///< Seconds before it starts growing.

private:
    void init(const char* model);
    void followSwayPoint();
    void grow();
    void dropOff();

    _sTree tree_;
    bool endShown_ = false;
};

/// A mushroom on the carrier's matrix, which must outlive it or end with the task `targetID`.
TObjOsoMushroom* new_ObjOsoMushroom(const _sMatrix34* target, TaskHandle targetID);
