#pragma once

#include "engine/render/scene/tree.h"
#include "game/object/counted.h"
#include "game/object/physics/vector_util.h"
#include "game/object/prop/breakable_prop.h"

/// A breakable prop that bounces like a ball but, wherever it touches the stage, turns a tenth of
/// the way a frame back to standing on the surface. Its radius grows while it leans.
class TObjUpright : public BreakableProp, public Counted<TObjUpright> {
public:
    TObjUpright(const char* model, float scale);

    void calc() override;
    void draw() override;

    float fRadiusMin = 0; ///< Upright, upside down or lying.
    float fRadiusMax = 0; ///< At a lean of 45 degrees.

private:
    void init(const char* model, float scale);
    /// On the ground: turns back towards the surface's normal, as measured before the step.
    void lean(const _sVector3d& normal, const Turn& tilt, float radiusBefore);

    _sTree tree_;
};

/// A bottle crate that the frog's landing throws.
TObjUpright* new_ObjOsoUpright_BossFrog(TaskHandle attachID);
