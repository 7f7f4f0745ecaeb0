#pragma once

#include "engine/render/scene/standard_model.h"
#include "game/object/counted.h"
#include "game/object/creature.h"

/// A spore that floats around the game camera, turned towards it and pulsing, for 1 to 5 seconds.
/// It drifts and rests by turns, is pulled towards a point ahead of the camera and pushed off when
/// too close, and shots knock it away. One that ends, or leaves the screen, is reborn at another
/// place around the camera, so a cloud keeps its size until `s_bAllDeath`.
class TObjSpore : public TObjCreature, public Counted<TObjSpore> {
public:
    enum Mode : int32_t { kModeNormal = 1, kModeRest = 2 };

    /// Set: ended spores are not reborn. It clears itself when the last spore is gone.
    static inline bool s_bAllDeath = false;
    /// Rebirth only while fewer spores live.
    static inline int32_t s_iRebirthMax = 128;

    explicit TObjSpore(const char* modelName);
    ~TObjSpore() override;

    void calc() override;
    void draw() override;

    _sStandardModel model;
    int32_t rebornByFactory = 0;
    float grow = 0;        ///< Of the model's scale, while it fades in.
    float driftLength = 0; ///< In periods.
    float period = 0;      ///< Seconds.
    float driftSign = 1;
    _sSerial::_sColor8 tint;
    float size = 1;
    float pulse = 0;

private:
    void init(const char* modelName);
    void procAiModeNormal();
    void procAiModeRest();
    void startDrift();
    void keepOffCamera();
    void showModel();
    void placeModel(float scale);
};

/// A spore at a random place around the game camera, reborn whenever it ends.
TObjSpore* new_ObjSporeCamera();
