// The people of the scripted scenes: the crew and the story characters by the course, and those
// who ride the elephant and the helicopter. They share one height, so every clip fits every one,
// and each can play its clips turned round.

#include "content/data/characters/scene_cast.h"
#include "content/generator/recipe.h"
#include "content/kit/figure/human.h"
#include "content/kit/modelling.h"

using namespace kit;
using content::Bank;

namespace {

constexpr Mirroring kTurnable = Mirroring::LeftRight;

struct Person {
    const char* file;
    Bank bank;
    Outfit outfit;
};

Outfit crewOutfit(Color shirt, Hat hat, bool beard) {
    return {.hat = hat,
            .hatColor = kOlive,
            .shirt = shirt,
            .trousers = kKhaki,
            .boots = kBark,
            .vest = kOlive,
            .beard = beard,
            .mirroring = kTurnable};
}

// The story's three, as they ride the jeep and as they live in the village.
const Outfit kFesk = {.hair = Hair::Ponytail,
                      .hairColor = kGold,
                      .shirt = kScarlet,
                      .trousers = kNavy,
                      .scarf = kLemon,
                      .woman = true,
                      .mirroring = kTurnable};
const Outfit kLum = {.hair = Hair::Short,
                     .hairColor = kCharcoal,
                     .hat = Hat::Brimmed,
                     .hatColor = kStraw,
                     .shirt = kCobalt,
                     .trousers = kKhaki,
                     .backpack = kRust,
                     .mirroring = kTurnable};
const Outfit kDorn = {.skin = kTan,
                      .hair = Hair::Bald,
                      .shirt = kOrange,
                      .trousers = kOlive,
                      .vest = kBark,
                      .beard = true,
                      .girth = 1.15f,
                      .mirroring = kTurnable};

const Person kPeople[] = {
    {"model/char/si_crew_01_easy/si_crew_01_easy.zfo", Bank::Stage1,
     crewOutfit(kSand, Hat::Cap, false)},
    {"model/char/si_crew_01/si_crew_01.zfo", Bank::Stage1, crewOutfit(kSand, Hat::Helmet, true)},
    {"model/char/si_crew_02/si_crew_02.zfo", Bank::Stage1, crewOutfit(kMoss, Hat::Bandana, false)},
    // The first stage's own scenes show them, and the cave's cut scenes.
    {"model/char/si_fesk_easy/si_fesk_easy.zfo", Bank::Common, kFesk},
    {"model/char/si_lum_easy/si_lum_easy.zfo", Bank::Common, kLum},
    {"model/char/si_dorn_easy/si_dorn_easy.zfo", Bank::Common, kDorn},
    {"model/char/si_grem/si_grem.zfo",
     Bank::Common,
     {.hair = Hair::Long,
      .hairColor = kBark,
      .shirt = kTeal,
      .trousers = kSlate,
      .mirroring = kTurnable}},
    {"model/char/si_brel/si_brel.zfo",
     Bank::Common,
     {.hair = Hair::Short,
      .hairColor = kStraw,
      .hat = Hat::Cap,
      .hatColor = kCrimson,
      .shirt = kSnow,
      .trousers = kNavy,
      .mirroring = kTurnable}},
    {"model/char/si_fesk/si_fesk.zfo", Bank::Stage3, kFesk},
    {"model/char/si_lum/si_lum.zfo", Bank::Stage3, kLum},
    {"model/char/si_dorn/si_dorn.zfo", Bank::Stage3, kDorn},
    {"model/char/si_tarsel/si_tarsel.zfo",
     Bank::Stage5,
     {.skin = kTan,
      .hair = Hair::Long,
      .hairColor = kInk,
      .shirt = kViolet,
      .trousers = kPlum,
      .scarf = kGold,
      .longSleeves = true,
      .mirroring = kTurnable}},
    {"model/char/si_pilot/si_pilot.zfo",
     Bank::Stage6,
     {.hat = Hat::Helmet,
      .hatColor = kSnow,
      .shirt = kOlive,
      .trousers = kOlive,
      .vest = kIron,
      .longSleeves = true,
      .mirroring = kTurnable}},
};

} // namespace

std::optional<Outfit> content::cast::storyOutfit(std::string_view name) {
    for (const Person& person : kPeople) {
        const std::string_view file = person.file;
        if (file.ends_with("/" + std::string(name) + ".zfo")) {
            return person.outfit;
        }
    }
    return std::nullopt;
}

namespace {

/// A clip by the motions of a person, in the bank of the scene that plays it.
struct Act {
    std::string file;
    Bank bank;
    int frames;
    Motion motion;
    bool once = false; ///< Else it repeats.
};

void addActs(content::Output& out, const Rig& rig, const std::vector<Act>& acts) {
    for (const Act& act : acts) {
        const std::string name = act.file.substr(act.file.rfind('/') + 1);
        const ClipBuilder clip = act.once ? action(rig, name, act.frames, act.motion)
                                          : cycle(rig, name, act.frames, act.motion);
        out.add(act.bank, act.file, clip.bytes());
    }
}

/// Walks on for so many cycles of two steps each.
Motion walkingOn(const Human& who, int cycles, float stride = 12) {
    return [walk = who.walk(stride), cycles, stride](float t) {
        const float steps = t * float(cycles);
        const float phase = steps - std::floor(steps);
        return walk(phase).travel({0, 0, stride * (steps - phase)});
    };
}

/// A cycle played so many times over in one clip, at its own pace.
Motion repeated(Motion motion, int times) {
    return [motion = std::move(motion), times](float t) {
        const float turns = t * float(times);
        return motion(turns - std::floor(turns));
    };
}

/// Looks round, talks and points, standing.
Motion tellAndPoint(const Human& who) {
    return [talking = who.talk(), pointing = who.pointing()](float t) {
        return mix(talking(t), pointing, std::clamp(2 * t - 0.6f, 0.0f, 1.0f));
    };
}

} // namespace

