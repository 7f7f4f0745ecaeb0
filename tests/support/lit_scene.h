#pragma once

#include "engine/render/scene/scene_manager.h"
#include "engine/render/scene/standard_model.h"
#include "engine/render/scene/tree.h"
#include "game/core/debug_context.h"
#include "game/core/game_state.h"
#include "game/player/camera/camera_manager.h"
#include "game/render/light_manager.h"
#include "game/render/post_effects.h"
#include "game/render/scene_views.h"

#include <list>
#include <optional>

namespace test {

/// The game's cameras, lights and views, and nothing else of it. Needs no OpenGL.
class LitViews {
public:
    LitViews() {
        application_.pCameraManager = &cameras;
        cameras.init();
        cameras.change(kCameraScene);
        look({0, 0, 10}, {});
        application_.pLightManager = &lights;
        lights.init();
        g_pSceneManager = &views.emplace();
    }

    ~LitViews() {
        g_pSceneManager = nullptr;
        _sScene::initializePacket();
        g_ctxDebug.init();
        resetGameState();
    }

    void look(const _sVector3d& eye, const _sVector3d& target) {
        acpCamera& camera = cameras.current();
        camera.vEye = eye;
        camera.vTarget = target;
        camera.vDirection = (target - eye).normalized();
        camera.setLookAt();
    }

    /// What the game does at the start of a frame.
    void begin() {
        cameras.attach();
        cameras.exec();
        lights.exec();
        views->begin();
    }

private:
    acpMain application_;

public:
    acpCameraManager cameras;
    acpLightManager lights;
    std::optional<HVZSceneManager> views;
};

/// The same with the post effects, and some models to draw. Needs a running engine.
class LitScene : public LitViews {
public:
    LitScene() {
        g_pShader = &shader;
        shader.initialize();
    }
    ~LitScene() { g_pShader = nullptr; }

    /// An instance of one of the database's models, which every frame shows.
    _sStandardModel& add(_sSerial::_sSceneDatabase* database, int32_t index) {
        models.emplace_back().initialize(database, index);
        return models.back();
    }

    void queueFrame() {
        begin();
        shader.execute();
        for (_sModel& model : models) {
            mainView()->addModel(&model);
        }
        for (const _sTree* tree : trees) {
            tree->addScene();
        }
        views->end();
    }

    void drawFrames(int count = 1) {
        for (int frame = 0; frame < count; ++frame) {
            queueFrame();
            _sScene::execute();
            _sScene::executeEnd();
        }
    }

    acpShader shader;
    std::list<_sStandardModel> models;
    std::vector<const _sTree*> trees; ///< Also shown.
};

} // namespace test
