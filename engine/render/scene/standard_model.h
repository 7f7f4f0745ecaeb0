#pragma once

#include "engine/render/scene/model.h"

/// A model that stands alone: it brings its own world matrix.
class _sStandardModel : public _sModel {
public:
    _sStandardModel() { entryWorldMatrix(&mtxWorld); }

    Matrix mtxWorld = Matrix::unit;
};
