#pragma once

#include "game/object/counted.h"
#include "game/object/object_base.h"
#include "game/object/physics/physics_core.h"

/// One effect of the effect files as a game object: it runs in a slot of the effect bridge, bound
/// to the body's world matrix, so it goes wherever the body goes. An object that follows another
/// is shown only while that one is drawn. Without the effect, or a free slot, the object lives on
/// showing nothing.
class TObjEffect : public TObjBase, public Counted<TObjEffect> {
public:
    static constexpr int32_t kNoSlot = -1;

    TObjEffect(const char* resource, float radius);
    ~TObjEffect() override;

    void calc() override;
    void draw() override;
    /// Deletes the slot. It is deleted once; later calls touch nothing.
    void finish();

    void setParamAll(float weight, float dampV, float dampW, float rebound) {
        body.setParamAll(weight, dampV, dampW, rebound);
    }
    void setForcedAttachOff() { body.setForcedAttachOff(); }

    HvzObjModulePhysicsCore body;
    int32_t slot = kNoSlot;

private:
    void init(const char* resource, float radius);
};
