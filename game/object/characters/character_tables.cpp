#include "game/object/characters/character_tables.h"

namespace {

using Mode = TObjAiAM::AIMODE;

// The crew's acts.
constexpr SAnimationTable kCrewClips[] = {
    {"char/stage_01/si_crew_drive01.oxa"},  {"char/stage_01/si_crew_bug.oxa"},
    {"char/stage_01/si_crew_front.oxa"},    {"char/stage_01/si_crew_yokoyoko.oxa"},
    {"char/stage_01/si_crew_mister.oxa"},   {"char/stage_01/si_crew_mikata00.oxa"},
    {"char/stage_01/si_crew_mikata01.oxa"},
};
constexpr SSequence kCrewSequences[] = {
    {0, 0, {playLoop(0)}}, // drives
    {0, 0, {playLoop(3)}}, // waves from side to side
    {0, 0, {playLoop(4)}}, // speaks, drops and fires
    {0, 0, {playLoop(5)}}, // waits on the jeep
    {0, 0, {playLoop(6)}}, // is let go
    {0, 0, {playLoop(1)}}, // fights a bug
    {0, 0, {playLoop(2)}}, // looks ahead
};

// The story characters' acts: ahead, help, hide and talk, and the same turned round.
using StoryFiles = std::array<const char*, 4>;

constexpr std::array<SAnimationTable, 8> storyClips(const StoryFiles& files) {
    std::array<SAnimationTable, 8> clips{};
    for (size_t i = 0; i < files.size(); ++i) {
        clips[i] = {files[i]};
        clips[i + files.size()] = {files[i], kMirrored};
    }
    return clips;
}

constexpr auto kFeskClips = storyClips({
    "char/stage_01/si_fes_jeep_front.oxa",
    "char/stage_01/si_fes_jeep_help.oxa",
    "char/stage_01/si_fes_jeep_hide.oxa",
    "char/stage_01/si_fes_jeep_talk.oxa",
});
constexpr auto kLumClips = storyClips({
    "char/stage_01/si_lum_jeep_front.oxa",
    "char/stage_01/si_lum_jeep_help.oxa",
    "char/stage_01/si_lum_jeep_hide.oxa",
    "char/stage_01/si_lum_jeep_talk.oxa",
});
constexpr auto kDornClips = storyClips({
    "char/stage_01/si_dor_jeep_front.oxa",
    "char/stage_01/si_dor_jeep_help.oxa",
    "char/stage_01/si_dor_jeep_hide.oxa",
    "char/stage_01/si_dor_jeep_talk.oxa",
});
constexpr SSequence kStorySequences[] = {
    {0, 0, {playLoop(0)}}, {0, 0, {playLoop(1)}}, {0, 0, {playLoop(2)}}, {0, 0, {playLoop(3)}},
    {0, 0, {playLoop(4)}}, {0, 0, {playLoop(5)}}, {0, 0, {playLoop(6)}}, {0, 0, {playLoop(7)}},
};

constexpr SAnimationTable kInsectClips[] = {{"char/stage_01/kw_spi_mister00.oxa"}};
constexpr SSequence kInsectSequences[] = {{0, 0, {playLoop(0)}}};

constexpr CharacterRow crew(const char* model) {
    return {model, kCrewClips, kCrewSequences};
}

constexpr CharacterRow story(const char* model, std::span<const SAnimationTable> clips) {
    return {model, clips, kStorySequences};
}

constexpr CharacterRow kInsect = {"tt_spider_a.zfo", kInsectClips, kInsectSequences};

constexpr float kStandingProbeHeight = 10;
constexpr float kStandingFriction = 0.9f;

} // namespace

const CharacterKind kCrewMemberKind = {
    .type = AIAMTYPE_HUMAN01,
    .rows = {crew("si_crew_01_easy.zfo"), crew("si_crew_02.zfo"), crew("si_crew_02.zfo"),
             crew("si_crew_01.zfo"), crew("si_crew_01.zfo"), crew("si_crew_01.zfo")},
    .probeHeight = kStandingProbeHeight,
    .friction = kStandingFriction,
    .clearsCameraMatrix = true,
    .attachMode = TObjBase::ATTACHMODE_END,
    .rootMotionModes = 1u << Mode::AIMODE_ACT01 | 1u << Mode::AIMODE_ACT02 |
                       1u << Mode::AIMODE_ACT04 | 1u << Mode::AIMODE_ACT05 |
                       1u << Mode::AIMODE_ACT06 | 1u << Mode::AIMODE_ACT07 |
                       1u << Mode::AIMODE_ACT08,
};

const CharacterKind kStoryCharacterKind = {
    .type = AIAMTYPE_HUMAN02,
    .rows = {story("si_fesk_easy.zfo", kFeskClips), story("si_lum_easy.zfo", kLumClips),
             story("si_dorn_easy.zfo", kDornClips), story("si_crew_01.zfo", kFeskClips),
             story("si_grem.zfo", kFeskClips), story("si_brel.zfo", kFeskClips)},
    .attachMode = TObjBase::ATTACHMODE_CAP,
    .rootMotionModes = 1u << Mode::AIMODE_ACT01 | 1u << Mode::AIMODE_ACT02 |
                       1u << Mode::AIMODE_ACT03 | 1u << Mode::AIMODE_ACT04 |
                       1u << Mode::AIMODE_ACT05 | 1u << Mode::AIMODE_ACT06 |
                       1u << Mode::AIMODE_ACT07 | 1u << Mode::AIMODE_ACT08,
};

const CharacterKind kInsectCharacterKind = {
    .type = AIAMTYPE_INSECT01,
    .rows = {kInsect, kInsect, kInsect, kInsect, kInsect, kInsect},
    .probeHeight = kStandingProbeHeight,
    .friction = kStandingFriction,
    .attachMode = TObjBase::ATTACHMODE_CAP,
    .rootMotionModes = 1u << Mode::AIMODE_ACT02 | 1u << Mode::AIMODE_ACT03 |
                       1u << Mode::AIMODE_ACT04 | 1u << Mode::AIMODE_ACT05 |
                       1u << Mode::AIMODE_ACT06 | 1u << Mode::AIMODE_ACT07 |
                       1u << Mode::AIMODE_ACT08,
};
