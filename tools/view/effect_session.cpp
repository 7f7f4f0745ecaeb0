#include "effect/kernel/fdk_data_inst.h"
#include "effect/kernel/fdk_trunk.h"
#include "effect/kernel/kiv_fandrell_system.h"
#include "game/stage/bank_manager.h"
#include "tools/view/sessions.h"
#include "tools/view/studio.h"

#include <algorithm>

namespace view {
namespace {

/// For a trunk without an end.
constexpr float kUsualFrames = 60;
/// Low enough not to cut through a burst.
constexpr float kGround = -20;

/// Sees about 60 units from top to bottom, round a point a little above the effect's origin.
kit::Shot shotOf(const Options& options) {
    if (options.eye) {
        return {*options.eye, options.target};
    }
    const kit::Vec3 target(0, 5 / options.zoom, 0);
    const kit::Vec3 back = kit::rotation({-options.pitch, options.yaw, 0}).axisZ();
    return {target + back * (70 / options.zoom), target};
}

void queue(FdkTrunk& trunk) {
    KivFandrellSystem& system = *KivFandrellSystem::_pInstance;
    system.preTrunkDraw();
    trunk.ServerDraw();
    system.postTrunkDraw();
    trunk.ServerPostExec();
}

/// Particles move as they are queued, so that is done for the frames between the cells too.
void passUnseen(FdkTrunk& trunk) {
    trunk.ServerExec(1);
    queue(trunk);
    _sScene::setDrawEnabled(false);
    _sScene::execute();
    _sScene::setDrawEnabled(true);
}

/// Spreads the cells over the trunk's life, leaving out its very start and end, where little shows.
void photographTrunk(FdkTrunk& trunk, const std::string& name, const Options& options,
                     Studio& studio, std::vector<kit::Image>& cells) {
    const float life = trunk.endTime() > 0 ? trunk.endTime() : kUsualFrames;
    int frame = 0;
    for (int cell = 1; cell <= options.frames; ++cell) {
        const float due = options.time > 0 ? options.time * kit::share(cell, options.frames)
                                           : life * kit::share(2 * cell - 1, 2 * options.frames);
        for (; frame < _sMath::toInt(due); ++frame) {
            passUnseen(trunk);
        }
        cells.push_back(studio.photograph([&] { queue(trunk); }, shotOf(options), kGround,
                                          name + " @" + std::to_string(frame++),
                                          [&] { trunk.ServerExec(1); }));
    }
}

} // namespace

std::vector<kit::Image> photographEffects(const Options& options, const Catalogue& catalogue) {
    Studio studio(Studio::Mood::Dim);
    hvzBankManager banks;
    for (size_t slot = 0; slot < catalogue.archives().size(); ++slot) {
        banks.openFileXaf(int32_t(slot), catalogue.archives()[slot].c_str());
    }
    banks.initFandrellSystem();

    std::vector<kit::Image> cells;
    for (const Catalogue::Entry& file : catalogue.find(options.patterns, ".fdr")) {
        FdkDataInst* data = banks.fdDataInst(banks.getFDDataNo(file.path.c_str()));
        for (int number = 0; data && number < int(data->GetTrunkDataNum()); ++number) {
            const bool wanted =
                options.trunks.empty() || std::ranges::count(options.trunks, number) > 0;
            FdkTrunk trunk(1);
            if (wanted && trunk.Start(data, uint32_t(number))) {
                for (const int branch : options.branches) {
                    trunk.StartBranch(branch, 0);
                }
                photographTrunk(trunk, file.stem() + " " + std::to_string(number), options, studio,
                                cells);
            }
        }
    }
    return cells;
}

} // namespace view
