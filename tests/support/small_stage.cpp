/*
 * Runs a stage built by the test inside the real game. The test adds areas, then `start` packs
 * their files into an archive, mounts it, installs the stage's definition and switches the game to
 * a loop of its own. That loop sets up the stage, the ride, the enemies and the players directly,
 * without the menus and scenes that lead to a stage. `stop` ends the loop, and the destructor
 * calls it before the definition is withdrawn.
 */
#include "tests/support/small_stage.h"

#include "content/kit/game_shaders.h"
#include "content/kit/modelling.h"
#include "game/collision/bullet_mark.h"
#include "game/core/coin.h"
#include "game/core/console.h"
#include "game/core/loop_manager.h"
#include "game/core/players.h"
#include "game/core/top_loop.h"
#include "game/enemy/enemy_lifecycle.h"
#include "game/player/camera/auto_camera.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/vehicle.h"
#include "game/render/backdrop.h"
#include "game/render/light_manager.h"
#include "game/score/cut_scene_player.h"
#include "game/score/score_manager.h"
#include "game/stage/bank_manager.h"
#include "game/stage/load_request.h"
#include "game/stage/placed_objects.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stage_ratio.h"
#include "tests/support/archive.h"

#include <gtest/gtest.h>

namespace test {

/// The game camera starts out looking back, which a real stage hides behind its opening scene.
constexpr int32_t kHalfTurn = 0x8000;

// Stands in for the game's own loop. It keeps a reference to the `SmallStage`, which must
// therefore outlive it.
class SmallStage::Loop : public TopLoop {
public:
    Loop(mtrLoopManager& loops, SmallStage& owner, int32_t startArea)
        : TopLoop(loops), owner_(owner), startArea_(startArea) {}

    void init() override {
        open();
        g_Progress.stage = owner_.stage_;
        g_Progress.startArea = startArea_;
        // Set by hand, so `runUntil(GamePhase::Stage)` holds as soon as this has run.
        g_Progress.phase = GamePhase::Stage;
        g_Progress.gameLoop = g_Progress.mainGame = true;
        g_pScoreManager->setPlayStage(currentStage());
        lightManager()->setStageDefault(currentStage(), startArea_);
        // Creates the objects that `exec` uses without checking for null, so it has to run before
        // the first frame.
        createStage();
        cameraManager()->change(kCameraGame);
        gameCamera()->setAng({0, kHalfTurn, 0}, true);
        forBothPlayers(&acpPlayer::init);
        forBothPlayers(&acpPlayer::initStage);
        forBothPlayers(&acpPlayer::initScore);
        g_pCoin->beginGame();
    }

    void exec() override {
        // A pause on the continue screen stops only the ride's and the manager's progress. Both
        // are still put each frame, and the backdrop, the coins, the players and the tasks go on,
        // so that a coin or a start button can end the pause.
        if (!g_bContinuePause) {
            ride_->exec();
            manager_->exec();
        }
        ride_->put();
        manager_->put();
        backdrop_->exec();
        // Optional, and called during a pause too. It comes after the stage has moved and before
        // the players and tasks run.
        if (owner_.everyFrame) {
            owner_.everyFrame();
        }
        g_pCoin->check();
        runPlayersAndTasks();
    }

    // Undoes `init`: the managers are deleted in the reverse of the order in which `createStage`
    // made them, and the three owned objects likewise.
    void finish() override {
        g_pFDScene->game_off();
        g_pLoadRequest->game_off();
        delete_HVZArrangeObjectManagerOrtha();
        delete_HVZEnemySetup();
        delete_EnemyManager();
        delete_BulletMarkManager();
        forBothPlayers(&acpPlayer::toOver);
        // Tasks are ended while the ride, the backdrop and the stage manager still exist.
        _acpTaskManager::current()->terminateAll();
        // This global is a bare pointer to what `backdrop_` owns, so it is cleared before the
        // object goes.
        g_pStage = nullptr;
        backdrop_.reset();
        ride_.reset();
        manager_.reset();
        close();
        g_pCoin->endGame();
    }

private:
    void createStage() {
        manager_ = std::make_unique<HVZStageManager>();
        ride_ = std::make_unique<acpVehicle>();
        manager_->init(currentStage(), startArea_);
        ride_->init();
        backdrop_ = std::make_unique<acpStage>();
        // Published before `init`, so the global is already valid while the backdrop initialises
        // itself.
        g_pStage = backdrop_.get();
        backdrop_->init(currentStage());

        HVZEnemyInit();
        new_BulletMarkManager();
        new_EnemyManager();
        new_HVZEnemySetup();
        new_HVZArrangeObjectManagerOrtha();
        g_pFDScene->game_on();
        g_pLoadRequest->game_on();
        // No pointer to these two is kept here, so `finish` has none to delete.
        new HVZAutoCamera;
        new HVZStageRatio;
    }

