/*
 * Holds the constant data of the scripted characters, linked by position. A subtype picks a row,
 * the row names a model with its clips and sequences, a requested number picks a sequence, and
 * that sequence's playLoop number picks a clip. Inserting or moving an entry therefore shifts the
 * numbers that the character classes and the sequences use. The three kinds at the end join these
 * rows with body settings and a mask of modes.
 */
#include "game/object/characters/character_tables.h"

namespace {

using Mode = TObjAiAM::AIMODE;

constexpr const char* Action_NameTbl_ANIMHUMAN0101[] = {"NOTHING", "END"};

// The crew's acts.
constexpr SAnimationTable tblAnimation_ANIMHUMAN0101[] = {
    {"char/stage_01/si_crew_drive01.oxa"},  {"char/stage_01/si_crew_bug.oxa"},
    {"char/stage_01/si_crew_front.oxa"},    {"char/stage_01/si_crew_yokoyoko.oxa"},
    {"char/stage_01/si_crew_mister.oxa"},   {"char/stage_01/si_crew_mikata00.oxa"},
    {"char/stage_01/si_crew_mikata01.oxa"},
};
// The clip numbers do not follow the act numbers: the second sequence plays clip 3,
// si_crew_yokoyoko, and the sixth plays clip 1, si_crew_bug.
constexpr SSequence Sequence_ACT01 = {0, 0, {playLoop(0)}}; // drives
constexpr SSequence Sequence_ACT02 = {0, 0, {playLoop(3)}}; // waves from side to side
constexpr SSequence Sequence_ACT03 = {0, 0, {playLoop(4)}}; // speaks, drops and fires
constexpr SSequence Sequence_ACT04 = {0, 0, {playLoop(5)}}; // waits on the jeep
constexpr SSequence Sequence_ACT05 = {0, 0, {playLoop(6)}}; // is let go
constexpr SSequence Sequence_ACT06 = {0, 0, {playLoop(1)}}; // fights a bug
constexpr SSequence Sequence_ACT07 = {0, 0, {playLoop(2)}}; // looks ahead
// The order here must match the Sequence enum of the crew member class: kFightBug is 5, which
// reaches Sequence_ACT06.
constexpr SSequence tblSequence_ANIMHUMAN0101[] = {
    Sequence_ACT01, Sequence_ACT02, Sequence_ACT03, Sequence_ACT04,
    Sequence_ACT05, Sequence_ACT06, Sequence_ACT07,
};
// Runs parallel to the sequence table; an added sequence needs its name at the same place, before
// the END that stops the lookup.
constexpr const char* Sequence_NameTbl_ANIMHUMAN0101[] = {"ACT01", "ACT02", "ACT03", "ACT04",
                                                          "ACT05", "ACT06", "ACT07", "END"};

// The story characters' acts: ahead, help, hide and talk, and the same turned round.
using StoryFiles = std::array<const char*, 4>;

// Each file fills two places, plain at i and mirrored at i + 4: the hide file, number 2, becomes
// clips 2 and 6.
constexpr std::array<SAnimationTable, 8> storyClips(const StoryFiles& files) {
    std::array<SAnimationTable, 8> clips{};
    for (size_t i = 0; i < files.size(); ++i) {
        clips[i] = {files[i]};
        clips[i + files.size()] = {files[i], kMirrored};
    }
    return clips;
}

constexpr auto tblAnimation_ANIMHUMAN0201 = storyClips({
    "char/stage_01/si_fes_jeep_front.oxa",
    "char/stage_01/si_fes_jeep_help.oxa",
    "char/stage_01/si_fes_jeep_hide.oxa",
    "char/stage_01/si_fes_jeep_talk.oxa",
});
constexpr auto tblAnimation_ANIMHUMAN0202 = storyClips({
    "char/stage_01/si_lum_jeep_front.oxa",
    "char/stage_01/si_lum_jeep_help.oxa",
    "char/stage_01/si_lum_jeep_hide.oxa",
    "char/stage_01/si_lum_jeep_talk.oxa",
});
constexpr auto tblAnimation_ANIMHUMAN0203 = storyClips({
    "char/stage_01/si_dor_jeep_front.oxa",
    "char/stage_01/si_dor_jeep_help.oxa",
    "char/stage_01/si_dor_jeep_hide.oxa",
    "char/stage_01/si_dor_jeep_talk.oxa",
});
// The turned acts play clips 4 to 7, the mirrored half that storyClips fills, so adding 4 to a
// plain sequence number gives its turned twin: 1 is help, 5 is help mirrored.
constexpr SSequence Sequence_ACT01R = {0, 0, {playLoop(4)}};
constexpr SSequence Sequence_ACT02R = {0, 0, {playLoop(5)}};
constexpr SSequence Sequence_ACT03R = {0, 0, {playLoop(6)}};
constexpr SSequence Sequence_ACT04R = {0, 0, {playLoop(7)}};
// The three sets share their sequences: the same steps of their own animations.
constexpr SSequence tblSequence_ANIMHUMAN0201[] = {
    {0, 0, {playLoop(0)}}, {0, 0, {playLoop(1)}}, {0, 0, {playLoop(2)}}, {0, 0, {playLoop(3)}},
    Sequence_ACT01R,       Sequence_ACT02R,       Sequence_ACT03R,       Sequence_ACT04R,
};
constexpr const char* Sequence_NameTbl_ANIMHUMAN0201[] = {
    "ACT01", "ACT02", "ACT03", "ACT04", "ACT01R", "ACT02R", "ACT03R", "ACT04R", "END"};

constexpr SAnimationTable tblAnimation_ANIMINSECT0101[] = {{"char/stage_01/kw_spi_mister00.oxa"}};
constexpr SSequence tblSequence_ANIMINSECT0101[] = {{0, 0, {playLoop(0)}}};
constexpr const char* Sequence_NameTbl_ANIMINSECT0101[] = {"ACT01", "END"};

constexpr CharacterRow crew(const char* model) {
    return {model, tblAnimation_ANIMHUMAN0101, tblSequence_ANIMHUMAN0101,
            Sequence_NameTbl_ANIMHUMAN0101, Action_NameTbl_ANIMHUMAN0101};
}

// Only model and clips vary; the clips must hold all eight entries, since the shared sequences
// reach clip 7.
constexpr CharacterRow story(const char* model, std::span<const SAnimationTable> clips) {
    return {model, clips, tblSequence_ANIMHUMAN0201, Sequence_NameTbl_ANIMHUMAN0201,
            Action_NameTbl_ANIMHUMAN0101};
}

constexpr CharacterRow kInsect = {"tt_spider_a.zfo", tblAnimation_ANIMINSECT0101,
                                  tblSequence_ANIMINSECT0101, Sequence_NameTbl_ANIMINSECT0101,
                                  Action_NameTbl_ANIMHUMAN0101};

namespace crew_member {
// Indexed by subtype, one row for each of the six values that new_ObjAiAM lets through. Subtypes 1
// and 2 share a model, as do 3, 4 and 5.
constexpr std::array<CharacterRow, AIAMTYPE_SUB_NONE> dataHumanType01 = {
    crew("si_crew_01_easy.zfo"), crew("si_crew_02.zfo"), crew("si_crew_02.zfo"),
    crew("si_crew_01.zfo"),      crew("si_crew_01.zfo"), crew("si_crew_01.zfo"),
};
} // namespace crew_member

namespace story_character {
// Subtypes 3 to 5 put the first set's clips on other models.
constexpr std::array<CharacterRow, AIAMTYPE_SUB_NONE> dataHumanType01 = {
    story("si_fesk_easy.zfo", tblAnimation_ANIMHUMAN0201),
    story("si_lum_easy.zfo", tblAnimation_ANIMHUMAN0202),
    story("si_dorn_easy.zfo", tblAnimation_ANIMHUMAN0203),
    story("si_crew_01.zfo", tblAnimation_ANIMHUMAN0201),
    story("si_grem.zfo", tblAnimation_ANIMHUMAN0201),
    story("si_brel.zfo", tblAnimation_ANIMHUMAN0201),
};
} // namespace story_character

constexpr std::array<CharacterRow, AIAMTYPE_SUB_NONE> dataInsectType01 = {
    kInsect, kInsect, kInsect, kInsect, kInsect, kInsect,
};

constexpr float kStandingProbeHeight = 10;
constexpr float kStandingFriction = 0.9f;

// Packs modes into a mask, bit n for mode n: AIMODE_ACT01 and AIMODE_ACT02, 4 and 5, give 0x30.
// The modes must stay below 32 to fit.
constexpr uint32_t modes(std::initializer_list<int32_t> list) {
    uint32_t bits = 0;
    for (int32_t mode : list)
        bits |= 1u << mode;
    return bits;
}

} // namespace

