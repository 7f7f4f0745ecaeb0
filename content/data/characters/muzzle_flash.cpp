// The machine gun's muzzle flash, started along the barrel at every burst.

#include "content/generator/recipe.h"
#include "content/kit/effects/effect_file.h"

using namespace kit;

HVZ_RECIPE(machineGunFlash) {
    fx::EffectFile file("effect/ny_machinegun01");
    fx::Layer muzzle = file.world(0, 10);
    muzzle.flash(5, kLemon, 4);
    muzzle.sparks(1, kOrange, 6);
    file.addTo(out, content::Bank::Common);
}
