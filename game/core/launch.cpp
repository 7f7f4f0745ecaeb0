#include "game/core/launch.h"

#include "engine/render/scene/scene.h"
#include "game/core/application.h"

namespace {

constexpr char kSystemArchive[] = "./data/bank_system.xaf";

GameLaunch nextLaunch;
std::unique_ptr<acpMain> application;

bool userInitialize() {
    _sScene::setIsUseFBO(true);
    if (!_sSystem::requireData(kSystemArchive) || !_sSystem::initialize()) {
        return false;
    }
    // The banks load many files that use the same images, and some files more than once.
    _sSystem::setFlag(_sSystem::kFlagShareTextures | _sSystem::kFlagReuseDatabases, true);
    application = std::make_unique<acpMain>();
    application->initialize(nextLaunch);
    return true;
}

} // namespace

GameHooks gameHooks(const GameLaunch& launch) {
    nextLaunch = launch;
    return {.userInitialize = userInitialize,
            .userExecute = [] { application->execute(); },
            .userTerminate = [] { application.reset(); }};
}
