// hvzview: contact sheets of the models, clips and effects in the archives, through the game's own
// loaders.

#include "anim/anim_database.h"
#include "engine/runtime/program.h"
#include "engine/runtime/system.h"
#include "platform/cabinet/scripted_cabinet.h"
#include "tools/view/sessions.h"
#include "tools/view/sheet.h"

#include <algorithm>
#include <cstdio>

namespace view {
namespace {

// In pixels, shared out among the columns unless the options give a cell's size.
constexpr int kSheetWidth = 1500;

/// How the cells are arranged, which must be known before the window opens.
struct Layout {
    int columns;
    int width;
    int height;
};

// A count from the options wins. Otherwise clips and effects of several frames get a column per
// frame, so that each row is one sequence, and still models get a roughly square sheet.
int columnsFor(const Options& options, int files, bool effects) {
    if (options.columns > 0) {
        return options.columns;
    }
    if (!options.course.empty() || (effects && options.frames == 1)) {
        return 3;
    }
    if (effects || !options.clips.empty()) {
        return options.frames;
    }
    const int cells = (options.together ? 1 : files) * options.views;
    const int fewest = options.together && cells == 1 ? 1 : 3;
    // 16 cells give 4 * 1.3 = 5.2, so 5 columns; 100 would give 13 and are held to 6.
    return std::clamp(_sMath::toInt(std::sqrt(float(cells)) * 1.3f), fewest, 6);
}

Layout layoutFor(const Options& options, int files, bool effects) {
    const int columns = columnsFor(options, files, effects);
    const int width = options.size > 0 ? options.size : kSheetWidth / columns;
    const bool likeTheGame = effects || options.together;
    // Three columns make cells 500 wide, and 282 high in the game's proportions or 375 otherwise.
    // Multiplying before dividing keeps the integer division from losing the ratio.
    return {columns, width, likeTheGame ? width * 768 / 1360 : width * 3 / 4};
}

/// Opens a window of twice a cell's size, which smooths the cells' edges.
bool bootEngine(const Layout& layout) {
    static Layout cell; // hooks are plain functions
    cell = layout;
    return _sSystem::boot({.userInitialize = [] {
        _sSystem::ulWindowSizeX = 2 * uint32_t(cell.width);
        _sSystem::ulWindowSizeY = 2 * uint32_t(cell.height);
        return _sSystem::initialize();
    }});
}

bool run(const Options& options) {
    enterProgramDirectory();
    const Catalogue catalogue("data");
    const int scenes = catalogue.count(options.patterns, ".zfo");
    // Models take precedence: effects are shown when the patterns match no model file at all.
    const bool effects = scenes == 0 && catalogue.count(options.patterns, ".fdr") > 0;
    const Layout layout = layoutFor(options, scenes, effects);

    platform::ScriptedCabinet cabinet;
    const platform::ScopedCabinet inPlace(cabinet);
    std::vector<kit::Image> cells;
    if (bootEngine(layout)) {
        cells = (effects ? photographEffects : photographModels)(options, catalogue);
    }
    // Reached even when the boot failed. The session and its exhibits are gone by now, and the
    // finished images outlast the engine, so the sheet can be written after the shutdown.
    oxa::AnimDatabase::terminate();
    _sSystem::shutDown();
    return !cells.empty() && writeSheet(options.output, cells, layout.columns);
}

} // namespace
} // namespace view

int main(int argc, char** argv) {
    const std::optional<view::Options> options = view::Options::parse(argc, argv);
    if (!options) {
        std::fputs(view::kUsage, stderr);
        // Bad arguments exit with 2, a run that wrote no sheet with 1.
        return 2;
    }
    if (!view::run(*options)) {
        std::fputs("hvzview: no sheet was written\n", stderr);
        return 1;
    }
    return 0;
}
