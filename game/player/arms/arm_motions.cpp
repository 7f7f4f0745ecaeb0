/*
 * Lists the motion files of each arm part by stage and side, and picks the list for a given stage.
 * acpUdeAnimMod::init adds the common list and then the stage's list to one MotionPlayer, and
 * motions are later chosen by number. The place of an entry therefore matters: inserting or
 * removing one moves all that follow it. Lists differ in length between parts, so the same action
 * can stand at a different place on the left arm, the right arm and the item.
 */
#include "game/player/arms/arm_motions.h"

#include "game/core/side.h"

namespace {

// Names the second field of an entry; entries without it take the field's default.
constexpr bool kLoop = true;

// Part (Left, Right, held item G), then C for all stages or S and the stage, then the side: B is
// the left player and N the right.

constexpr MotionFile UdeAnimDataTbl_LC_B[] = {
    {"kw_arm_wait01l.oxa", kLoop}, {"kw_arm_dam_b01la.oxa"}, {"kw_arm_dam_b01lb.oxa"},
    {"kw_arm_dam_b02la.oxa"},      {"kw_arm_dam_b02lb.oxa"}, {"kw_arm_dam_b03l.oxa"},
    {"kw_arm_out00l.oxa", kLoop},  {"kw_arm_gunset00l.oxa"}};
// Has the same eight places as the list for B, so a common motion's place holds for both sides.
// The right arm and the item have only six common entries, without the 01 damage pair: the out00
// loop is seventh here but fifth there.
constexpr MotionFile UdeAnimDataTbl_LC_N[] = {
    {"kw_arm_wait01l.oxa", kLoop}, {"kw_arm_dam_n01la.oxa"}, {"kw_arm_dam_n01lb.oxa"},
    {"kw_arm_dam_n02la.oxa"},      {"kw_arm_dam_n02lb.oxa"}, {"kw_arm_dam_n03l.oxa"},
    {"kw_arm_out00l.oxa", kLoop},  {"kw_arm_gunset01l.oxa"}};
// Also serves stages 4 and 7. Eight common motions come before it, so its first entry is the ninth
// motion of the left arm.
constexpr MotionFile UdeAnimDataTbl_LS1_B[] = {
    {"kw_arm_st1_b02l.oxa"},  {"kw_arm_st1_b03l.oxa"},  {"kw_arm_st1_b04la.oxa"},
    {"kw_arm_st1_b04lb.oxa"}, {"kw_arm_st1_b06la.oxa"}, {"kw_arm_st1_b06lb.oxa"},
    {"kw_arm_st1_b07la.oxa"}, {"kw_arm_st1_b07lb.oxa"}, {"kw_arm_st1_b08l.oxa"}};
// Has seventeen entries against nine for B, and they do not match place by place. A stage motion's
// place is therefore tied to its side.
constexpr MotionFile UdeAnimDataTbl_LS1_N[] = {
    {"kw_arm_st1_n02la.oxa"}, {"kw_arm_st1_n02lb.oxa"}, {"kw_arm_st1_n03l.oxa"},
    {"kw_arm_st1_n04l.oxa"},  {"kw_arm_st1_n05la.oxa"}, {"kw_arm_st1_n05lb.oxa"},
    {"kw_arm_st1_n06la.oxa"}, {"kw_arm_st1_n06lb.oxa"}, {"kw_arm_st1_n07la.oxa"},
    {"kw_arm_st1_n07lb.oxa"}, {"kw_arm_st1_n08la.oxa"}, {"kw_arm_st1_n08lb.oxa"},
    {"kw_arm_st1_n09la.oxa"}, {"kw_arm_st1_n09lb.oxa"}, {"kw_arm_st1_n10la.oxa"},
    {"kw_arm_st1_n10lb.oxa"}, {"kw_arm_st1_n11l.oxa"}};
// The six oar entries come first, in the same order for all three parts and both sides. Behind
// common lists of different length they still shift: the looping second entry is the tenth motion
// of the left arm, but the eighth of the right arm and the item.
constexpr MotionFile UdeAnimDataTbl_LS2_B[] = {
    {"kw_arm_oar_b01l.oxa"},  {"kw_arm_oar_b02l.oxa", kLoop}, {"kw_arm_oar_b03l.oxa"},
    {"kw_arm_oar_b04la.oxa"}, {"kw_arm_oar_b04lb.oxa"},       {"kw_arm_oar_out00l.oxa", kLoop},
    {"kw_arm_st2_b01la.oxa"}, {"kw_arm_st2_b01lb.oxa"},       {"kw_arm_st2_b03l.oxa"},
    {"kw_arm_st2_b04l.oxa"},  {"kw_arm_st2_b05l.oxa"},        {"kw_arm_st2_b06l.oxa"},
    {"kw_arm_st2_b08l.oxa"}};
// The two st1 files in the middle have no counterpart in the right arm's list. From there on the
// places differ by two: st2_n06 is thirteenth here and eleventh for the right arm.
constexpr MotionFile UdeAnimDataTbl_LS2_N[] = {
    {"kw_arm_oar_n01l.oxa"},  {"kw_arm_oar_n02l.oxa", kLoop}, {"kw_arm_oar_n03l.oxa"},
    {"kw_arm_oar_n04la.oxa"}, {"kw_arm_oar_n04lb.oxa"},       {"kw_arm_oar_out00l.oxa", kLoop},
    {"kw_arm_st2_n01l.oxa"},  {"kw_arm_st2_n03l.oxa"},        {"kw_arm_st2_n04l.oxa"},
    {"kw_arm_st2_n05l.oxa"},  {"kw_arm_st1_n02la.oxa"},       {"kw_arm_st1_n02lb.oxa"},
    {"kw_arm_st2_n06l.oxa"},  {"kw_arm_st2_n07l.oxa"},        {"kw_arm_st2_n08l.oxa"}};
// The first five entries follow the pattern of the oar entries of stage 2, with the loop again in
// second place. PlayerArms plays one shared tool action for oar and slingshot, so the two patterns
// must stay in step. The sixth place differs: it is the out00 loop for the oar, but not here.
constexpr MotionFile UdeAnimDataTbl_LS3_B[] = {
    {"kw_arm_pac_b01l.oxa"},  {"kw_arm_pac_b02l.oxa", kLoop}, {"kw_arm_pac_b03l.oxa"},
    {"kw_arm_pac_b04la.oxa"}, {"kw_arm_pac_b04lb.oxa"},       {"kw_arm_st1_b08l.oxa"}};
constexpr MotionFile UdeAnimDataTbl_LS3_N[] = {
    {"kw_arm_pac_n01l.oxa"},  {"kw_arm_pac_n02l.oxa", kLoop}, {"kw_arm_pac_n03l.oxa"},
    {"kw_arm_pac_n04la.oxa"}, {"kw_arm_pac_n04lb.oxa"},       {"kw_arm_st3_n06l.oxa"}};
// All the files for stage 5 also appear in the stage 1 lists, but at other places: st1_b08l is
// ninth there and second here. A place found for one stage does not carry over to another.
constexpr MotionFile UdeAnimDataTbl_LS5_B[] = {{"kw_arm_st1_b02l.oxa"}, {"kw_arm_st1_b08l.oxa"}};
constexpr MotionFile UdeAnimDataTbl_LS5_N[] = {
    {"kw_arm_st1_n11l.oxa"}, {"kw_arm_st1_n06la.oxa"}, {"kw_arm_st1_n06lb.oxa"}};
// Both sides have the same shape: a loop, its follow-up, and the file that also ends their stage 1
// list.
constexpr MotionFile UdeAnimDataTbl_LS6_B[] = {
    {"kw_arm_st6_b01la.oxa", kLoop}, {"kw_arm_st6_b01lb.oxa"}, {"kw_arm_st1_b08l.oxa"}};
constexpr MotionFile UdeAnimDataTbl_LS6_N[] = {
    {"kw_arm_st6_n01la.oxa", kLoop}, {"kw_arm_st6_n01lb.oxa"}, {"kw_arm_st1_n11l.oxa"}};
// Only the left arm has the 01 damage pair, which fits the small hit, where PlayerArms sets a
// motion on that arm alone.
constexpr MotionFile UdeAnimDataTbl_RC_B[] = {
    {"kw_arm_wait01r.oxa", kLoop}, {"kw_arm_dam_b02ra.oxa"},     {"kw_arm_dam_b02rb.oxa"},
    {"kw_arm_dam_b03r.oxa"},       {"kw_arm_out00r.oxa", kLoop}, {"kw_arm_gunset00r.oxa"}};
constexpr MotionFile UdeAnimDataTbl_RC_N[] = {
    {"kw_arm_wait01r.oxa", kLoop}, {"kw_arm_dam_n02ra.oxa"},     {"kw_arm_dam_n02rb.oxa"},
    {"kw_arm_dam_n03r.oxa"},       {"kw_arm_out00r.oxa", kLoop}, {"kw_arm_gunset01r.oxa"}};
// Of the nine stage 1 motions of the left arm for B, only 08 has a file for the right arm.
constexpr MotionFile UdeAnimDataTbl_RS1_B[] = {{"kw_arm_st1_b08r.oxa"}};
constexpr MotionFile UdeAnimDataTbl_RS1_N[] = {{"kw_arm_st1_n03r.oxa"}, {"kw_arm_st1_n11r.oxa"}};
// The left arm's list also has the b01 pair and b05, so places part after the six oar entries: b03
// is seventh here and ninth there.
constexpr MotionFile UdeAnimDataTbl_RS2_B[] = {
    {"kw_arm_oar_b01r.oxa"},  {"kw_arm_oar_b02r.oxa", kLoop}, {"kw_arm_oar_b03r.oxa"},
    {"kw_arm_oar_b04ra.oxa"}, {"kw_arm_oar_b04rb.oxa"},       {"kw_arm_oar_out00r.oxa", kLoop},
    {"kw_arm_st2_b03r.oxa"},  {"kw_arm_st2_b04r.oxa"},        {"kw_arm_st2_b06r.oxa"},
    {"kw_arm_st2_b08r.oxa"}};
constexpr MotionFile UdeAnimDataTbl_RS2_N[] = {
    {"kw_arm_oar_n01r.oxa"},  {"kw_arm_oar_n02r.oxa", kLoop}, {"kw_arm_oar_n03r.oxa"},
    {"kw_arm_oar_n04ra.oxa"}, {"kw_arm_oar_n04rb.oxa"},       {"kw_arm_oar_out00r.oxa", kLoop},
    {"kw_arm_st2_n01r.oxa"},  {"kw_arm_st2_n03r.oxa"},        {"kw_arm_st2_n04r.oxa"},
    {"kw_arm_st2_n05r.oxa"},  {"kw_arm_st2_n06r.oxa"},        {"kw_arm_st2_n07r.oxa"},
    {"kw_arm_st2_n08r.oxa"}};
constexpr MotionFile UdeAnimDataTbl_RS3_B[] = {
    {"kw_arm_pac_b01r.oxa"},  {"kw_arm_pac_b02r.oxa", kLoop}, {"kw_arm_pac_b03r.oxa"},
    {"kw_arm_pac_b04ra.oxa"}, {"kw_arm_pac_b04rb.oxa"},       {"kw_arm_st1_b08r.oxa"}};
constexpr MotionFile UdeAnimDataTbl_RS3_N[] = {
    {"kw_arm_pac_n01r.oxa"},  {"kw_arm_pac_n02r.oxa", kLoop}, {"kw_arm_pac_n03r.oxa"},
    {"kw_arm_pac_n04ra.oxa"}, {"kw_arm_pac_n04rb.oxa"},       {"kw_arm_st3_n06r.oxa"}};
constexpr MotionFile UdeAnimDataTbl_RS5_B[] = {{"kw_arm_st1_b08r.oxa"}};
constexpr MotionFile UdeAnimDataTbl_RS5_N[] = {{"kw_arm_st1_n11r.oxa"}};
constexpr MotionFile UdeAnimDataTbl_RS6_B[] = {
    {"kw_arm_st6_b01ra.oxa", kLoop}, {"kw_arm_st6_b01rb.oxa"}, {"kw_arm_st1_b08r.oxa"}};
constexpr MotionFile UdeAnimDataTbl_RS6_N[] = {
    {"kw_arm_st6_n01ra.oxa", kLoop}, {"kw_arm_st6_n01rb.oxa"}, {"kw_arm_st1_n11r.oxa"}};
constexpr MotionFile UdeAnimDataTbl_GC_B[] = {
    {"kw_arm_wait01g.oxa", kLoop}, {"kw_arm_dam_b02ga.oxa"},     {"kw_arm_dam_b02gb.oxa"},
    {"kw_arm_dam_b03g.oxa"},       {"kw_arm_out00g.oxa", kLoop}, {"kw_arm_gunset00g.oxa"}};
constexpr MotionFile UdeAnimDataTbl_GC_N[] = {
    {"kw_arm_wait01g.oxa", kLoop}, {"kw_arm_dam_n02ga.oxa"},     {"kw_arm_dam_n02gb.oxa"},
    {"kw_arm_dam_n03g.oxa"},       {"kw_arm_out00g.oxa", kLoop}, {"kw_arm_gunset01g.oxa"}};
// Repeats the out00 loop of the common list, so for B the item has that file in fifth and again in
// seventh place.
constexpr MotionFile UdeAnimDataTbl_GS1_B[] = {{"kw_arm_out00g.oxa", kLoop}};
constexpr MotionFile UdeAnimDataTbl_GS1_N[] = {{"kw_arm_st1_n03g.oxa"}};
// After the six oar entries only 04, 06 and 08 have an item file, while the right arm also has 03;
// b04 is thus seventh here and eighth there.
constexpr MotionFile UdeAnimDataTbl_GS2_B[] = {
    {"kw_arm_oar_b01o.oxa"},  {"kw_arm_oar_b02o.oxa", kLoop}, {"kw_arm_oar_b03o.oxa"},
    {"kw_arm_oar_b04oa.oxa"}, {"kw_arm_oar_b04ob.oxa"},       {"kw_arm_oar_out00o.oxa", kLoop},
    {"kw_arm_st2_b04o.oxa"},  {"kw_arm_st2_b06o.oxa"},        {"kw_arm_st2_b08p.oxa"}};
constexpr MotionFile UdeAnimDataTbl_GS2_N[] = {
    {"kw_arm_oar_n01o.oxa"},  {"kw_arm_oar_n02o.oxa", kLoop}, {"kw_arm_oar_n03o.oxa"},
    {"kw_arm_oar_n04oa.oxa"}, {"kw_arm_oar_n04ob.oxa"},       {"kw_arm_oar_out00o.oxa", kLoop},
    {"kw_arm_st2_n01m.oxa"},  {"kw_arm_st2_n03m.oxa"},        {"kw_arm_st2_n05o.oxa"},
    {"kw_arm_st2_n06o.oxa"},  {"kw_arm_st2_n07o.oxa"},        {"kw_arm_st2_n08p.oxa"}};
// Has no sixth entry, while both arms for B end with b08 there.
constexpr MotionFile UdeAnimDataTbl_GS3_B[] = {{"kw_arm_pac_b01p.oxa"},
                                               {"kw_arm_pac_b02p.oxa", kLoop},
                                               {"kw_arm_pac_b03p.oxa"},
                                               {"kw_arm_pac_b04pa.oxa"},
                                               {"kw_arm_pac_b04pb.oxa"}};
constexpr MotionFile UdeAnimDataTbl_GS3_N[] = {
    {"kw_arm_pac_n01p.oxa"},  {"kw_arm_pac_n02p.oxa", kLoop}, {"kw_arm_pac_n03p.oxa"},
    {"kw_arm_pac_n04pa.oxa"}, {"kw_arm_pac_n04pb.oxa"},       {"kw_arm_st3_n06p.oxa"}};
// Covers only the loop and its follow-up; the third motion of both arms has no item file.
constexpr MotionFile UdeAnimDataTbl_GS6_B[] = {{"kw_arm_st6_b01pa.oxa", kLoop},
                                               {"kw_arm_st6_b01pb.oxa"}};
constexpr MotionFile UdeAnimDataTbl_GS6_N[] = {{"kw_arm_st6_n01pa.oxa", kLoop},
                                               {"kw_arm_st6_n01pb.oxa"}};

/// By stage and side. Row 0 is also what every stage begins with.
using StageTables = MotionTable[8][kSideCount];

// The row is the stage number, so rows must not be reordered. Stages 4 and 7 reuse the lists of
// stage 1, here and in the two tables below.
constexpr StageTables UdeAnimDataTblTbl_L = {
    {UdeAnimDataTbl_LC_B, UdeAnimDataTbl_LC_N},   {UdeAnimDataTbl_LS1_B, UdeAnimDataTbl_LS1_N},
    {UdeAnimDataTbl_LS2_B, UdeAnimDataTbl_LS2_N}, {UdeAnimDataTbl_LS3_B, UdeAnimDataTbl_LS3_N},
    {UdeAnimDataTbl_LS1_B, UdeAnimDataTbl_LS1_N}, {UdeAnimDataTbl_LS5_B, UdeAnimDataTbl_LS5_N},
    {UdeAnimDataTbl_LS6_B, UdeAnimDataTbl_LS6_N}, {UdeAnimDataTbl_LS1_B, UdeAnimDataTbl_LS1_N},
};

constexpr StageTables UdeAnimDataTblTbl_R = {
    {UdeAnimDataTbl_RC_B, UdeAnimDataTbl_RC_N},   {UdeAnimDataTbl_RS1_B, UdeAnimDataTbl_RS1_N},
    {UdeAnimDataTbl_RS2_B, UdeAnimDataTbl_RS2_N}, {UdeAnimDataTbl_RS3_B, UdeAnimDataTbl_RS3_N},
    {UdeAnimDataTbl_RS1_B, UdeAnimDataTbl_RS1_N}, {UdeAnimDataTbl_RS5_B, UdeAnimDataTbl_RS5_N},
    {UdeAnimDataTbl_RS6_B, UdeAnimDataTbl_RS6_N}, {UdeAnimDataTbl_RS1_B, UdeAnimDataTbl_RS1_N},
};

// Row 5 is empty for both sides, so on stage 5 the item has just its six common motions.
constexpr StageTables UdeAnimDataTblTbl_G = {
    {UdeAnimDataTbl_GC_B, UdeAnimDataTbl_GC_N},   {UdeAnimDataTbl_GS1_B, UdeAnimDataTbl_GS1_N},
    {UdeAnimDataTbl_GS2_B, UdeAnimDataTbl_GS2_N}, {UdeAnimDataTbl_GS3_B, UdeAnimDataTbl_GS3_N},
    {UdeAnimDataTbl_GS1_B, UdeAnimDataTbl_GS1_N}, {},
    {UdeAnimDataTbl_GS6_B, UdeAnimDataTbl_GS6_N}, {UdeAnimDataTbl_GS1_B, UdeAnimDataTbl_GS1_N},
};

// Indexed by ArmPart, so the order must stay left arm, right arm, held item.
constexpr const StageTables* kTables[] = {&UdeAnimDataTblTbl_L, &UdeAnimDataTblTbl_R,
                                          &UdeAnimDataTblTbl_G};

} // namespace

// A negative stage, or one from 8 up, gives an empty table, which leaves the part with its common
// motions. For example, stage 7 for the right arm on side 0 gives UdeAnimDataTbl_RS1_B. Only the
// stage is checked: part and side must be valid indexes. std::ssize is signed, so the comparison
// with stage mixes no unsigned value in.
MotionTable stageArmMotions(ArmPart part, int32_t side, int32_t stage) {
    const StageTables& tables = *kTables[part];
    return stage >= 0 && stage < std::ssize(tables) ? tables[stage][side] : MotionTable{};
}
