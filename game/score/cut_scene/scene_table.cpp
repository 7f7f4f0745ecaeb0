/*
 * Holds the fixed data that the cut-scene player looks up by scene number, and maps a stage to the
 * file with its scenes. A scene's number is simply its row's position in the table, so moving a
 * row also means changing `kOpenings`, `kVerdictScenes` and the other ranges that name scenes by
 * number. Stage and trunk number together pick what is played, while the light, direction,
 * multi-track and music columns say what goes with it. Indexing does not check its bounds, so a
 * number has to be within 0 to 127 before it is used here.
 */
#include "game/score/cut_scene/scene_table.h"

#include "game/core/stage_number.h"

namespace {

// Leaves a direction or multi-track column empty; `DirectionRequest` and `SERequest` compare with
// it before they ask for anything. Zero could not serve, being a real entry: row 0 has multi-track
// 0 and row 2 has direction 0. Music uses null instead. Were the table given fewer than 128 rows,
// it would still compile, and the rest would be filled with zeros, which ask for entry 0 rather
// than for nothing.
constexpr int32_t kNone = SceneRecord::kNone;
// `BGMRequest` chooses how to play a piece from the start of its name. This one matches none of
// the prefixes `s01_j`, `s00_` and `_`, so it gets the last branch, with the default fade, then 0
// and 1. Row 28 asks for it and rows 29 to 36 have null, which leaves it alone until row 37 or 38
// asks for a jingle.
constexpr char kAction[] = "s01_bgmact_m.adx";
// The `s01_j` prefix sends this to the jingle branch, with zeros for all three numbers. Wherever
// it stands, the next row has `kFailure`, as in 14 and 15 or 84 and 85. A request for a run
// starting at 14 with a count of 2 would therefore queue both outcomes one after the other.
constexpr char kSuccess[] = "s01_jsuc_m.adx";
// Shares the jingle branch with `kSuccess`, so a new name has to keep the whole `s01_j`, not just
// `s01_`. The jingle does not replace the row's multi-track sound: row 15 asks for this and also
// restarts multi-track 20, through a separate call.
constexpr char kFailure[] = "s01_jfal_m.adx";

} // namespace

