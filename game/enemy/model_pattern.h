#pragma once

#include "engine/render/scene/model.h"

#include <vector>

/// A flip book: a row of a scene's models, of which one at a time is drawn at one matrix.
/// Without the scene it draws nothing.
class HVZModelPtnChg {
public:
    enum PLAY_MODE : int32_t { PLAY_CLAMP = 0, PLAY_LOOP = 1, PLAY_REVERSE = 2 };

    /// Starts at a random pattern.
    HVZModelPtnChg(_sSerial::_sSceneDatabase* database, uint32_t first, uint32_t count,
                   const _sMatrix34& placement, PLAY_MODE mode);
    HVZModelPtnChg(const HVZModelPtnChg&) = delete;
    HVZModelPtnChg& operator=(const HVZModelPtnChg&) = delete;

    void update();
    void draw();

    _sMatrix34 matrix;
    int32_t pattern = 0;

private:
    std::vector<_sModel> models_;
    int32_t step_ = 1;
    PLAY_MODE mode_;
};

/// Many copies of a row of models, each model queued once for all of its copies.
class HVZModelPtnInst {
public:
    /// Each model takes one copy fewer than `capacity`.
    void init(_sSerial::_sSceneDatabase* database, uint32_t first, uint32_t count,
              uint32_t capacity);
    void addModel(int32_t pattern, const _sMatrix34* matrix);
    /// Once the copies have been drawn, which is at the start of the next frame.
    void clearInstance();
    void draw();

private:
    std::vector<_sModel> models_;
    _sMatrix34 origin_;
};
