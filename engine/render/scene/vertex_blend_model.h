#pragma once

#include "engine/render/scene/model.h"

/// A skinned model: its vertices are blended from a palette of model-space matrices.
class _sVertexBlendModel : public _sModel {
public:
    _sVertexBlendModel() { setFlag(kFLAG_VERTEX_BLEND, true); }

    /// `model` when it is skinned; null when it is not, or is null.
    static _sVertexBlendModel* from(_sModel* model) {
        return model && model->isVertexBlendModel() ? static_cast<_sVertexBlendModel*>(model)
                                                    : nullptr;
    }

    /// The palette stays the caller's. Only its first 96 matrices reach the vertex programs.
    void setVertexBlendMtx(Matrix* list, uint32_t count) {
        palette_ = list;
        paletteSize_ = list ? count : 0;
    }
    uint32_t getVertexBlendMtxNumber() const { return paletteSize_; }
    Matrix* getVertexBlendMtxList() { return palette_; }
    const Matrix* getVertexBlendMtxList() const { return palette_; }

private:
    Matrix* palette_ = nullptr;
    uint32_t paletteSize_ = 0;
};
