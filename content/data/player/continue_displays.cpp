// The offer to continue, which keeps time with the countdown: one frame of its effects is one unit,
// and a unit is two frames of the game. With it come a picture of the stage, some advice on the
// stretch where the player fell, and the instructions for a player whom a boss has seized.

#include "content/data/shared_displays.h"
#include "content/kit/effects/effect_file.h"
#include "game/player/hud/hud_trunks.h"

#include <array>
#include <span>
#include <string>

using namespace kit;
using content::Bank;

namespace {

constexpr std::array<Color, 2> kPlayerColor = {kSky, kScarlet};
constexpr std::array<float, 2> kOutward = {-1, 1};
/// Of the text that belongs to one player's half of the screen.
constexpr float kHalfWidth = 600;

/// A whole count of the countdown lasts so many units; the count shown is the units left over 60,
/// from 10 down.
constexpr int kUnits = hud::kContinueUnits;
constexpr int kPerCount = hud::kUnitsPerCount;
constexpr int kFirstCount = 10;

void countdown(fx::Layer& layer, const Vec2& at, fx::Font font) {
    for (int count = kFirstCount; count >= 0; --count) {
        const int first = count == kFirstCount ? 0 : kUnits - (count + 1) * kPerCount;
        const int last = std::min(kUnits - count * kPerCount, kUnits + 1);
        layer.text(std::to_string(count), {.font = font, .color = count > 3 ? kLemon : kScarlet})
            .at(at.x, at.y)
            .during(first, last - first)
            .popIn(8);
    }
}

void offer(fx::EffectFile& file) {
    // Branches 0 and 1 ask both players to play on together, in one region's words or the
    // other's; the game shows one of them, or neither.
    fx::Layer together = file.screen(uint32_t(hud::kContinueMessage));
    fx::Layer message = together.branch(2);
    message.order(7);
    message.rectangle({1360, 768}, kInk).fade({{0, 0}, {20, 0.75f}});
    message.text("CONTINUE?", {.font = fx::Font::Headline72, .color = kSnow}).at(0, 230).popIn();
    countdown(message, {0, 90}, fx::Font::Headline72);
    message.text("INSERT COIN AND PRESS START", {.font = fx::Font::Text32, .color = kSnow})
        .at(0, -40)
        .blink(40);
    // Between the invitation and the progress bar's label, clear of both.
    message.text("PULL THE TRIGGER TO COUNT FASTER", {.font = fx::Font::Small20, .color = kStone})
        .at(0, -80);
    // The bar's label stands over its whole length: the game stretches the bar itself to the part
    // of the stage cleared, which would squeeze a label of its own to nothing early in a stage.
    message.label(u"STAGE CLEARED SO FAR", {.size = 20, .outline = 2}, kSnow)
        .at(0, hud::kProgressBarY + 26);
    for (const int32_t branch : {hud::kBranchTogetherHome, hud::kBranchTogetherExport}) {
        fx::Layer words = together.branch(branch);
        words.order(8);
        words
            .text(branch == hud::kBranchTogetherHome ? "KEEP GOING, THE TWO OF YOU!"
                                                     : "PLAY ON TOGETHER!",
                  {.font = fx::Font::Large44, .color = kLemon})
            .at(0, -200)
            .popIn();
    }

    fx::Layer bar = file.screen(uint32_t(hud::kProgressBar));
    bar.order(8);
    bar.rectangle({960, 18}, kLime).at(480, 0);

    for (int32_t side = 0; side < 2; ++side) {
        const float x = kOutward[side] * 340;
        fx::Layer notice = file.screen(uint32_t(hud::kContinueNotice[side]));
        notice.order(7);
        notice
            .panel({560, 170},
                   {.top = kNavy, .bottom = kInk, .rim = kPlayerColor[side], .rimWidth = 4})
            .at(x, 0)
            .fade({{0, 0.85f}});
        notice
            .text(side == 0 ? "1P CONTINUE?" : "2P CONTINUE?",
                  {.font = fx::Font::Large44, .color = kPlayerColor[side]})
            .at(x, 45);
        countdown(notice, {x - 150, -30}, fx::Font::Large44);
        notice.text("INSERT COIN", {.font = fx::Font::Text28, .color = kSnow})
            .at(x + 50, -30)
            .blink(40);

        fx::Layer inScene = file.screen(uint32_t(hud::kContinueNoticeInScene[side]));
        inScene.order(7);
        inScene
            .text(side == 0 ? "1P CONTINUE?" : "2P CONTINUE?",
                  {.font = fx::Font::Text28, .color = kPlayerColor[side]})
            .at(x, -300);
        countdown(inScene, {x + 170, -300}, fx::Font::Text28);
    }
}

} // namespace

HVZ_SYSTEM_DISPLAYS(continueOffer) {
    offer(file);
}

