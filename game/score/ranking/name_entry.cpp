/*
 * Lets the players write their names by shooting keys, and replaces names that must not be stored.
 * `name_entry_loop` runs once a frame: `step` drives the states from Opening to Over, then the
 * names and the grid are drawn. In Writing, `aim` turns each side's sight and shots into changes
 * of its `Writer`, and `testForEnd` closes the entry when the players are done or the time is up.
 * The states share `entryFrames`, which serves in turn as the clock, the next cell to burst and
 * the length of the final pause.
 */
#include "game/score/ranking/name_entry.h"

#include "game/core/arcade_system.h"
#include "game/core/backup_records.h"
#include "game/core/game_state.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/player.h"
#include "game/render/light_params.h"
#include "game/render/post_effects.h"
#include "game/score/game_effect_trunks.h"
#include "game/score/ranking/disabled_words.h"
#include "game/score/ranking/ranking_text.h"

using namespace entry_board;

namespace {

constexpr CueId kCueKeyTouched = 0x00031000;
constexpr CueId kCueEntryEnd = 0x0951170A;

constexpr int32_t kFramesPerSecond = 60;
constexpr int32_t kEntryFrames = 30 * kFramesPerSecond;
constexpr int32_t kWarningFrames = 6 * kFramesPerSecond;
constexpr int32_t kPauseFrames = 60;
constexpr size_t kNameLength = RankEntry::kNameLength;
constexpr const char* kDefaultNames[kSideCount] = {"DUN", "VLA"};

constexpr int32_t kCursorBranch = 0;
constexpr int32_t kCursorIdleBranch = 1;
constexpr int32_t kHighlightBranch = 1;

OwnedEffect follow(const _sVector3d& position, int32_t trunk) {
    if (g_pFandrell == nullptr) {
        return {};
    }
    // Passes the address of the position: `aim` later just writes `cursorPos` and `highlightPos`
    // and makes no further call to move the effects. The vectors must therefore stay where they
    // are while the effect runs.
    return OwnedEffect(g_pFandrell->set(hvzFandrell::getDataNo(kGameEffectFile), &position,
                                        &_sVector3d::zero, hvzFandrell::MOVE_PPOS_PDIR, trunk));
}

void putCharacter(Side side, char character, size_t place, uint8_t opacity) {
    const char text[] = {'$', 'c', side == kSide1P ? '1' : '2', character, '\0'};
    if (hvzFont::Entry* entry = queueRankingText(text, opacity)) {
        entry->posX = kNameX[side] + kCharSpacing * static_cast<int32_t>(place);
        entry->posY = kNameY;
    }
}

} // namespace

NameEntry::NameEntry(bool twoPlayerGame) : twoPlayer(twoPlayerGame) {
    for (const Side side : kSides) {
        writers_[side].tookPart = WasPlayerInGame(side);
    }
    name_entry_init();
}

void NameEntry::name_entry_init() {
    boardSlot.showBranch(kSolo, !twoPlayer);
    boardSlot.showBranch(kPair, twoPlayer);
    if (!twoPlayer) {
        boardSlot.sleepBranch(writers_[kSide1P].tookPart ? kRightName : kLeftName);
    }
    for (const int32_t branch : kSpareBranches) {
        boardSlot.sleepBranch(branch);
    }
    boardSlot.showBranch(kHomeHint, acpSystem::isHomeRegion());
    boardSlot.showBranch(kExportHint, !acpSystem::isHomeRegion());
    timerSlot.bindText(findTextTable(timerFiles_.dataNo(), kTimerTable), timerText.variants);

    setLightParams(gNameEnteyLightParamID, true);
    if (acpCameraManager* cameras = cameraManager()) {
        cameras->init();
        cameras->change(kCameraScene);
        // The entry opens in the frame in which the last board goes.
        cameras->showFromThisFrame();
    }
    if (g_pShader) {
        g_pShader->setFrameClear(true);
    }
}

