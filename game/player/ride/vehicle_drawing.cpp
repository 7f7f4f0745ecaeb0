#include "anim/scene_object.h"
#include "engine/render/scene/scene_node.h"
#include "engine/render/scene/tree.h"
#include "game/player/ride/elephant.h"
#include "game/player/vehicle.h"
#include "game/score/cut_scene_player.h"

namespace {

constexpr float kEngineTilt = 0.34906584f;

void turnNode(_sTree& tree, const char* name, const _sMatrix34& rotation) {
    if (_sSceneNode* node = tree.getNodeByName(name)) {
        const _sMatrix34 local = rotation.withTranslation(node->mtxL.translation());
        node->setLocalMatrix(&local);
    }
}

void drawAt(_sTree& tree, const _sMatrix34& world) {
    tree.mtxRoot = world;
    tree.update();
    tree.addScene();
}

} // namespace

void acpVehicle::put() {
    if (isCutScenePlaying()) {
        return;
    }
    if (kind_ == kRideElephant && elephant_) {
        put_elephant();
    } else if (kind_ == kRideJeep && tree_) {
        put_jeep();
    } else if (kind_ == kRideBoat && tree_ && !isNewKind_) {
        // As the players step aboard, the view still looks from where they stood, inside the
        // hull: the boat shows from the next frame, when the view looks from their seats.
        put_boat();
    } else if (kind_ == kRideHelicopter && tree_) {
        put_heli();
    }
}

void acpVehicle::put_jeep() {
    drawAt(*tree_, world_);
}

void acpVehicle::put_boat() {
    turnNode(*tree_, "Engine2", _sMatrix34::rotationY(boatSteer_));
    turnNode(*tree_, "Engine1",
             _sMatrix34::rotationX(-_sMath::angleToRadians(angles_.x) - kEngineTilt));
    drawAt(*tree_, world_);
}

// A frame behind, as the camera is: the cabin stands still around the players.
void acpVehicle::put_heli() {
    if (_sSceneNode* rotor = tree_->getNodeByName("propeller_main_ctrl")) {
        const _sMatrix34 spin = _sMatrix34::rotationY(_sMath::PI2 * phase_);
        rotor->setLocalMatrix(&spin);
    }
    drawAt(*tree_, previousWorld_);
}

void acpVehicle::put_elephant() {
    elephant_->setWorldMatrix(world_);
    elephant_->model().addScene();
}

// `put` has given the scene this frame's model already, placed in the world as it was.
void acpVehicle::carryModel(const _sMatrix34& move, const _sMatrix34& drawnBehind) {
    if (elephant_) {
        // Its pose of this frame stays, a frame behind as ever, and its next step starts from
        // where the ride now stands.
        elephant_->setWorldMatrix(drawnBehind);
        elephant_->model().toWorldMatrix();
        elephant_->setWorldMatrix(world_);
    } else if (tree_) {
        tree_->mtxRoot = move * tree_->mtxRoot;
        tree_->update();
    }
}
