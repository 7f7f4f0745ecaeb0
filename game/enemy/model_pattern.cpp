/*
 * Draws rows of numbered models in two ways: one class steps through them and queues the current
 * one, the other collects many matrices per model and queues the models that hold some. For the
 * second, init() comes first, addModel() fills the lists, draw() queues them, and clearInstance()
 * empties them for the next round.
 */
#include "game/enemy/model_pattern.h"

#include "engine/math/random.h"
#include "game/core/console.h"
#include "game/enemy/enemy_view.h"

#include <algorithm>

HVZModelPtnChg::HVZModelPtnChg(_sSerial::_sSceneDatabase* database, uint32_t first, uint32_t count,
                               const _sMatrix34& placement, PLAY_MODE mode)
    : matrix(placement), pattern(_sRandom::index(int32_t(count))), models_(count), mode_(mode) {
    for (uint32_t i = 0; i < count; ++i) {
        models_[i].initialize(database, int32_t(first + i));
        models_[i].entryWorldMatrix(&matrix);
    }
}

void HVZModelPtnChg::update() {
    const int32_t last = int32_t(models_.size()) - 1;
    // One model has nothing to flip to, and with none the modulo below would divide by zero.
    if (last <= 0)
        return;
    // The direction turns before the step, so an end is shown once: three models give 0, 1, 2, 1,
    // 0, 1.
    if (mode_ == PLAY_REVERSE && (pattern + step_ < 0 || pattern + step_ > last))
        step_ = -step_;
    pattern += step_;
    pattern = mode_ == PLAY_LOOP ? pattern % (last + 1) : std::clamp(pattern, 0, last);
}

void HVZModelPtnChg::draw() {
    if (uint32_t(pattern) < models_.size())
        EnemyView::addModel(&models_[pattern]);
}

void HVZModelPtnInst::init(_sSerial::_sSceneDatabase* database, uint32_t first, uint32_t count,
                           uint32_t capacity) {
    models_ = std::vector<_sModel>(count);
    for (uint32_t i = 0; i < count; ++i) {
        models_[i].initialize(database, int32_t(first + i));
        models_[i].entryWorldMatrix(&origin_);
        models_[i].setInstanceMaxNumber(capacity);
    }
}

void HVZModelPtnInst::addModel(int32_t pattern, const _sMatrix34* matrix) {
    // The cast turns a negative index into a huge one, so one test covers both ends.
    if (uint32_t(pattern) >= models_.size()) {
        g_dbgConsole.errPrintf("illegal index %d\n", pattern);
        return;
    }
    _sModel& model = models_[pattern];
    const uint32_t held = model.getInstanceNumber();
    if (held + 1 >= model.getInstanceMaxNumber()) {
        g_dbgConsole.errPrintf("ModelPtnInst:over max %d\n", int32_t(model.getInstanceMaxNumber()));
        return;
    }
    model.getInstanceWorldMatrixList()[held] = *matrix;
    model.setInstanceNumber(held + 1);
}

void HVZModelPtnInst::clearInstance() {
    for (_sModel& model : models_)
        model.setInstanceNumber(0);
}

void HVZModelPtnInst::draw() {
    for (_sModel& model : models_) {
        if (model.getInstanceNumber() > 0)
            EnemyView::addModel(&model);
    }
}