namespace {

/// Advice for the stage where the player fell, by stage, and for anywhere. Each stretch of a stage
/// shows two of its stage's own, in turn from the stage's first stretch, and one of the others.
constexpr const char* kForest[] = {
    "Hold the trigger: the gun fires by itself.", "Shoot what comes nearest first.",
    "Bugs that glow are about to strike.",        "Keep the sight moving with the swarm.",
    "Boxes and jars by the road hide coins.",
};
constexpr const char* kRiver[] = {
    "On still water, hit each spider before it sinks.",
    "Frogs leap when they puff up.",
    "Shoot the frog's gas can back at it!",
    "Fish jump when the water ripples.",
    "Leeches let go when they are hit.",
};
constexpr const char* kCave[] = {
    "Watch the roof of the cave: stalactites fall.",
    "Roll-bugs can be shot as they uncurl.",
    "Aim the slingshot a little high.",
    "The dragonflies dive in pairs.",
};
constexpr const char* kPark[] = {
    "The elephant tramples what you cannot shoot.",
    "Shoot the seeds before they open.",
    "The plant's arms grab one of you: free your partner!",
    "Flowers bloom before they fire.",
    "Keep shooting the vines.",
    "Hit the glowing marks.",
};
constexpr const char* kOcean[] = {
    "From the helicopter, lead your shots.",
    "The dragonflies dive in pairs.",
    "The last shot needs perfect timing.",
};
constexpr const char* kAnywhere[] = {
    "Chain your hits for a combo bonus.",
    "Answer the prompts: press start in time!",
    "Help your partner: shots on one target add up.",
    "Stay together: the compatibility rating counts.",
    "One more try, and this stage is yours.",
    "Every continue costs a little of each kill.",
};
constexpr int kStretches = int(std::size(hud::kAdviceStretches)) + 1;

std::span<const char* const> adviceOf(int32_t stage) {
    switch (stage) {
    case 1:
        return kForest;
    case 2:
        return kRiver;
    case 3:
        return kCave;
    case 5:
        return kPark;
    case 6:
        return kOcean;
    default:
        return kAnywhere;
    }
}

/// The stage in which a stretch lies, from the place where it begins.
int32_t stageOf(int stretch) {
    return stretch == 0 ? 1 : hud::kAdviceStretches[stretch - 1] / 100;
}

const char* adviceFor(int stretch, int pick) {
    int first = stretch;
    while (first > 0 && stageOf(first - 1) == stageOf(stretch)) {
        --first;
    }
    const std::span<const char* const> own = adviceOf(stageOf(stretch));
    const int turn = stretch - first;
    if (pick == hud::kAdvicePerStretch - 1) {
        return kAnywhere[size_t(stretch) % std::size(kAnywhere)];
    }
    return own[size_t(2 * turn + pick) % own.size()];
}

void adviceFile(content::Output& out) {
    fx::EffectFile file("hud/continue");
    for (const int32_t first : {hud::kAdviceHome, hud::kAdviceExport}) {
        for (int stretch = 0; stretch < kStretches; ++stretch) {
            for (int pick = 0; pick < hud::kAdvicePerStretch; ++pick) {
                fx::Layer advice =
                    file.screen(uint32_t(first + stretch * hud::kAdvicePerStretch + pick));
                advice.order(8);
                advice
                    .panel({900, 70}, {.top = kTeal, .bottom = kNavy, .rim = kLemon, .rimWidth = 3})
                    .at(0, -230);
                advice
                    .text(std::string("HINT: ") + adviceFor(stretch, pick),
                          {.font = fx::Font::Text28, .color = kSnow, .fit = true})
                    .at(0, -230);
            }
        }
    }
    file.addTo(out, Bank::Common);
}

void stagePictures(content::Output& out) {
    constexpr struct {
        int number;
        Color sky;
        Color land;
    } kStages[] = {{1, kSky, kForestGreen},
                   {2, kTeal, kWater},
                   {3, kStone, kMoss},
                   {5, kOrange, kGrass},
                   {6, kNavy, kLeaf}};
    for (const auto& stage : kStages) {
        const std::string number = std::to_string(stage.number);
        fx::EffectFile file("hud/ok_coin_conti_count_stage" + number);
        fx::Layer picture = file.screen(0);
        picture.order(8);
        picture
            .panel({300, 180},
                   {.top = stage.sky, .bottom = stage.land, .rim = kSnow, .rimWidth = 4})
            .at(-480, 200);
        picture.text("STAGE " + number, {.font = fx::Font::Large44, .color = kSnow}).at(-480, 200);
        file.addTo(out, Bank::Common);
    }
}

/// The instructions that go with a boss's grab: to the one who is held, and to the partner.
void kidnapInstructions(content::Output& out) {
    for (const bool isHome : {true, false}) {
        fx::EffectFile file(isHome ? "hud/ok_action_inst_Boss2p"
                                   : "hud/ok_ENGLISH_action_inst_Boss2p");
        for (int32_t side = 0; side < 2; ++side) {
            const float x = kOutward[side] * 340;
            fx::Layer held = file.screen(uint32_t(hud::kKidnapped[side]), 180);
            held.order(7);
            // Narrowed to its player's half of the screen, inside the edge.
            held.text(isHome ? "HELP! SHOOT IT OFF ME!" : "YOU ARE CAUGHT! HANG ON!",
                      {.font = fx::Font::Large44,
                       .color = kPlayerColor[side],
                       .box = {kHalfWidth, 80},
                       .fit = true})
                .at(x, -160)
                .blink(30);
            fx::Layer freed = file.screen(uint32_t(hud::kReleased[side]), 90);
            freed.order(7);
            freed.text("FREE AGAIN!", {.font = fx::Font::Large44, .color = kLemon})
                .at(x, -160)
                .popIn()
                .fadeInOut(90);
        }
        file.addTo(out, Bank::Common);
    }
}

} // namespace

HVZ_RECIPE(continueAndInstructions) {
    adviceFile(out);
    stagePictures(out);
    kidnapInstructions(out);
}
