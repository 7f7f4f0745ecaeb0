#pragma once

#include "engine/render/scene/vertex_blend_model.h"
#include "game/collision/body_module.h"
#include "game/collision/model_module.h"
#include "game/stage/placed/arrange_object.h"
#include "game/stage/placed/plant_pose.h"

/// A swaying plant that notices shots and bodies. Off the screen it costs only the test for that.
class HVZArrangeObjectPlant : public HVZArrangeObjectBase {
public:
    // Plants have tighter budgets of their own. One more than the second number draws.
    static constexpr int32_t s_iCntCalcMax = 64;
    static constexpr int32_t s_iCntDrawMax = 44;
    static inline int32_t s_iCntCalc = 0;
    static inline int32_t s_iCntDraw = 0;
    static void staticCtrl() { s_iCntCalc = s_iCntDraw = 0; }

    HVZArrangeObjectPlant(int32_t number, HVZArrangeArrayElem& element,
                          const SArrangeObject& record, const _sMatrix34& placement,
                          _sSerial::_sSceneDatabase& scene, const PlantPose& pose);

    int32_t ctrlFunc() override;
    bool calcFunc() override;
    bool drawFunc() override;

    bool isInScreen() const;
    const PlantPose& getPose() const { return pose_; }
    const HVZBodyCollisionModule& getBody() const { return body_; }

protected:
    virtual void getHitFunc() {}
    virtual void getBodyHitFunc() {}
    void setAnimID(int32_t id, bool blend) { pose_.setAnimID(id, blend, matrix); }

    const SArrangeObject& record_;

private:
    void initObject(_sSerial::_sSceneDatabase& scene);
    void initCollision();
    /// The larger of 1 and the placement's diagonal, but at most 4.
    float scale() const;
    void moved() override;
    void updateCollision();

    PlantPose pose_;
    _sMatrix34 modelMatrix_; ///< Stays unit: the palette carries the placement.
    _sMatrix34 bodyMatrix_;
    _sVertexBlendModel model_;
    HVZBodyCollisionModule body_;
    HVZCollisionModelModule shotShape_{1};
    bool hasModelCollision_ = false;
    bool inScreen_ = false;
};

/// The plant that flinches when it is shot, bends away from bodies, and then sways again.
class TAOGrass : public HVZArrangeObjectPlant {
public:
    /// Null when the plant's model, skeleton or one of its clips is missing.
    static TAOGrass* create(int32_t number, HVZArrangeArrayElem& element,
                            const SArrangeObject& record, const _sMatrix34& placement);

    bool calcFunc() override;

private:
    using HVZArrangeObjectPlant::HVZArrangeObjectPlant;

    void getHitFunc() override;
    void getBodyHitFunc() override;

    int32_t soundWait_ = 0;
};

inline void HVZArrangeObject_ctrlPlant() {
    HVZArrangeObjectPlant::staticCtrl();
}