HVZ_RECIPE(scenePeople) {
    for (const Person& person : kPeople) {
        const std::string file = person.file;
        const std::string name =
            file.substr(file.rfind('/') + 1, file.size() - file.rfind('/') - 5);
        Human human(name, person.outfit);
        content::cast::addLooseJoints(human.rig);
        out.add(person.bank, file, human.rig.bytes());
    }

    const Human who("reference", {.mirroring = kTurnable});
    const Rig& rig = who.rig;
    const Pose seated = who.seated();
    constexpr Bank kStage1 = Bank::Stage1;
    addActs(out, rig,
            {
                {"char/stage_01/si_crew_drive01.oxa", kStage1, 90, who.idle(seated)},
                {"char/stage_01/si_crew_bug.oxa", kStage1, 40, who.wave(true, seated)},
                {"char/stage_01/si_crew_front.oxa", kStage1, 80, who.idle(who.pointing())},
                {"char/stage_01/si_crew_yokoyoko.oxa", kStage1, 60, who.wave(false)},
                {"char/stage_01/si_crew_mister.oxa", kStage1, 120, who.shoot(who.crouched(0.3f))},
                {"char/stage_01/si_crew_mikata00.oxa", kStage1, 90, who.talk(seated)},
                {"char/stage_01/si_crew_mikata01.oxa", kStage1, 50, who.fall()},
            });
    for (const std::string stem : {"fes", "lum", "dor"}) {
        const std::string folder = "char/stage_01/si_" + stem + "_jeep_";
        addActs(out, rig,
                {
                    {folder + "front.oxa", kStage1, 90, who.idle(seated + who.pointing())},
                    // Beside the ride one calls for help while the other speaks, and then
                    // answers: the help lasts until the answer begins, the talk until it is said.
                    {folder + "help.oxa", kStage1, 180, repeated(who.wave(true, seated), 3)},
                    {folder + "hide.oxa", kStage1, 70, who.idle(who.cowering())},
                    {folder + "talk.oxa", kStage1, 240, repeated(who.talk(seated), 3)},
                });
    }

    constexpr Bank kStage3 = Bank::Stage3;
    addActs(out, rig,
            {
                {"char/stage_03/tt_fesk_st3_f.oxa", kStage3, 150, walkingOn(who, 5), true},
                {"char/stage_03/tt_dorn_st3_a.oxa", kStage3, 180, tellAndPoint(who), true},
                {"char/stage_03/tt_lum_st3_a.oxa", kStage3, 150, who.talk(), true},
                {"char/stage_03/tt_fesk_st3_a.oxa", kStage3, 200, walkingOn(who, 6), true},
                {"char/stage_03/tt_lum_st3_b.oxa", kStage3, 180, tellAndPoint(who), true},
                {"char/stage_03/tt_dorn_st3_c.oxa", kStage3, 200, who.talk(), true},
                {"char/stage_03/tt_lum_st3_c.oxa", kStage3, 150, who.wave(false), true},
                {"char/stage_03/tt_dorn_st3_d.oxa", kStage3, 150, who.wave(true), true},
                {"char/stage_03/tt_lum_st3_d.oxa", kStage3, 150, who.idle(who.pointing()), true},
                {"char/stage_03/tt_fesk_st3_d.oxa", kStage3, 150, who.talk(), true},
                {"char/stage_03/tt_dorn_st3_e.oxa", kStage3, 240, walkingOn(who, 8), true},
                {"char/stage_03/tt_lum_st3_e.oxa", kStage3, 240, walkingOn(who, 8), true},
                {"char/stage_03/tt_fesk_st3_e.oxa", kStage3, 240, walkingOn(who, 8), true},
            });

    // On the neck of the elephant that the players ride, her pendant and her goad ride with her,
    // made for her neck and hand at their standing heights: she sits there lifted by as much as a
    // seat lowers the hips, and the neck lies that much lower under her. Seated as on a chair, the
    // pendant's ring floated round her head. Telling the players of the tower, she points to it,
    // and she holds on there until the heliport's scene takes the picture, under which she goes:
    // ended before it, she went from the bottom of the picture in plain sight.
    const Pose riding = seated + Pose().travel({0, -seated.changeOf("j_pelvis").shift.y, 0});
    constexpr Bank kStage5 = Bank::Stage5;
    addActs(out, rig,
            {
                {"char/stage_05/si_tarsel_5_4_1.oxa", kStage5, 180, who.wave(false, riding), true},
                {"char/stage_05/si_tarsel_5_5_1.oxa", kStage5, 300,
                 who.talk(riding + who.pointing()), true},
                {"char/stage_05/si_tarsel_5_6_4.oxa", kStage5, 200,
                 who.idle(seated + who.pointing()), true},
                {"char/stage_05/si_tarsel_5_7_1.oxa", kStage5, 200, who.talk(seated), true},
                {"char/stage_05/si_tarsel_5_7_2.oxa", kStage5, 200, who.wave(true, seated), true},
            });

    constexpr Bank kStage6 = Bank::Stage6;
    addActs(out, rig,
            {
                {"char/stage_06/tt_pilot_st6_a.oxa", kStage6, 120, who.idle(seated)},
                {"char/stage_06/tt_pilot_st6_b.oxa", kStage6, 90, who.wave(false, seated)},
            });
}
