#include "tools/playtest/bot.h"

#include "game/core/game_state.h"
#include "game/core/stage_select.h"
#include "game/direction/action_sequence.h"
#include "game/direction/prompt/prompt_types.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_view.h"
#include "game/player/player.h"
#include "game/score/ranking/letter_grid.h"
#include "platform/cabinet/scripted_cabinet.h"
#include "tools/playtest/targets.h"

#include <cmath>

namespace playtest {
namespace {

constexpr _sVector2d kScreenCentre{680, 384};

/// Where a credit costs more than one coin.
constexpr int kMostCoinsToEnter = 4;

/// The keys that each side shoots at the name entry, in turn: a name, then the end key.
/// The two names share no key, as a key that one side takes is gone for a while: "AIM" and "DOG".
constexpr int32_t kNameKeys[kSideCount][4] = {{0, 8, 12, kEndCell}, {3, 14, 6, kEndCell}};
/// Frames on each key: the sight moves there, rests, and fires once.
constexpr int64_t kFramesPerKey = 24;
constexpr int64_t kShotFrame = 16;
/// The keys fly in before they can be taken.
constexpr int64_t kKeysArriveFrames = 90;

/// How far the sight moves in a frame, in pixels: a light gun is pointed, not steered, and a good
/// player's hand crosses the screen in about a third of a second.
constexpr float kFlick = 64;
/// The sight shakes by so many pixels either way.
constexpr float kTremor = 5;
/// Closer than this to its target, the sight fires.
constexpr float kOnTarget = 40;
/// Frames on a marker that leave its life as it was, before the sight tries another part
/// of it: the part of it where the body that bears it is in front takes no damage.
constexpr int32_t kFramesWithoutEffect = 15;
/// The parts of a marker that the sight tries in turn, as fractions of its reach from its centre.
constexpr _sVector2d kMarkerSpots[] = {{0, 0},           {0.6f, 0},      {-0.6f, 0},
                                       {0, -0.6f},       {0, 0.6f},      {0.45f, -0.45f},
                                       {-0.45f, -0.45f}, {0.45f, 0.45f}, {-0.45f, 0.45f}};

/// The careless player's gun is down for the last `kCarelessLapse` frames of every
/// `kCarelessCycle`.
constexpr int64_t kCarelessCycle = 1200;
constexpr int64_t kCarelessLapse = 480;

/// The prompt that waits for an answer now, if any.
std::optional<CheckKind> promptToAnswer() {
    if (!g_pActionSequence || g_pActionSequence->ready ||
        g_pActionSequence->checkState != kPhaseAnswer) {
        return std::nullopt;
    }
    return g_pActionSequence->checkKind;
}

/// Degrees from the mark at which a timed press counts as on it.
constexpr float kOnTheMark = 10;
/// Where the sight points to answer an arrow: at the edge of the screen that it shows.
constexpr _sVector2d kEdgeOf[] = {{680, 0}, {1360, 384}, {680, 768}, {0, 384}};

bool isAttract() {
    const GamePhase phase = g_Progress.phase;
    return !g_Progress.gameLoop &&
           (phase == GamePhase::Title || phase == GamePhase::HowTo ||
            phase == GamePhase::Demonstration || phase == GamePhase::Ranking);
}

} // namespace

Bot::Bot(const Options& options) : options_(options), random_(options.seed) {}

void Bot::act(platform::ScriptedCabinet& cabinet) {
    ++frame_;
    const bool isNameEntry = g_Progress.phase == GamePhase::NameEntry;
    nameEntryStart_ = isNameEntry ? (nameEntryStart_ < 0 ? frame_ : nameEntryStart_) : -1;
    if (options_.players == 0) {
        return;
    }
    if (isResting_) {
        for (int32_t side = 0; side < options_.players; ++side) {
            cabinet.setStart(side, false);
            cabinet.setTrigger(side, false);
        }
        return;
    }
    if (!hasEntered_) {
        enter(cabinet);
        return;
    }
    for (int32_t side = 0; side < options_.players; ++side) {
        Hand& hand = hands_[side];
        // A start button that was held is let go of for a frame, so that the next press counts.
        const bool wasStartHeld = hand.startHeld;
        hand.startHeld = false;
        if (options_.bot == BotKind::Random) {
            mash(cabinet, side, hand);
        } else if (g_Progress.phase == GamePhase::StageSelect) {
            chooseStage(cabinet, side, hand);
        } else if (isNameEntry) {
            enterName(side, hand);
        } else {
            play(cabinet, side, hand);
        }
        hand.startHeld = hand.startHeld && !wasStartHeld;
        cabinet.aim(side, hand.sight.x, hand.sight.y);
        cabinet.setStart(side, hand.startHeld);
        cabinet.setTrigger(side, hand.triggerHeld);
    }
}

void Bot::startOver() {
    for (Hand& hand : hands_) {
        hand = Hand{};
    }
    hasEntered_ = false;
    isResting_ = false;
}

// Pays for the players and starts them, a coin at a time, until each is in the game.
void Bot::enter(platform::ScriptedCabinet& cabinet) {
    bool isEveryoneIn = true;
    for (int32_t side = 0; side < options_.players; ++side) {
        const acpPlayer* player = playerOf(side);
        const bool isIn = g_Progress.gameLoop && player != nullptr && player->isInGame();
        isEveryoneIn = isEveryoneIn && isIn;
        Hand& hand = hands_[side];
        const bool press = !isIn && !hand.startHeld && (isAttract() || g_Progress.gameLoop);
        if (press && hand.coinsPaid < kMostCoinsToEnter) {
            cabinet.insertCoin();
            ++hand.coinsPaid;
        }
        hand.startHeld = press;
        cabinet.setStart(side, press);
    }
    hasEntered_ = isEveryoneIn;
}

void Bot::play(platform::ScriptedCabinet& cabinet, int32_t side, Hand& hand) {
    acpPlayer* player = playerOf(side);
    hand.triggerHeld = false;
    if (player == nullptr) {
        return;
    }
    if (player->getStatus() == kPlayerContinue) {
        if (aims() && !hand.hasPaidContinue) {
            cabinet.insertCoin();
            hand.startHeld = true;
            hand.hasPaidContinue = true;
            ++continues_;
        }
        return;
    }
    hand.hasPaidContinue = false;
    if (!player->isInPlay() || options_.bot == BotKind::Idle) {
        return;
    }
    // The demonstration's player roams between fights; the aim bot answers the prompts and shoots
    // for itself.
    _sVector2d demoSight = hand.sight;
    const AutoPlayer::Controls controls = hand.autoPlayer.run(side, player->canShoot(), demoSight);
    if (missesThisPrompt()) {
        hand.sight = kScreenCentre;
        return;
    }
    hand.startHeld = controls.start;
    if (aims() && answerPrompt(side, hand)) {
        return;
    }
    if (isLookingAway()) {
        hand.target = nullptr;
        return;
    }
    const bool isAiming = aims() && player->canShoot() && takeAim(side, hand);
    if (!isAiming) {
        hand.target = nullptr;
        hand.sight = demoSight;
        hand.triggerHeld = controls.trigger;
    }
}

// Points where an arrow shows, or presses the button that it asks for; presses as fast as it may
// when presses are counted, and when the marker is judged on the mark for a timed press.
bool Bot::answerPrompt(int32_t side, Hand& hand) const {
    const std::optional<CheckKind> prompt = promptToAnswer();
    if (prompt == kCheckRapid) {
        hand.startHeld = true;
        return true;
    }
    if (prompt == kCheckTiming) {
        hand.startHeld = std::fabs(g_pActionSequence->checkMarker[size_t(side)]) < kOnTheMark;
        return true;
    }
    if (prompt != kCheckDirection) {
        return false;
    }
    const PromptDirection arrow = g_pActionSequence->checkDirection[size_t(side)];
    if (arrow == kPromptButton) {
        hand.startHeld = true;
    } else {
        hand.sight = kEdgeOf[arrow];
    }
    return true;
}

// Keeps to its target while it is in view and nothing presses harder; in pairs, each side takes a
// target of its own where there is more than one.
bool Bot::takeAim(int32_t side, Hand& hand) {
    // The oar reaches only what comes close; it is swung at that alone.
    const bool withOar = playerOf(side)->getGunMode() == kGunModeOar;
    std::vector<Target> targets = targetsInView(withOar);
    if (withOar) {
        std::erase_if(targets, [](const Target& target) { return target.depth > 2 * kOarReach; });
    }
    const void* partners = options_.players > 1 ? hands_[1 - side].target : nullptr;
    const Target* best = nullptr;
    const Target* current = nullptr;
    for (const Target& target : targets) {
        current = target.what == hand.target ? &target : current;
        const bool isPartners = target.what == partners && targets.size() > 1;
        if (!isPartners && (!best || comesBefore(target, *best, side, options_.players))) {
            best = &target;
        }
    }
    const bool isOvertaken = current && best && best->isPressing && !current->isPressing;
    const Target* chosen = current && !isOvertaken ? current : best;
    if (!chosen) {
        return false;
    }
    const _sVector2d spot = spotOn(*chosen, hand);
    hand.target = chosen->what;
    std::uniform_real_distribution<float> shake(-kTremor, kTremor);
    const _sVector2d goal{spot.x + shake(random_), spot.y + shake(random_)};
    hand.sight = {_sMath::approach(hand.sight.x, goal.x, kFlick),
                  _sMath::approach(hand.sight.y, goal.y, kFlick)};
    const float off = std::hypot(hand.sight.x - spot.x, hand.sight.y - spot.y);
    hand.triggerHeld = off < kOnTarget && (!withOar || chosen->depth < kOarReach);
    return true;
}

// A player who sees a marker keep its life under fire shoots at another part of it.
_sVector2d Bot::spotOn(const Target& target, Hand& hand) {
    if (target.what != hand.target || target.life < 0) {
        hand.targetLife = target.life;
        hand.framesWithoutEffect = 0;
        hand.markerSpot = 0;
    } else if (target.life < hand.targetLife) {
        hand.targetLife = target.life;
        hand.framesWithoutEffect = 0;
    } else if (++hand.framesWithoutEffect > kFramesWithoutEffect) {
        hand.framesWithoutEffect = 0;
        hand.markerSpot = (hand.markerSpot + 1) % int32_t(std::size(kMarkerSpots));
    }
    const _sVector2d part = kMarkerSpots[size_t(hand.markerSpot)];
    return {target.onScreen.x + part.x * target.reach, target.onScreen.y + part.y * target.reach};
}

void Bot::chooseStage(platform::ScriptedCabinet&, int32_t, Hand& hand) {
    if (!aims()) {
        return;
    }
    hand.sight = StageSelect::cardCentre(options_.firstStage);
    hand.triggerHeld = frame_ % 8 == 0;
}

// Once the keys have flown in, shoots those of a short name and then the end key, and goes round
// again should the entry still be open.
void Bot::enterName(int32_t side, Hand& hand) {
    hand.triggerHeld = false;
    const int64_t frames = frame_ - nameEntryStart_ - kKeysArriveFrames;
    if (!aims() || frames < 0) {
        return;
    }
    const int64_t step = frames / kFramesPerKey;
    const int32_t cell = kNameKeys[side][step % std::size(kNameKeys[side])];
    const _sVector3d onScreen = LetterGrid::project(gridPosOf(cell));
    hand.sight = {onScreen.x, onScreen.y};
    hand.triggerHeld = frames % kFramesPerKey == kShotFrame;
}

// Anywhere on the screen, and every control now and then, a coin too.
void Bot::mash(platform::ScriptedCabinet& cabinet, int32_t side, Hand& hand) {
    std::uniform_real_distribution<float> across(0, 1360);
    std::uniform_real_distribution<float> down(0, 768);
    std::uniform_int_distribution<int> die(0, 999);
    hand.sight = {across(random_), down(random_)};
    hand.triggerHeld = die(random_) < 400;
    hand.startHeld = die(random_) < 100;
    if (die(random_) < 2) {
        cabinet.insertCoin();
        acpPlayer* player = playerOf(side);
        continues_ += player != nullptr && player->getStatus() == kPlayerContinue ? 1 : 0;
    }
}

bool Bot::aims() const {
    return options_.bot == BotKind::Aim || options_.bot == BotKind::Careless;
}

// Prompts are still answered: only the gun drops.
bool Bot::isLookingAway() const {
    return options_.bot == BotKind::Careless &&
           frame_ % kCarelessCycle >= kCarelessCycle - kCarelessLapse;
}

// The prompt that decides the ending is the last shot of the last stage; the others are played.
bool Bot::missesThisPrompt() const {
    return options_.missLastPrompt && g_Progress.stage == kLastStage && g_pActionSequence &&
           !g_pActionSequence->ready && g_pActionSequence->sequenceNo == kSequence6_1;
}

} // namespace playtest