// AIMODE_ACT03, in which the crew member lets go of what the body follows, is left out of the
// mask, so it comes to 0xFB0.
const CharacterKind kCrewMemberKind = {
    .type = AIAMTYPE_HUMAN01,
    .rows = crew_member::dataHumanType01,
    .probeHeight = kStandingProbeHeight,
    .friction = kStandingFriction,
    .clearsCameraMatrix = true,
    .attachMode = TObjBase::ATTACHMODE_END,
    .rootMotionModes =
        modes({Mode::AIMODE_ACT01, Mode::AIMODE_ACT02, Mode::AIMODE_ACT04, Mode::AIMODE_ACT05,
               Mode::AIMODE_ACT06, Mode::AIMODE_ACT07, Mode::AIMODE_ACT08}),
};

// probeHeight, friction and clearsCameraMatrix are not named, so they take the defaults of
// CharacterKind. All eight act modes are in the mask, 0xFF0.
const CharacterKind kStoryCharacterKind = {
    .type = AIAMTYPE_HUMAN02,
    .rows = story_character::dataHumanType01,
    .attachMode = TObjBase::ATTACHMODE_CAP,
    .rootMotionModes =
        modes({Mode::AIMODE_ACT01, Mode::AIMODE_ACT02, Mode::AIMODE_ACT03, Mode::AIMODE_ACT04,
               Mode::AIMODE_ACT05, Mode::AIMODE_ACT06, Mode::AIMODE_ACT07, Mode::AIMODE_ACT08}),
};

// Here AIMODE_ACT01 is the act mode outside the mask, 0xFE0.
const CharacterKind kInsectCharacterKind = {
    .type = AIAMTYPE_INSECT01,
    .rows = dataInsectType01,
    .probeHeight = kStandingProbeHeight,
    .friction = kStandingFriction,
    .attachMode = TObjBase::ATTACHMODE_CAP,
    .rootMotionModes =
        modes({Mode::AIMODE_ACT02, Mode::AIMODE_ACT03, Mode::AIMODE_ACT04, Mode::AIMODE_ACT05,
               Mode::AIMODE_ACT06, Mode::AIMODE_ACT07, Mode::AIMODE_ACT08}),
};
