/*
 * Wraps one optional MotionPlayer and passes calls on to it while it exists, so callers need not
 * check for a model first. After init, exec runs the motion player and addmodel updates and draws
 * the model. A requested finish takes effect in exec, and until then the model is no longer drawn.
 */
#include "game/player/arms/arm_module.h"

#include "anim/scene_object.h"
#include "engine/database/shape_header.h"
#include "engine/records/shape.h"
#include "engine/records/state.h"
#include "engine/render/scene/model.h"
#include "engine/render/scene/tree.h"
#include "game/player/pause.h"
#include "game/score/cut_scene_player.h"

namespace {

constexpr int8_t kDepthBias = 127;

const char* itemFile(GunMode item) {
    switch (item) {
    case kGunModeGun:
        return "ny_fal_game.zfo";
    case kGunModeOar:
        return "ny_oar.zfo";
    case kGunModeSlingshot:
        return "ny_slingshot.zfo";
    case kGunModeGuideMap:
        return "tt_guide_map_opened.zfo";
    default:
        return nullptr;
    }
}

// The part also indexes kArms, so the left arm must be 0 and the right arm 1.
const char* modelFile(int32_t side, ArmPart part, GunMode item) {
    constexpr const char* kArms[kSideCount][2] = {{"si_arm_b_l.zfo", "si_arm_b_r.zfo"},
                                                  {"si_arm_n_l.zfo", "si_arm_n_r.zfo"}};
    return part == kHeldItem ? itemFile(item) : kArms[side][part];
}

// The rate is read when the bias is switched on, so a later change of g_fUdeBias shows only after
// the next call.
void setDepthBias(const _sModel& model, bool on) {
    if (!model.getShapeHeader()) {
        return;
    }
    for (const auto& shape : model.getShapeHeader()->shape) {
        if (shape && shape->state) {
            shape->state->depthBias = on ? kDepthBias : int8_t(0);
            shape->state->depthBiasRate = on ? g_fUdeBias : 0;
        }
    }
}

} // namespace

// Finishing first allows init on a module that is already active, as when the item changes.
void acpUdeAnimMod::init(int32_t side, ArmPart part, GunMode item) {
    finish();
    player_.emplace(modelFile(side, part, item));
    if (!isCutScenePlaying()) {
        setModelDepthBias(true);
    }
    // The order matters: common motions come first, so a stage's own motions are counted after
    // them.
    for (MotionTable table :
         {commonArmMotions(part, side), stageArmMotions(part, side, currentStage())}) {
        for (const MotionFile& file : table) {
            player_->addMotion(file);
        }
    }
    initDecoration(side, part, item);
}

// Decorations go first because they point into the model that reset destroys. The bias is also
// taken off while the trees can still be reached.
void acpUdeAnimMod::finish() {
    finishDecoration();
    setModelDepthBias(false);
    player_.reset();
    isFinishRequested_ = false;
}

void acpUdeAnimMod::finish_req() {
    stopMotion();
    // Without a model no request is left behind.
    isFinishRequested_ = isActive();
}

void acpUdeAnimMod::setMotion(int32_t motion, bool force) {
    if (player_) {
        player_->setMotion(motion, force);
    }
}

void acpUdeAnimMod::setMotionSpeed(float speed) {
    if (player_) {
        player_->setMotionSpeed(speed);
    }
}

void acpUdeAnimMod::stopMotion() {
    if (player_) {
        player_->stopMotion();
    }
}

void acpUdeAnimMod::exec() {
    if (isFinishRequested_) {
        finish();
    } else if (player_) {
        player_->exec();
    }
}

void acpUdeAnimMod::setWorldMatrix(const _sMatrix34* matrix) {
    if (player_) {
        player_->setWorldMatrix(*matrix);
    }
}

const _sMatrix34* acpUdeAnimMod::getWorldMatrix() const {
    return player_ && player_->tree() ? &player_->tree()->mtxRoot : nullptr;
}

// The update does not depend on shown, so a hidden model's motion goes on.
void acpUdeAnimMod::addmodel(bool shown) {
    if (!player_ || isFinishRequested_) {
        return;
    }
    if (!isPlayFrozen()) {
        player_->model().update();
    }
    if (shown) {
        player_->model().addScene();
    }
}

void acpUdeAnimMod::setModelDepthBias(int32_t on) {
    // The test of player_ in the loop condition makes this do nothing without a model.
    for (uint32_t i = 0; player_ && i < player_->model().getTreeCount(); ++i) {
        player_->model().getTree(i)->forEachModel(
            [on](const _sModel& model) { setDepthBias(model, on != 0); });
    }
}
