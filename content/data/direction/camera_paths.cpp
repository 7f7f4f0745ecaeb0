// The views that the stage direction takes along a path. They are in the ride's axes, where +z is
// ahead and the players' eyes are at 16; each runs a little past the frame at which the direction
// leaves it.

#include "content/generator/recipe.h"
#include "content/kit/motion/clips.h"

using namespace kit;
using content::Bank;

namespace {

void addPath(content::Output& out, const std::string& name, int frames,
             const std::vector<Key<Shot>>& shots) {
    out.add(Bank::Common, "anim/camera/" + name + ".oxa", cameraClip(name, frames, shots).bytes());
}

} // namespace

HVZ_RECIPE(directionCameraPaths) {
    // Round the side of the jeep, past the spider on its window.
    addPath(out, "si_yokoyoko", 260,
            {{0, {{24, 18, 6}, {0, 16, 40}}},
             {0.5f, {{30, 14, 26}, {0, 16, 20}, 50}},
             {1, {{-24, 18, 6}, {0, 16, 40}}}});
    // Up at the swarm that buzzes over the road, from one side of the sky to the other.
    addPath(out, "si_cam_mister", 245,
            {{0, {{0, 18, 0}, {50, 36, 70}}},
             {0.5f, {{0, 20, 0}, {0, 44, 80}, 55}},
             {1, {{0, 18, 0}, {-50, 36, 70}}}});
    // Back and up from the helicopter, as the butterfly falters: from the players on the ladder
    // under it, out past its left side to behind it. The view glides back to the ladder from there
    // under the skids, clear of the hull all the way.
    addPath(out, "si_cam_st6_b", 210,
            {{0, {{0, -10, 2}, {0, -12, 100}}},
             {0.45f, {{38, 4, -24}, {0, 12, 60}, 50}},
             {1, {{50, 22, -56}, {0, 14, 120}, 55}}});
}