    SmallStage& owner_;
    int32_t startArea_;
    std::unique_ptr<HVZStageManager> manager_;
    std::unique_ptr<acpVehicle> ride_;
    std::unique_ptr<acpStage> backdrop_;
};

namespace {

GameOptions withoutAttract(GameOptions options) {
    // Overrides whatever the caller asked for.
    options.launch.attract = false;
    return options;
}

/// It reaches well beyond both ends of the course.
kit::Mesh groundAlong(const kit::Path& course) {
    constexpr float kMargin = 200;
    const auto point = [&](float u, float v) {
        // Stretches v from 0..1 over the course and a margin at each end: for a course of 100, v =
        // 0 gives -200, 0.5 gives 50 and 1 gives 300. In the next line u runs from half the
        // ground's width on one side to half on the other.
        const float distance = v * (course.length() + 2 * kMargin) - kMargin;
        const kit::Vec3 beside = course.beside(distance, (0.5f - u) * SmallStage::kGroundWidth);
        // The height is dropped, so the ground stays flat at 0 even under a course that climbs.
        return kit::Vec3(beside.x, 0, beside.z);
    };
    return kit::surface(8, 12, point, kit::kGrass).mottled();
}

} // namespace

SmallStage::SmallStage(int32_t stage, GameOptions options)
    : RunningGame(withoutAttract(std::move(options))), stage_(stage) {
    set_.arrangedAs(stage);
}

SmallStage::~SmallStage() {
    // The loop refers to this object, so it has to end here, before the members are destroyed and
    // the base class shuts the game down.
    stop();
    replaceStageDefinition(stage_, nullptr);
}

SmallStage::Area SmallStage::addArea(const std::string& part) {
    // A straight course from the origin towards negative z.
    return addArea(part, kit::Path({{0, 0, 0}, {0, 0, -kAreaLength}}));
}

SmallStage::Area SmallStage::addArea(const std::string& part, const kit::Path& course) {
    const kit::Mesh ground = groundAlong(course);
    // One mesh serves both as the picture and as the land to collide with, so the two cannot drift
    // apart.
    kit::AreaSet& set = set_.area(part, course)
                            .model(ground, {.shader = kit::shader::kGround})
                            .land(ground, colli::kLand | colli::kSoil);
    return {set, plan_.area(part)};
}

void SmallStage::mountFiles() {
    set_.addTo(files, content::Bank::None);
    const std::string archive = directory_ / "stage.xaf";
    // A failed ASSERT_TRUE returns from the function it stands in, which must therefore return
    // void.
    ASSERT_TRUE(writeArchive(archive, "small", files));
    g_pBankManager->closeFileXaf(kBankArrange);
    ASSERT_TRUE(g_pBankManager->openFileXaf(kBankTest, archive.c_str()));
    g_pBankManager->load(StageBuilder::arrangementFile(stage_).c_str());
}

void SmallStage::install() {
    // A test that added no area still gets a plain one to stand on.
    if (definition_.areas.empty()) {
        addArea("field");
    }
    g_dbgConsole.clear();
    mountFiles();
    replaceStageDefinition(stage_, &definition_);
    // The new object is made and put in the global first, and only then is the old one deleted, so
    // the global never points to a deleted object.
    delete std::exchange(g_pLoadRequest, new hvzLoadRequest);
}

void SmallStage::start(int players, int32_t startArea) {
    install();
    mtrLoopManager& loops = g_pAcpMain->getLoopManager();
    loops.add("small", std::make_unique<Loop>(loops, *this, startArea));
    loops.setMode("small");
    // Lets the new loop run before any coin goes in.
    runFrames(2);
    // `pressStart` runs frames itself, two for each player. All the players are paid for and
    // started before the first wait, and 0 players leaves the stage running with nobody in play.
    for (int side = 0; side < players; ++side) {
        cabinet.insertCoin();
        pressStart(side);
    }
    for (int side = 0; side < players; ++side) {
        // EXPECT rather than ASSERT: when one side never gets into play, the other is still waited
        // for.
        EXPECT_TRUE(runUntil([side] { return isPlayerInPlay(side); }));
    }
}

void SmallStage::stop() {
    // Without the game's main object there is no loop to finish.
    if (g_pAcpMain) {
        g_pAcpMain->getLoopManager().finish();
    }
}

} // namespace test
