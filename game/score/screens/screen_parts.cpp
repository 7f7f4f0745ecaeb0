/*
 * Gives the score screens their held sounds, fonts and board effects. A `ScreenSound` holds at
 * most one handle and asks for its cue with `force`, while a `ScreenFont` lends its own database
 * to a font manager's slot and takes it back on destruction. Board effects are started exempt from
 * the game's pause and are later replayed by `reveal` or stepped to a level by `setGauge`.
 */
#include "game/score/screens/screen_parts.h"

#include "engine/math/angle.h"
#include "engine/runtime/interface_jvs.h"
#include "foundation/file/file.h"
#include "game/core/console.h"
#include "game/core/side.h"
#include "game/core/views.h"
#include "game/stage/bank_manager.h"

namespace {

constexpr uint32_t kBoardFontSlot = 6;
constexpr char kBoardFont[] = "system:system/other/font/hvzFont_0004.dfo";
constexpr char kRankingFont[] = "system:system/other/font/hvzFont_0005.dfo";
constexpr char kVerdictFont[] = "system:system/other/font/hvzFont_FinalAisho.dfo";

} // namespace

void ScreenSound::start(CueId cue) {
    // A refused request leaves no handle, so calling this every frame tries again. Once a handle
    // is held, even a cue that has ended is not restarted until `stop`.
    if (handle_ <= kNoSound) {
        handle_ = hvzAudio_request_keep_add_base(cue, 0, false, true);
    }
}

ScreenFont::ScreenFont()
    : ScreenFont(kBoardFont, g_pBankManager ? &g_pBankManager->fontManager : nullptr,
                 kBoardFontSlot) {}

ScreenFont::ScreenFont(hvzFont::FontSlot slot)
    : ScreenFont(slot == hvzFont::kRankingFont ? kRankingFont : kVerdictFont,
                 g_pHVZFont ? &g_pHVZFont->fontManager : nullptr, slot) {}

ScreenFont::ScreenFont(const char* file, _sFontManager* manager, uint32_t slot)
    : manager_(manager), slot_(slot) {
    if (manager == nullptr) {
        return;
    }
    brevo::File reader;
    if (!reader.loadAuto(file)) {
        g_dbgConsole.reportMissingFile(file);
    } else if (fontDatabase.createFromMemory(reader.getData(),
                                             static_cast<uint32_t>(reader.getSize()))) {
        fontDatabase.setLinearFilters();
        // The manager gets a pointer to this object's own member, so the destructor has to take it
        // out again.
        manager->setDatabase(slot, &fontDatabase, viewOfSlot(kView2D));
    } else {
        g_dbgConsole.errPrintf("the font %s is broken", file);
    }
}

ScreenFont::~ScreenFont() {
    // Another font may have taken the slot in the meantime, and that one must stay.
    if (manager_ && manager_->getDatabase(slot_) == &fontDatabase) {
        manager_->unsetDatabase(slot_);
    }
}

OwnedEffect startBoardEffect(int32_t dataNo, int32_t trunkNo, bool visible,
                             hvzFandrell::MOVE_TYPE move) {
    OwnedEffect effect(dataNo, trunkNo, move);
    effect.setPauseWithGame(false);
    effect.setVisible(visible);
    return effect;
}

void reveal(const OwnedEffect& effect) {
    effect.restart();
    effect.setVisible(true);
}

void setGauge(const OwnedEffect& gauge, int32_t level) {
    constexpr float kFirstStep = 0.01f; // Evaluates it even at level 0.
    // Starting over on each call lets the level fall as well as rise.
    gauge.restart();
    gauge.advance(1, kFirstStep);
    gauge.advance(level);
}

bool isStartPressed() {
    const auto isPressed = [](Side side) {
        return _sInterfaceJvs::checkTrgOn(_sInterfaceJvs::portOfSide(side),
                                          _sInterfaceJvs::kSwitchStart);
    };
    return isPressed(kSide1P) || isPressed(kSide2P);
}

float sinDegrees(float degrees) {
    return std::sin(_sMath::degreesToRadians(degrees));
}