bool NameEntry::name_entry_loop() {
    ++entryFrames;
    // `entryFrames` restarts when the entry closes, but `timerFrames` does not, so the clock stays
    // at the second in which the writing ended. The division rounds down: 90 frames left show as
    // 1.
    timerText.set(0, (kEntryFrames - timerFrames) / kFramesPerSecond);
    step();
    if (entryState != State::Over) {
        putName(kSide1P);
        putName(kSide2P);
    }
    grid_.draw();
    return entryState == State::Over;
}

void NameEntry::step() {
    switch (entryState) {
    case State::Opening:
        entryFrames = 0;
        startCursors();
        entryState = State::Waiting;
        break;
    case State::Waiting:
        entryState = State::Writing;
        break; // The camera has now run once.
    case State::Writing:
        // 1P goes first: if both shoot one key in the same frame, 1P takes it and 2P finds it no
        // longer ready.
        aim(kSide1P);
        aim(kSide2P);
        putPreview(kSide1P);
        putPreview(kSide2P);
        grid_.animateKeys();
        testForEnd();
        break;
    case State::Closing:
        for (Writer& writer : writers_) {
            writer.cursor.reset();
            writer.highlight.reset();
        }
        // From here the frame count is also the cell given to `burstFrom`; falling through breaks
        // cell 0 in this same frame.
        entryFrames = 0;
        entryState = State::Bursting;
        [[fallthrough]];
    case State::Bursting:
        if (!grid_.burstFrom(entryFrames)) {
            entryFrames = 0;
            entryState = State::Pausing;
        }
        break;
    case State::Pausing:
        if (entryFrames >= kPauseFrames) {
            entryState = State::Over;
        }
        break;
    case State::Over:
        break;
    }
}

void NameEntry::startCursors() {
    for (const Side side : kSides) {
        Writer& writer = writers_[side];
        if (!writer.tookPart || playerOf(side) == nullptr) {
            continue;
        }
        const _sVector2d& sight = playerOf(side)->getSightPos();
        writer.cursorPos = writer.highlightPos = screenToEffect(sight.x, sight.y);
        writer.cursor = follow(writer.cursorPos, game_trunk::kCursor[side]);
        writer.cursor.startBranch(kCursorBranch);
        writer.cursor.sleepBranch(kCursorIdleBranch);
        writer.highlight = follow(writer.highlightPos, game_trunk::kSightRing);
        writer.highlight.sleepBranches(1, game_trunk::kSightRingSteps);
    }
}

void NameEntry::aim(Side side) {
    Writer& writer = writers_[side];
    const acpPlayer* player = playerOf(side);
    if (!writer.tookPart || writer.done || player == nullptr) {
        return;
    }
    const _sVector2d& sight = player->getSightPos();
    writer.cursorPos = screenToEffect(sight.x, sight.y);
    // `hoverCell` also changes over a key that is still flying, so the nudge and the touch sound
    // come only when the sight enters a ready key from another cell. A key that flies back under a
    // resting sight is highlighted without them.
    const int32_t previousCell = std::exchange(writer.hoverCell, LetterGrid::cellAt(sight));
    const bool wasHovering = std::exchange(writer.hovering, grid_.isReady(writer.hoverCell));
    if (writer.hovering != wasHovering) {
        writer.highlight.showBranch(kHighlightBranch, writer.hovering);
    }
    if (!writer.hovering) {
        return;
    }
    const _sVector3d key = LetterGrid::project(grid_.positionOf(writer.hoverCell));
    writer.highlightPos = screenToEffect(key.x, key.y);
    if (writer.hoverCell != previousCell) {
        grid_.nudge(writer.hoverCell, side == kSide1P ? 1 : -1);
        playOnScreen(kCueKeyTouched);
    }
    if (player->plcheckStsOnShotB(true)) {
        takeKey(side);
    }
}

