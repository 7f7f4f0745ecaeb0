/*
 * Describes ready-made animals as plain data and gives the helpers that extend them. Each factory
 * fills the body first, because `addLegs` looks up its segment there and derives hips, knees and
 * feet from that segment's centre and radii. The order of the lists matters: a segment can only
 * hang on one listed before it, and the first leg is the pair that strikes.
 */
#include "content/kit/figure/anatomy.h"

#include <algorithm>

namespace kit {

// The reference points into `body`, so it goes stale once that vector grows or is replaced.
Anatomy::Segment& Anatomy::segment(const std::string& bone) {
    const auto found = std::ranges::find(body, bone, &Segment::bone);
    require(found != body.end(), bone, "is no segment of its creature");
    return *found;
}

Anatomy& Anatomy::addLegs(const std::string& on, int pairs, float reach, float kneeHeight,
                          float thickness, Color color, Color band) {
    constexpr float kFrontTurns = 0.11f, kRearTurns = 0.405f;
    const Segment carrier = segment(on);
    for (int i = 0; i < pairs; ++i) {
        // The fan runs from nearly ahead to well behind: four pairs stand at about 0.11, 0.21,
        // 0.31 and 0.405 turns from +z. A single pair takes the middle, which also avoids a
        // division by zero.
        const Vec3 out =
            onCircle(_sMath::lerp(kFrontTurns, kRearTurns, pairs > 1 ? share(i, pairs - 1) : 0.5f));
        const Vec3 below = carrier.centre.horizontal();
        // The count includes legs already listed, so the mantis, whose arms come first, gets
        // walking legs from "j_leg2" on.
        const std::string stem = "j_leg" + std::to_string(legs.size() + 1);
        // The hip is about 0.73 of the way from the centre to an untapered skin, which hides the
        // joint. Knee and foot are measured from the ground below the centre: the spider's knees
        // are 8.12 out and 9.5 up, its feet 14 out.
        legs.push_back({stem + "_a", stem + "_b", on,
                        carrier.centre + multiply(out - Vec3(0, 0.3f, 0), carrier.radii) * 0.7f,
                        below + out * (reach * 0.58f) + Vec3(0, kneeHeight, 0), below + out * reach,
                        thickness, color, band});
    }
    return *this;
}

Anatomy Anatomy::spider(Color body, Color marking) {
    Anatomy spider;
    spider.body = {
        {"j_pelvis", {0, 5, -1.5f}, {1.6f, 1.5f, 1.8f}, darker(body)},
        {"j_chest", {0, 5, 1}, {3.1f, 2.3f, 3.4f}, body, Marking::Stripe, lighter(body, 0.2f)},
        {"j_head", {0, 5.9f, 4.9f}, {2.8f, 2.3f, 2.3f}, lighter(body, 0.08f)},
        {"j_belly2",
         {0, 7.2f, -6.6f},
         {4.4f, 4, 5.4f},
         body,
         Marking::Chevrons,
         marking,
         0.25f,
         20},
    };
    spider.addLegs("j_chest", 4, 14, 9.5f, 0.8f, darker(body, 0.3f), marking);
    spider.eyes = {1.15f, kLemon, true, 1};
    spider.mandibles = {"j_jaw", 3.2f, marking, kIvory};
    return spider;
}

Anatomy Anatomy::beetle(Color shell, Color marking) {
    Anatomy beetle;
    beetle.body = {
        {"j_pelvis", {0, 3.8f, 0}, {2.8f, 1.8f, 4.4f}, kCharcoal},
        {"j_chest",
         {0, 5, 2.6f},
         {3.7f, 2.6f, 2.7f},
         darker(shell),
         Marking::Plain,
         marking,
         -0.2f,
         0,
         1},
        {"j_head", {0, 4.6f, 5.9f}, {2.5f, 1.9f, 2}, kCharcoal},
        {"j_belly2", {0, 5.3f, -3.6f}, {4.9f, 3.5f, 6.2f}, shell, Marking::Spots, marking, 0.15f},
    };
    beetle.addLegs("j_pelvis", 3, 10.5f, 4.8f, 0.65f, kCharcoal, shell);
    beetle.eyes = {0.95f, kOrange};
    beetle.antennae = {"j_antenna", 5, kCharcoal, marking};
    beetle.mandibles = {"j_jaw", 5, darker(marking), lighter(marking)};
    return beetle;
}

Anatomy Anatomy::wasp(Color body, Color marking) {
    Anatomy wasp;
    wasp.body = {
        {"j_pelvis", {0, 6, -1.6f}, {1, 1, 1.5f}, marking},
        {"j_chest", {0, 6.5f, 1.2f}, {2.4f, 2.4f, 2.9f}, marking, Marking::Stripe, body},
        {"j_head", {0, 6.7f, 5.1f}, {2.2f, 2, 1.7f}, body},
        {"j_belly2", {0, 5, -7}, {3, 3, 5.6f}, body, Marking::Bands, marking, 0.8f, -16},
    };
    wasp.addLegs("j_chest", 3, 6.5f, 4.6f, 0.4f, marking, body);
    wasp.wings = {{"j_wing1", "j_chest", {1, 8.4f, 1.6f}, 11, 4.2f, 12},
                  {"j_wing2", "j_chest", {1, 8.2f, 0.4f}, 8, 3.2f, 42}};
    wasp.eyes = {1.3f, kScarlet, false};
    wasp.antennae = {"j_antenna", 5, marking, marking};
    wasp.mandibles = {"j_jaw", 1.8f, marking, kIvory};
    return wasp;
}

Anatomy Anatomy::mantis(Color body, Color marking) {
    const Color limbs = mix(body, kForestGreen, 0.35f);
    Anatomy mantis;
    // At a pitch of -62 the chest's rear end comes down to a height of about 7, level with the
    // pelvis, and its front end rises to about 15.4, just below the head's centre. A change of
    // pitch or length needs those two moved as well.
    mantis.body = {
        {"j_pelvis", {0, 7, 0}, {1.8f, 1.7f, 3}, limbs},
        {"j_chest", {0, 11.2f, 3}, {1.6f, 1.5f, 4.8f}, body, Marking::Plates, limbs, 0.3f, -62},
        {"j_head", {0, 16.4f, 5.6f}, {2.4f, 1.7f, 1.8f}, body, Marking::Plain, marking, -0.2f, 0},
        {"j_belly2", {0, 7.6f, -7}, {2.7f, 2.3f, 6.2f}, body, Marking::Plates, limbs, 0.5f, 8},
    };
    // The arms must stay first, since pair 0 answers to `Stance::forelegs`. Their foot at height 7
    // exceeds the thickness of 0.85, so they follow the chest and take no steps.
    mantis.legs = {{"j_arm",
                    "j_scythe",
                    "j_chest",
                    {1.2f, 13.4f, 4.2f},
                    {3.8f, 14.2f, 9},
                    {2.8f, 7, 10.6f},
                    0.85f,
                    body,
                    marking,
                    true}};
    mantis.addLegs("j_pelvis", 2, 11, 9, 0.5f, limbs, body);
    mantis.eyes = {1.15f, kOrange};
    mantis.antennae = {"j_antenna", 6, limbs, marking};
    mantis.mandibles = {"j_jaw", 1.5f, marking, kIvory};
    return mantis;
}

} // namespace kit