// clang-format off
const std::array<SceneRecord, hvzFDScene::kSceneCount> scene_tbl = {{
    //          name, stage, trunk, light: start, end, skip, direction, multi-track, restart, music
    /*   0 */ {"s1_title", 1, 0,  0,     kNone, 0,     kNone, 0,     true,  nullptr},
    /*   1 */ {"s1_op_a",  1, 1,  0,     kNone, 0,     kNone, 11,    true,  nullptr},
    /*   2 */ {"s1_op_b",  1, 2,  kNone, kNone, 1,     0,     11,    false, nullptr},
    /*   3 */ {"s1_op_c",  1, 3,  kNone, kNone, 1,     kNone, 11,    false, nullptr},
    /*   4 */ {"s1_op_d",  1, 4,  kNone, kNone, 1,     kNone, 11,    false, nullptr},
    /*   5 */ {"s1_op_e",  1, 5,  kNone, kNone, 1,     kNone, 11,    false, nullptr},
    /*   6 */ {"s1_op_f",  1, 6,  kNone, 1,     1,     kNone, 11,    false, nullptr},
    /*   7 */ {"s1_ac1_a", 1, 7,  kNone, kNone, kNone, kNone, 12,    true,  kAction},
    /*   8 */ {"s1_ac1_b", 1, 8,  kNone, kNone, kNone, kNone, 13,    true,  nullptr},
    /*   9 */ {"s1_ac1_c", 1, 9,  kNone, kNone, kNone, kNone, 14,    true,  nullptr},
    /*  10 */ {"s1_ac1_d", 1, 10, kNone, kNone, kNone, kNone, 15,    true,  nullptr},
    /*  11 */ {"s1_ac1_e", 1, 11, kNone, kNone, kNone, kNone, 16,    true,  nullptr},
    /*  12 */ {"s1_ac1_f", 1, 12, kNone, kNone, kNone, kNone, 17,    true,  nullptr},
    /*  13 */ {"s1_ac1_g", 1, 13, kNone, kNone, kNone, kNone, 18,    true,  nullptr},
    /*  14 */ {"s1_ac1_h", 1, 14, kNone, 3,     kNone, kNone, 19,    true,  kSuccess},
    /*  15 */ {"s1_ac1_i", 1, 15, kNone, 3,     kNone, kNone, 20,    true,  kFailure},
    /*  16 */ {"s1_ac2_a", 1, 16, 4,     kNone, kNone, 14,    21,    true,  nullptr},
    /*  17 */ {"s1_ac2_b", 1, 17, kNone, kNone, kNone, kNone, 21,    false, nullptr},
    /*  18 */ {"s1_ac2_c", 1, 18, kNone, 5,     kNone, kNone, 22,    true,  kSuccess},
    /*  19 */ {"s1_ac2_d", 1, 19, kNone, 5,     kNone, kNone, 23,    true,  kFailure},
    /*  20 */ {"s1_ac3_a", 1, 20, 6,     kNone, kNone, 21,    24,    true,  kAction},
    /*  21 */ {"s1_ac3_b", 1, 21, kNone, kNone, kNone, kNone, 24,    false, nullptr},
    /*  22 */ {"s1_ac3_c", 1, 22, 7,     kNone, kNone, 22,    25,    true,  kSuccess},
    /*  23 */ {"s1_ac3_d", 1, 23, 7,     kNone, kNone, 23,    26,    true,  kFailure},
    /*  24 */ {"s1_map_s", 1, 24, 8,     kNone, kNone, 25,    27,    true,  nullptr},
    /*  25 */ {"s2_title", 2, 0,  9,     kNone, kNone, kNone, 1,     true,  nullptr},
    /*  26 */ {"s2_op_a",  2, 1,  9,     10,    10,    26,    28,    true,  nullptr},
    /*  27 */ {"s2_get_b", 2, 2,  kNone, kNone, kNone, 33,    29,    true,  nullptr},
    /*  28 */ {"s2_ac1_a", 2, 3,  10,    kNone, kNone, 45,    30,    true,  kAction},
    /*  29 */ {"s2_ac1_b", 2, 4,  kNone, kNone, kNone, kNone, 31,    true,  nullptr},
    /*  30 */ {"s2_ac1_c", 2, 5,  kNone, kNone, kNone, kNone, 32,    true,  nullptr},
    /*  31 */ {"s2_ac1_d", 2, 6,  kNone, kNone, kNone, kNone, 33,    true,  nullptr},
    /*  32 */ {"s2_ac1_e", 2, 7,  kNone, kNone, kNone, kNone, 34,    true,  nullptr},
    /*  33 */ {"s2_ac1_f", 2, 8,  kNone, kNone, kNone, kNone, 35,    true,  nullptr},
    /*  34 */ {"s2_ac1_g", 2, 9,  kNone, kNone, kNone, kNone, 36,    true,  nullptr},
    /*  35 */ {"s2_ac1_h", 2, 10, kNone, kNone, kNone, kNone, 37,    true,  nullptr},
    /*  36 */ {"s2_ac1_i", 2, 11, kNone, kNone, kNone, 46,    38,    true,  nullptr},
    /*  37 */ {"s2_ac1_j", 2, 12, 11,    kNone, kNone, kNone, 39,    true,  kSuccess},
    /*  38 */ {"s2_ac1_k", 2, 13, 11,    kNone, kNone, kNone, 40,    true,  kFailure},
    /*  39 */ {"s2_deck",  2, 14, 12,    13,    kNone, 47,    41,    true,  nullptr},
    /*  40 */ {"s2_end_a", 2, 15, kNone, kNone, kNone, 56,    42,    true,  nullptr},
    /*  41 */ {"s2_end_b", 2, 15, kNone, kNone, kNone, 57,    43,    true,  nullptr},
    /*  42 */ {"s3_title", 3, 0,  22,    kNone, kNone, kNone, 2,     true,  nullptr},
    /*  43 */ {"s3_op_a",  3, 1,  14,    15,    15,    58,    44,    true,  nullptr},
    /*  44 */ {"s3_room",  3, 2,  16,    kNone, kNone, 66,    45,    true,  nullptr},
    /*  45 */ {"s3_ac1_a", 3, 3,  kNone, kNone, kNone, 67,    45,    false, kAction},
    /*  46 */ {"s3_ac1_b", 3, 4,  kNone, kNone, kNone, kNone, 45,    false, nullptr},
    /*  47 */ {"s3_ac1_c", 3, 5,  kNone, 17,    kNone, kNone, 46,    true,  kSuccess},
    /*  48 */ {"s3_ac1_d", 3, 6,  kNone, 17,    kNone, kNone, 47,    true,  kFailure},
    /*  49 */ {"s3_slide", 3, 7,  kNone, kNone, kNone, 72,    48,    true,  nullptr},
    /*  50 */ {"s3_ac2_a", 3, 8,  kNone, kNone, kNone, kNone, 49,    true,  kAction},
    /*  51 */ {"s3_ac2_b", 3, 9,  kNone, kNone, kNone, kNone, 50,    true,  kSuccess},
    /*  52 */ {"s3_ac2_c", 3, 10, kNone, kNone, kNone, kNone, 51,    true,  kFailure},
    /*  53 */ {"s3_val_a", 3, 11, 18,    19,    kNone, 77,    52,    true,  nullptr},
    /*  54 */ {"s3_ac3_a", 3, 12, 20,    kNone, kNone, kNone, 53,    true,  kAction},
    /*  55 */ {"s3_ac3_b", 3, 13, kNone, kNone, kNone, kNone, 53,    false, nullptr},
    /*  56 */ {"s3_ac3_c", 3, 14, kNone, kNone, kNone, kNone, 54,    true,  nullptr},
    /*  57 */ {"s3_ac3_d", 3, 15, kNone, kNone, kNone, kNone, 55,    true,  nullptr},
    /*  58 */ {"s3_ac3_e", 3, 16, kNone, kNone, kNone, kNone, 56,    true,  nullptr},
    /*  59 */ {"s3_ac3_f", 3, 17, kNone, kNone, kNone, kNone, 57,    true,  nullptr},
    /*  60 */ {"s3_ac3_g", 3, 18, kNone, kNone, kNone, kNone, 58,    true,  nullptr},
    /*  61 */ {"s3_ac3_h", 3, 19, kNone, kNone, kNone, kNone, 59,    true,  nullptr},
    /*  62 */ {"s3_ac3_i", 3, 20, kNone, kNone, kNone, kNone, 59,    false, nullptr},
    /*  63 */ {"s3_ac3_j", 3, 21, kNone, 21,    kNone, kNone, 60,    true,  kSuccess},
    /*  64 */ {"s3_ac3_k", 3, 22, kNone, 21,    kNone, kNone, 61,    true,  kFailure},
    /*  65 */ {"s3_hel_a", 3, 23, 22,    kNone, kNone, 84,    62,    true,  nullptr},
    /*  66 */ {"s3_hel_b", 3, 23, 22,    kNone, kNone, 85,    63,    true,  nullptr},
    /*  67 */ {"s3_bos_a", 3, 24, kNone, 23,    kNone, 86,    64,    true,  nullptr},
    /*  68 */ {"s3_bos_b", 3, 24, kNone, 23,    kNone, 87,    65,    true,  nullptr},
    /*  69 */ {"s3_end_a", 3, 25, 24,    kNone, kNone, 94,    66,    true,  nullptr},
    /*  70 */ {"s5_op",    5, 0,  27,    28,    28,    95,    67,    true,  nullptr},
    /*  71 */ {"s5_ac1_a", 5, 1,  kNone, kNone, kNone, kNone, 68,    true,  kAction},
    /*  72 */ {"s5_ac1_b", 5, 2,  kNone, kNone, kNone, kNone, 68,    false, nullptr},
    /*  73 */ {"s5_ac1_c", 5, 3,  kNone, kNone, kNone, kNone, 69,    true,  nullptr},
    /*  74 */ {"s5_ac1_d", 5, 4,  kNone, kNone, kNone, kNone, 70,    true,  nullptr},
    /*  75 */ {"s5_ac1_e", 5, 5,  kNone, kNone, kNone, kNone, 71,    true,  nullptr},
    /*  76 */ {"s5_ac1_f", 5, 6,  kNone, kNone, kNone, kNone, 72,    true,  nullptr},
    /*  77 */ {"s5_ac1_g", 5, 7,  kNone, kNone, kNone, kNone, 73,    true,  nullptr},
    /*  78 */ {"s5_ac1_h", 5, 8,  kNone, kNone, kNone, kNone, 74,    true,  nullptr},
    /*  79 */ {"s5_ac1_i", 5, 9,  kNone, 29,    kNone, kNone, 75,    true,  kSuccess},
    /*  80 */ {"s5_ac1_j", 5, 10, kNone, 29,    kNone, kNone, 76,    true,  kFailure},
    /*  81 */ {"s5_zou",   5, 11, kNone, kNone, kNone, 99,    78,    true,  nullptr},
    /*  82 */ {"s5_ac2_a", 5, 12, kNone, kNone, kNone, kNone, 78,    false, kAction},
    /*  83 */ {"s5_ac2_b", 5, 13, 32,    kNone, kNone, kNone, 78,    false, nullptr},
    /*  84 */ {"s5_ac2_c", 5, 14, kNone, kNone, kNone, 100,   79,    true,  kSuccess},
    /*  85 */ {"s5_ac2_d", 5, 15, kNone, kNone, kNone, kNone, 80,    true,  kFailure},
    /*  86 */ {"s5_ac2_e", 5, 16, kNone, 33,    kNone, 101,   81,    true,  nullptr},
    /*  87 */ {"s5_helip", 5, 17, 34,    35,    35,    113,   83,    true,  nullptr},
    /*  88 */ {"s5_bos_a", 5, 18, kNone, kNone, kNone, 116,   85,    true,  nullptr},
    /*  89 */ {"s5_bos_b", 5, 19, kNone, kNone, kNone, kNone, 85,    false, nullptr},
    /*  90 */ {"s5_bos_c", 5, 20, kNone, kNone, kNone, kNone, 85,    false, nullptr},
    /*  91 */ {"s5_bos_d", 5, 21, kNone, kNone, kNone, kNone, 85,    false, nullptr},
    /*  92 */ {"s5_end_a", 5, 22, kNone, kNone, kNone, 121,   84,    true,  nullptr},
    /*  93 */ {"s5_end_b", 5, 23, kNone, kNone, kNone, kNone, 84,    false, nullptr},
    /*  94 */ {"s5_end_d", 5, 24, kNone, kNone, kNone, kNone, 84,    false, nullptr},
    /*  95 */ {"s5_end_e", 5, 25, 36,    kNone, kNone, kNone, 84,    false, nullptr},
    /*  96 */ {"s5_end_f", 5, 26, kNone, kNone, kNone, kNone, 84,    false, nullptr},
    /*  97 */ {"s5_end_g", 5, 27, kNone, kNone, kNone, kNone, 84,    false, nullptr},
    /*  98 */ {"s5_end_h", 5, 28, 38,    kNone, kNone, 122,   84,    false, nullptr},
    /*  99 */ {"s6_op_a",  6, 0,  39,    kNone, kNone, 123,   86,    true,  nullptr},
    /* 100 */ {"s6_op_b",  6, 1,  kNone, kNone, kNone, kNone, 86,    false, nullptr},
    /* 101 */ {"s6_ac1_a", 6, 2,  kNone, kNone, kNone, 127,   87,    true,  nullptr},
    /* 102 */ {"s6_ac1_b", 6, 3,  kNone, kNone, kNone, kNone, 87,    false, nullptr},
    /* 103 */ {"s6_ac1_c", 6, 4,  kNone, kNone, kNone, kNone, 87,    false, nullptr},
    /* 104 */ {"s6_ac1_d", 6, 5,  kNone, kNone, kNone, kNone, 87,    false, nullptr},
    /* 105 */ {"s6_ac1_e", 6, 6,  kNone, kNone, kNone, kNone, 87,    false, nullptr},
    /* 106 */ {"s6_ac1_f", 6, 7,  kNone, kNone, kNone, kNone, 87,    false, nullptr},
    /* 107 */ {"s6_ac1_g", 6, 8,  40,    kNone, kNone, kNone, 94,    true,  nullptr},
    /* 108 */ {"s6_ac1_h", 6, 9,  40,    kNone, kNone, kNone, 92,    true,  nullptr},
    /* 109 */ {"s6_end_a", 6, 10, 41,    kNone, kNone, kNone, 94,    false, nullptr},
    /* 110 */ {"s6_end_b", 6, 11, kNone, kNone, kNone, kNone, 94,    false, nullptr},
    /* 111 */ {"s6_end_c", 6, 12, kNone, kNone, kNone, 132,   92,    false, nullptr},
    /* 112 */ {"s6_end_d", 6, 13, kNone, kNone, kNone, 132,   92,    false, nullptr},
    /* 113 */ {"s6_end_e", 6, 14, kNone, kNone, kNone, kNone, 94,    false, "s00_bgmsrge_m.adx"},
    /* 114 */ {"s6_end_f", 6, 14, kNone, kNone, kNone, kNone, 92,    false, "s00_bgmsrbe_m.adx"},
    /* 115 */ {"s6_end_g", 6, 10, 41,    kNone, kNone, kNone, 92,    false, nullptr},
    /* 116 */ {"affi_a_1", 7, 0,  0,     kNone, kNone, kNone, kNone, false, nullptr},
    /* 117 */ {"affi_a_2", 7, 1,  0,     kNone, kNone, kNone, kNone, false, nullptr},
    /* 118 */ {"affi_b_1", 7, 2,  0,     kNone, kNone, kNone, kNone, false, nullptr},
    /* 119 */ {"affi_b_2", 7, 3,  0,     kNone, kNone, kNone, kNone, false, nullptr},
    /* 120 */ {"affi_c_1", 7, 4,  0,     kNone, kNone, kNone, kNone, false, nullptr},
    /* 121 */ {"affi_c_2", 7, 5,  0,     kNone, kNone, kNone, kNone, false, nullptr},
    /* 122 */ {"affi_d_1", 7, 6,  0,     kNone, kNone, kNone, kNone, false, nullptr},
    /* 123 */ {"affi_d_2", 7, 7,  0,     kNone, kNone, kNone, kNone, false, nullptr},
    /* 124 */ {"affi_e_1", 7, 8,  0,     kNone, kNone, kNone, kNone, false, nullptr},
    /* 125 */ {"affi_e_2", 7, 9,  0,     kNone, kNone, kNone, kNone, false, nullptr},
    /* 126 */ {"affi_s_1", 7, 10, 0,     kNone, kNone, kNone, kNone, false, nullptr},
    /* 127 */ {"affi_s_2", 7, 11, 0,     kNone, kNone, kNone, kNone, false, nullptr},
}};
// clang-format on