void NameEntry::takeKey(Side side) {
    Writer& writer = writers_[side];
    const int32_t code = keyCodeOf(writer.hoverCell);
    if (code == kEndKey) {
        // `aim` does nothing more for a side that is done, so its effects have to be put to sleep
        // here.
        writer.highlight.sleepBranch(kHighlightBranch);
        writer.cursor.sleepBranch(kCursorBranch);
        writer.done = true;
        checkName(side); // When both are done, the end of the entry checks them as a pair.
    } else if (code != kBackKey) {
        // A full name loses its first character to make room: were the length 3, "ABC" and a D
        // would give "BCD".
        writer.name.erase(0, writer.name.size() == kNameLength ? 1 : 0);
        writer.name += entry_char_ascii[code];
    } else if (!writer.name.empty()) {
        writer.name.pop_back();
    }
    playOnScreen(code == kEndKey ? kCueEntryEnd : kCueKeyBreaks);
    // This happens even for the back key on an empty name, which changes nothing else. The key
    // cannot be hit again until it has flown in.
    grid_.take(writer.hoverCell);
}

void NameEntry::checkName(Side side) {
    std::string& name = writers_[side].name;
    if (name.empty() || check_disable_word(name.c_str())) {
        name = kDefaultNames[side];
    }
}

void NameEntry::checkPair() {
    // The names are joined as `checkName` left them, with defaults already filled in. The word may
    // lie across both, so both are replaced; "DUNVLA" itself holds no listed word.
    if (check_disable_word((name(kSide1P) + name(kSide2P)).c_str())) {
        for (const Side side : kSides) {
            writers_[side].name = kDefaultNames[side];
        }
    }
}

/// A pair must both have finished. Alone, whoever played may finish; one who stood aside never
/// ends the entry for the one who played.
bool NameEntry::allDone() const {
    const auto finished = [this](Side side) {
        return writers_[side].done && (twoPlayer || writers_[side].tookPart);
    };
    return twoPlayer ? finished(kSide1P) && finished(kSide2P)
                     : finished(kSide1P) || finished(kSide2P);
}

void NameEntry::testForEnd() {
    timerFrames = entryFrames;
    const int32_t framesLeft = kEntryFrames - entryFrames;
    if (framesLeft <= 0) {
        playOnScreen(kCueEntryEnd);
    } else if (framesLeft <= kWarningFrames && framesLeft % kFramesPerSecond == 0) {
        // Sounds six times, at 360, 300, 240, 180, 120 and 60 frames left; at 0 the end cue takes
        // its place.
        playOnScreen(kCueTick);
    }
    if (framesLeft > 0 && !allDone()) {
        return;
    }
    for (const Side side : kSides) {
        if (writers_[side].tookPart) {
            // Covers a player who ran out of time as well. One who took no part keeps an empty
            // name, for which `putName` draws nothing.
            checkName(side);
        }
    }
    if (twoPlayer) {
        checkPair();
    }
    entryState = State::Closing;
}

void NameEntry::putPreview(Side side) const {
    constexpr int32_t kBlinkPeriod = 40;
    constexpr int32_t kBlinkOnFrames = 30;
    constexpr uint8_t kFaint = 0x33;
    const Writer& writer = writers_[side];
    // `hovering` has to be tested before the key code: without it the cell may have no key, and
    // `kNoKey`, being -1, would pass the last test and index before the table. A full name has no
    // free place to preview. The letter shows for 30 of every 40 frames.
    if (writer.hovering && writer.name.size() < kNameLength &&
        entryFrames % kBlinkPeriod < kBlinkOnFrames && keyCodeOf(writer.hoverCell) < kBackKey) {
        putCharacter(side, entry_char_ascii[keyCodeOf(writer.hoverCell)], writer.name.size(),
                     kFaint);
    }
}

void NameEntry::putName(Side side) const {
    for (size_t place = 0; place < name(side).size(); ++place) {
        putCharacter(side, name(side)[place], place, 0xFF);
    }
}
