// The game's fonts and the start of the effect system, which both need the system archive.

#include "effect/kernel/kiv_fandrell_system.h"
#include "engine/font/font_database.h"
#include "foundation/file/file.h"
#include "game/core/console.h"
#include "game/core/views.h"
#include "game/stage/bank_manager.h"

namespace {

constexpr uint32_t kFontSlotCount = 32;
constexpr uint32_t kGlyphsPerFrame = 2048;
constexpr uint32_t kEffectHeap = 1;
constexpr uint32_t kEffectListSize = 2048;

struct FontFile {
    const char* name;
    // The range includes both ends, so 0 to 1 puts one font into two slots.
    uint32_t firstSlot;
    uint32_t lastSlot;
    const char* failure;
};

// Slots 6 to 9 get no font from this table. The highest slot, 10, stays below kFontSlotCount, the
// number the manager is started with.
constexpr FontFile kFonts[] = {
    {"system:system/other/font/hvzFont_0000.dfo", 0, 1, "Font Create Failed 1."},
    {"system:system/other/font/hvzFont_0001.dfo", 2, 2, "Font Create Failed 2."},
    {"system:system/other/font/hvzFont_0002.dfo", 3, 3, "Font Create Failed 3."},
    {"system:system/other/font/hvzFont_0003.dfo", 4, 4, "Font Create Failed 4."},
    {"system:system/other/font/hvzFont_video.dfo", 5, 5, "Font Create Failed 5."},
    {"system:system/other/font/hvzFont_ThaiHVZ.dfo", 10, 10, "Font Create Failed 10."},
};

// A missing or refused file is reported and its slots stay unset; the other fonts still load.
void loadFont(const FontFile& font, brevo::File& file, _sFontDatabase& database,
              _sFontManager& manager) {
    if (!file.loadAuto(font.name)) {
        g_dbgConsole.reportMissingFile(font.name);
        return;
    }
    if (database.createFromMemory(file.getData(), static_cast<uint32_t>(file.getSize()))) {
        database.setLinearFilters();
        for (uint32_t slot = font.firstSlot; slot <= font.lastSlot; ++slot) {
            // The manager is given the database's address, so the database must stay where it is
            // until the manager is terminated.
            manager.setDatabase(slot, &database, viewOfSlot(kView2D));
        }
    } else {
        g_dbgConsole.errPrintf("%s", font.failure);
    }
    file.freeAutoBuffer();
}

} // namespace

// The system archive must be open first, because the font paths name its volume, "system:".
void hvzBankManager::initFandrellSystem() {
    fontManager.initialize(kFontSlotCount, kGlyphsPerFrame);
    fontManager.screen2D = 0;
    // One array of fixed size, so the addresses given to the manager do not move. unloadFonts also
    // takes it as the sign that there is something to undo.
    fontDatabase = std::make_unique<_sFontDatabase[]>(std::size(kFonts));
    for (size_t i = 0; i < std::size(kFonts); ++i) {
        loadFont(kFonts[i], *bankFile, fontDatabase[i], fontManager);
    }
    KivFandrellSystem::initialize(kEffectHeap, mainView(), nullptr, kEffectListSize)
        ->addSceneManager(viewOfSlot(kView2D), &fontManager, false, 0);
}

void hvzBankManager::unloadFonts() {
    // Nothing was set up, or it has been undone already.
    if (!fontDatabase) {
        return;
    }
    // The effect system points at the font manager, and had to outlive the effect data.
    delete KivFandrellSystem::_pInstance;
    // Ended before the databases are freed, since its slots point at them.
    fontManager.terminate();
    fontDatabase.reset();
}
