#pragma once

class ConstantGroup;

// For draw callbacks: each sends values of the current model, the current view and `g_pShader` to
// the bound shader, whose group is given. docs/shaders.md tells how they are packed.

/// For a full or a shadow group.
void setShadowMatrixConstant(const ConstantGroup& group);

// For a full group.
void setWorldMatrixConstant(const ConstantGroup& group);
void setLSPixelConstant(const ConstantGroup& group);
void setWaterWaveConstant(const ConstantGroup& group);
void setSpotParamConstant(const ConstantGroup& group);
void setWaterLevelConstant(const ConstantGroup& group);

/// For a spot group.
void setSpotParamConstant2(const ConstantGroup& group);
