// The routes that the ally jeep drives beside the forest road. Each is in the frame of the area in
// which the stage sets the jeep going, and runs on into the areas after it.

#include "content/data/stage1/forest_layout.h"
#include "content/generator/recipe.h"
#include "content/kit/motion/clips.h"

namespace content {
namespace {

struct Route {
    const char* name;
    size_t area; ///< Its index in `forest::kParts`.
    float from;
    float to;
    float left; ///< Negative on the right, where the jeep keeps beside the ride.
};

constexpr Route kRoutes[] = {
    // It comes up from behind, picks up its crew and then chases the ride. Its route ends well
    // before the crew's first talk, which it takes only once it chases.
    {"st1_parts04a_companion", forest::kJeepComesUp, -60, 260, -30},
    // It sets off ahead of the ride and waits where the road forks.
    {"st1_parts05b_companion", forest::kJeepLeadsOn, 160, 480, 30},
    {"st1_parts05b_companion_b", forest::kJeepLeadsOn, 160, 480, -30},
};

} // namespace

HVZ_RECIPE(allyRoutes) {
    for (const Route& route : kRoutes) {
        const kit::Path path = forest::alongside(route.area, route.from, route.to, route.left);
        // Frames are the route's length in units: the jeep's speed decides how far it goes.
        out.add(Bank::Common, std::string("anim/route/") + route.name + ".oxa",
                kit::courseClip(route.name, _sMath::toInt(path.length()), path).bytes());
    }
}

} // namespace content
