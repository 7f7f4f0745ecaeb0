#pragma once

#include "content/kit/model/rig.h"
#include "content/kit/palette.h"

namespace kit {

enum class Marking { Plain, Bands, Stripe, Chevrons, Spots, Plates };

/// What a `Creature` is made of. Places are in the model's space; of paired parts only the left
/// one (+x) is given, under the stem of its bones' names. Start from one of the ready ones below.
struct Anatomy {
    /// A piece of the body. It hangs on the nearest earlier one, and the first carries them all.
    struct Segment {
        std::string bone;
        Vec3 centre;
        Vec3 radii;
        Color color;
        Marking marking = Marking::Plain;
        Color markingColor = kInk;
        float taper = 0; ///< Up to 1 narrows its rear to a point; down to -1, its front.
        float pitch = 0; ///< Degrees by which its rear is raised.
        int spikes = 0;  ///< Pairs along its back, in the marking's colour.
    };

    /// A pair of legs. One whose foot is off the ground is an arm, and is carried along.
    struct Leg {
        std::string upper; ///< The stems of its two bones.
        std::string lower;
        std::string on; ///< The segment's bone.
        Vec3 hip;
        Vec3 knee;
        Vec3 foot;
        float thickness = 0.6f; ///< The greatest radius.
        Color color;
        Color band;         ///< Of the knee and the tip.
        bool blade = false; ///< The lower part is a toothed scythe.
    };

    struct Wing {
        std::string stem;
        std::string on;
        Vec3 root;
        float length;
        float width;
        float sweep = 0; ///< Degrees backward.
        Color inner = rgb(0xFFFFFF, 110);
        Color outer = rgb(0xA8E4FF, 150);
        Color rim = rgb(0x5B7FB8, 220);
    };

    struct Eyes {
        float radius = 1;
        Color color = kLemon;
        bool pupils = true; ///< With pupils and a scowl; otherwise as an insect's.
        int smallPairs = 0; ///< Further eyes above them, up to 3.
    };

    /// A pair of antennae or of mandibles; none at length 0.
    struct Feeler {
        std::string stem;
        float length = 0;
        Color color = kInk;
        Color tip = kInk;
    };

    std::vector<Segment> body;
    std::vector<Leg> legs; ///< From front to back.
    std::vector<Wing> wings;
    std::string head = "j_head"; ///< The segment with the eyes, antennae and mandibles.
    Eyes eyes;
    Feeler antennae{"j_antenna"};
    Feeler mandibles{"j_jaw"};

    float scale = 1; ///< Enlarges all of the above.
    int sides = 12;  ///< Round a segment, an even number; 8 suits a swarm.
    float gloss = 0.35f;
    Mirroring mirroring = Mirroring::None;

    Segment& segment(const std::string& bone);
    /// Adds `pairs` like legs that fan out from a segment to feet `reach` away from its centre.
    /// Their stems are "j_leg1_a" and "j_leg1_b", "j_leg2_a" and so on.
    Anatomy& addLegs(const std::string& on, int pairs, float reach, float kneeHeight,
                     float thickness, Color color, Color band);

    // All have the segments "j_pelvis", "j_chest", "j_head" and "j_belly2".
    /// 26 units across its legs.
    static Anatomy spider(Color body = kPlum, Color marking = kOrange);
    /// 22 units long.
    static Anatomy beetle(Color shell = kTeal, Color marking = kGold);
    /// 20 units long, with its feet on the ground.
    static Anatomy wasp(Color body = kLemon, Color marking = kInk);
    /// 20 units tall; its arms are "j_arm" and "j_scythe".
    static Anatomy mantis(Color body = kLime, Color marking = kCrimson);
};

} // namespace kit
