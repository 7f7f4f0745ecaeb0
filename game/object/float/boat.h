#pragma once

#include "engine/render/scene/standard_model.h"
#include "engine/render/scene/tree.h"
#include "game/collision/model_module.h"
#include "game/object/object_base.h"
#include "game/object/physics/msd.h"

/// A moored powerboat that floats on the stage's water and stops shots. Its creator attaches `body`
/// only to tie the boat's life to another task's; the hull decides where it lies.
class TObjVehicleBoat : public TObjBase {
public:
    enum Mode : int32_t { kModeNone, kModeStill, kModeAi };

    static inline float s_fAiFlapRate = 1;
    static inline float s_fAiFlapPow = 1.2f;

    /// A node "R" of the model overrides the radius by its height.
    TObjVehicleBoat(const char* model, float radius, int32_t unused = -1);

    void calc() override;
    void draw() override;

    /// Moves the hull from the origin to its place.
    void preTranslate(const _sMatrix34& matrix) { hull.preTranslateAllMass(matrix); }
    void setForcedAttachOff() { body.setForcedAttachOff(); }
    void setParamAll(float weight, float dampV, float dampW, float rebound) {
        body.setParamAll(weight, dampV, dampW, rebound);
    }

    HvzObjModulePhysicsCore body;
    HvzObjModuleMSD hull;
    Mode mode = kModeStill; ///< In `kModeAi` the boat rocks by itself.

private:
    void procAiMode();
    void procAiModeAi();
    void procGimmickPreUpdateTree();

    bool isMultiPart_ = false;
    bool hasModel_ = false;
    _sTree tree_;           ///< For a model of several parts.
    _sStandardModel model_; ///< For one of a single part.
    HVZCollisionModelModule collision_{1};
    Mode previousMode_ = kModeNone;
    float modeTime_ = 0; ///< Seconds.
};
