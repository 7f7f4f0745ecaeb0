/*
 * Tells where in a scene's trunk to find the figure that wears each decoration. Lists of
 * appearances give a branch and a leaf for ranges of scenes, and the slots pair such a list with a
 * kind of decoration and a bone. A lookup takes the first entry that holds the scene, so the order
 * within a list decides the result.
 */
#include "game/score/cut_scene/cast_table.h"

namespace {

// A bare number is a range of one scene: in scene 16 the figure is leaf 0 of branch 2, and in
// scenes 18 to 20 leaf 0 of branch 3.
constexpr Appearance kSpider[] = {{16, 2, 0},       {17, 2, 3},       {{18, 20}, 3, 0},
                                  {{22, 23}, 3, 0}, {{71, 80}, 2, 2}, {{88, 90}, 2, 0}};
constexpr Appearance kMantis[] = {{{65, 66}, 2, 6}, {{67, 68}, 2, 2}, {69, 3, 2}};
constexpr Appearance kButterfly[] = {{105, 2, 6}, {106, 2, 5}, {107, 3, 0}, {108, 3, 1}};

// clang-format off
constexpr Appearance kVeliaStrands[] = {
    {{22, 23}},
    {{0, 1}}, {7}, {10}, {13}, {21}, {25}, {28}, {31}, {36}, {{40, 42}}, {44}, {{49, 50}},
    {{54, 55}}, {{60, 62}}, {81}, {{107, 108}}, {{112, 114}},
    {4, 3, 1}, {{8, 16}, 3, 2}, {{18, 19}, 2, 2}, {22, 2, 2}, {kAllScenes, 2, 1}};
// Entries without a branch mean absence and must precede the wider ones. Scene 10 stops at its own
// entry, though {8, 16} holds it too; scene 9 gives branch 3, leaf 1; scene 24 falls through to
// the last entry, branch 2, leaf 0.
constexpr Appearance kDunmo[] = {
    {0}, {7}, {10}, {13}, {21}, {25}, {28}, {31}, {{40, 42}}, {44}, {{49, 50}}, {{54, 55}},
    {{60, 62}}, {81}, {99}, {102}, {105}, {{107, 108}}, {{112, 114}},
    {4, 3, 0}, {{8, 16}, 3, 1}, {{18, 19}, 2, 1}, {22, 2, 1}, {23, 4, 0}, {kAllScenes, 2, 0}};
// clang-format on

/// Only her hair swings in the scenes of the first entry.
constexpr auto kVelia = std::span(kVeliaStrands).subspan(1);

// What the two carry, and their doubles.
constexpr Appearance kVeliaBag[] = {{24, 2, 5}, {26, 2, 4}, {43, 2, 3}, {70, 2, 3}};
constexpr Appearance kVeliaSecond[] = {{53, 2, 21}};
constexpr Appearance kVeliaThird[] = {{53, 2, 22}, {105, 2, 1}};
constexpr Appearance kVeliaPendant[] = {{{96, 97}, 2, 2}, {98, 2, 7},  {100, 2, 1},
                                        {101, 2, 3},      {103, 2, 5}, {{104, 105}, 2, 3}};
constexpr Appearance kDunmoBag[] = {{24, 2, 4}, {26, 2, 3}, {43, 2, 2}, {70, 2, 2}};
// Further lists allow several such figures in one scene: in scene 53 this one and the next three
// name leaves 15, 16, 19 and 20.
constexpr Appearance kDunmoSecond[] = {{3, 2, 6}, {44, 2, 3}, {53, 2, 15}, {105, 2, 0}};
constexpr Appearance kDunmoThird[] = {{44, 2, 5}, {53, 2, 16}, {102, 2, 0}};
constexpr Appearance kDunmoFourth[] = {{53, 2, 19}};
constexpr Appearance kDunmoFifth[] = {{53, 2, 20}};

constexpr Appearance kFesk[] = {
    {44, 2, 2}, {{45, 48}, 2, 4}, {53, 2, 6}, {54, 2, 0}, {{65, 66}, 2, 4}};
constexpr Appearance kFeskSecond[] = {{53, 2, 7}};
constexpr Appearance kTarsel[] = {{{82, 87}, 2, 3}, {95, 2, 3}, {97, 2, 3}};

} // namespace

using enum Decoration;

// Slots may share a list, as the two sides of one head do. `SceneDecorations` keeps its state
// under the same index.
const std::array<PartSlot, kPartSlotCount> kPartSlots = {{
    {Fur, "j_jaw3_L", kSpider},
    {Fur, "j_jaw3_R", kSpider},
    {MantisAntenna, "j_antena_a1_L", kMantis},
    {MantisAntenna, "j_antena_a1_R", kMantis},
    {LeftButterflyAntenna, "j_buhead", kButterfly},
    {RightButterflyAntenna, "j_buhead", kButterfly},
    {Hair, "j_head", kVelia},
    {Strands, nullptr, kVeliaStrands},
    {Strands, nullptr, kVeliaBag},
    {Strands, nullptr, kVeliaSecond},
    {Strands, nullptr, kVeliaThird},
    {Strands, nullptr, kVeliaPendant},
    {Strands, nullptr, kDunmo},
    {Earrings, "j_head", kDunmo},
    {Strands, nullptr, kDunmoBag},
    {Strands, nullptr, kDunmoSecond},
    {Strands, nullptr, kDunmoThird},
    {Strands, nullptr, kDunmoFourth},
    {Strands, nullptr, kDunmoFifth},
    {Strands, nullptr, kFesk},
    {Strands, nullptr, kFeskSecond},
    {Strands, nullptr, kTarsel},
}};

std::optional<Appearance> PartSlot::appearanceIn(int32_t scene) const {
    for (const Appearance& appearance : appearances) {
        if (appearance.scenes.holds(scene)) {
            // An entry with branch 0 ends the search with nothing, so that a later catch-all
            // cannot bring the figure back.
            return appearance.branch != 0 ? std::optional(appearance) : std::nullopt;
        }
    }
    return std::nullopt;
}
