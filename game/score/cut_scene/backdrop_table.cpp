/*
 * Answers which pieces of scenery stand behind a given scene. The table is searched from the top,
 * and the first row whose range holds the scene gives its parts as a view into constant data, so
 * nothing is copied and the view stays valid for the whole run. Each row has a fixed number of
 * places, and the first one without a name ends the list.
 */
#include "game/score/cut_scene/scene_table.h"

#include <algorithm>

namespace {

// Given as a part's second value. Parts that leave it out keep the default of `BackdropPart`.
constexpr bool kOnlyReceives = false;

struct Backdrop {
    SceneRange scenes;
    BackdropPart parts[kMaxBackdropParts];
};

// The ranges follow one another from 0 to 115 without gap or overlap. A name may repeat within a
// row, and each mention counts as a part of its own: scene 42 yields seven parts, four of them
// parts04b_01.
constexpr Backdrop fds_stage_data[] = {
    {{0, 1}, {{"opening"}}},
    {{2, 2}, {{"parts01a_01"}, {"parts01a_02"}, {"parts01b_01"}}},
    {{3, 3}, {{"parts01a_01"}, {"parts01a_02"}, {"parts01b_01"}, {"parts01a_02"}}},
    {{4, 4}, {{"parts01a_01"}}},
    {{5, 5}, {{"parts01a_01"}, {"parts01a_02"}, {"parts01b_01"}}},
    {{6, 6}, {{"parts01b_01"}, {"parts01b_02"}, {"parts01b_01"}}},
    {{7, 15}, {{"parts04b_02"}, {"parts05a"}, {"parts05b"}}},
    {{16, 19}, {{"parts07a"}}},
    {{20, 20}, {{"parts11a"}, {"parts10a_02"}}},
    {{21, 23}, {{"parts11a"}, {"parts12a"}}},
    {{24, 24}, {{"parts12a"}}},
    {{25, 26}, {{"parts01a"}, {"parts01b"}}},
    {{27, 27}, {{"parts01c"}, {"parts02a"}, {"parts02b_01"}}},
    {{28, 36}, {{"parts02f"}, {"parts03c"}}},
    {{37, 38}, {{"parts03a"}}},
    {{39, 41}, {{"parts03a"}, {"parts03b"}}},
    {{42, 42},
     {{"parts04a"},
      {"parts03a_03"},
      {"parts04b_01"},
      {"parts04b_01"},
      {"parts04b_01"},
      {"parts04b_01"},
      {"parts04_far"}}},
    {{43, 43}, {{"parts01a", kOnlyReceives}, {"parts01b_01", kOnlyReceives}}},
    {{44, 48}, {{"parts01c", kOnlyReceives}}},
    {{49, 49}, {{"parts02a", kOnlyReceives}}},
    {{50, 50},
     {{"parts02f_01", kOnlyReceives},
      {"parts02f_02", kOnlyReceives},
      {"parts03a_01"},
      {"parts03a_02"}}},
    {{51, 52}, {{"parts02f_03"}, {"parts03a_01"}}},
    {{53, 53}, {{"parts02f_03"}, {"parts03a_01"}, {"parts03a_02"}, {"parts03a_03"}}},
    {{54, 62}, {{"parts03a_02"}, {"parts03a_03"}}},
    {{63, 64}, {{"parts03a_01"}, {"parts03a_02"}, {"parts03a_03"}}},
    {{65, 66}, {{"parts04a"}, {"parts03a_03"}, {"parts04b_01"}, {"parts04b_01"}, {"parts04_far"}}},
    {{67, 68}, {{"parts04a"}, {"parts03a_03"}, {"parts04_far"}}},
    {{69, 69}, {{"parts04e"}, {"parts04_far"}}},
    {{70, 70}, {{"parts01a"}, {"parts01b"}}},
    {{71, 80}, {{"parts01b"}}},
    {{81, 81}, {{"parts02b"}, {"parts03a"}, {"parts03b"}}},
    {{82, 82}, {{"parts02b"}, {"parts03a"}}},
    {{83, 83}, {{"parts03a"}, {"parts03b"}}},
    {{84, 84}, {{"parts03a"}}},
    {{85, 85}, {{"parts03a"}, {"parts03b"}}},
    {{86, 86}, {{"parts03a"}, {"parts03b"}, {"parts03c"}}},
    {{87, 87}, {{"parts08a"}, {"parts08b"}}},
    {{88, 91}, {{"parts08b"}, {"parts08a"}}},
    {{92, 92}, {{"parts08b"}}},
    {{93, 94}, {{"parts08b"}, {"parts08a"}}},
    {{95, 97}, {{"parts08a"}}},
    {{98, 98}, {{"parts08b"}, {"parts08a"}}},
    {{99, 99}, {{"ocean01"}, {"parts01a"}}},
    {{100, 115}, {{"ocean01"}}},
};

} // namespace

std::span<const BackdropPart> backdropPartsOf(int32_t scene) {
    // Places that a row does not fill have a null name, so a named part must not follow an empty
    // place.
    const auto isUnused = [](const BackdropPart& part) { return part.name == nullptr; };
    for (const auto& [scenes, parts] : fds_stage_data) {
        if (scenes.holds(scene)) {
            // `parts` refers to the table's own array. Scene 21 yields two entries; a row with
            // every place filled yields the whole array, since the search then stops at its end.
            return {parts, std::find_if(parts, std::end(parts), isUnused)};
        }
    }
    // A scene that no row holds, such as 116, has no scenery.
    return {};
}
