/*
 * Builds the boat as a rig of three rigid parts, and its collision object from the hull alone.
 */
#include "content/data/physics/powerboat_shape.h"
#include "content/generator/recipe.h"
#include "content/kit/collision_builder.h"
#include "content/kit/modelling.h"

using namespace kit;
using content::Bank;

HVZ_RECIPE(powerboat) {
    using namespace powerboat;
    Rig rig("ny_powerboat_game");
    // Joints are given in the boat's axes, not from their parents: Engine1 lies at z = -54, 4
    // behind Engine2 at -50.
    rig.bone("Body", "", Vec3::zero)
        .bone("Engine2", "Body", kMotorMount)
        .bone("Engine1", "Engine2", kLegPivot)
        .bone("R", "Body", {0, 4, 0});
    rig.attachRigid("Body", hull() + cockpit(), {.gloss = 0.4f})
        .attachRigid("Engine2", outboardMotor(), {.gloss = 0.4f})
        .attachRigid("Engine1", driveLeg(), {.gloss = 0.4f});
    out.add(Bank::Stage2, "object/ny_powerboat_game.zfo", rig.bytes());
    out.add(Bank::Stage2, "collision/col_colli_powerboat01.pbo",
            CollisionBuilder().add(hull(), colli::kWall | colli::kIron).objectBytes());
}