const char* sceneFileOf(int32_t stage) {
    // Expects a stage as the `stage` column gives it, not a scene number. The rows write plain
    // numbers while the cases use named constants, so the two must agree. The answers are string
    // literals: they stay valid for the whole run and must not be freed.
    switch (stage) {
    // Scenes 0 to 24. Trunk numbers count within a file, and this is the only one where they equal
    // the scene numbers.
    case kStage1:
        return "scene/stage1/stage1.fdr";
    // Scenes 25 to 41. Scenes 40 and 41 both play trunk 15 and differ in direction and multi-track
    // sound, so a trunk number cannot be turned back into a scene number.
    case kStage2:
        return "scene/stage2/stage2.fdr";
    // Scenes 42 to 69. Trunks 23 and 24 each serve two scenes, so scene 69 is trunk 25, not 69 -
    // 42 = 27. The trunk has to come from the table, not from a subtraction.
    case kStage3:
        return "scene/stage3/stage3.fdr";
    // Scenes 70 to 98, on trunks 0 to 28 without repeats. `kFirstNightScene`, 87, is trunk 17 of
    // this same file, so the path does not tell day from night.
    case kStage5:
        return "scene/stage5/stage5.fdr";
    // Scenes 99 to 115. The rows are not in trunk order here: 115 returns to trunk 10, which 109
    // plays too. They differ in sound, as 109 goes on with multi-track 94, begun by 107, and 115
    // with 92, begun by 108. The scene before, for a row that does not restart its track, is thus
    // the one played before, not the row above.
    case kStage6:
        return "scene/stage6/stage6.fdr";
    // Scenes 116 to 127, the whole of `kVerdictScenes`, on trunks 0 to 11. Their rows name no
    // direction, multi-track or music.
    case kVerdictStage:
        return "scene/affinity/affinity.fdr";
    // No row leads here, since the stage column holds only 1, 2, 3, 5, 6 and 7. A stage number
    // from elsewhere can, such as 4, so its caller has to expect null.
    default:
        return nullptr;
    }
}
