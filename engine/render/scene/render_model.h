#pragma once

#include "engine/math/matrix.h"
#include "engine/math/vector.h"

#include <cstdint>

namespace _sSerial {
class _sDisplayList;
class _sState;
} // namespace _sSerial

class _sModel;
class _sVertexBlendModel;

/// Turns a model and one of its shapes into shader constants and a draw. Every operation writes
/// the shader manager's one constant record. `shapeIndex` is the shape's position in its header,
/// or -1 to leave out the model's per-shape overrides.
class _sRenderModel {
public:
    using State = _sSerial::_sState;

    _sRenderModel() = delete;

    static void setMatrix(const _sSerial::_sMatrix34& world, const _sSerial::_sMatrix34& view,
                          const _sSerial::_sMatrix44& projection);
    // Lighting is done in model space, so these two come after `setMatrix`.
    static void setCamera(const _sSerial::_sVector3d& position,
                          const _sSerial::_sVector3d& direction);
    static void setLight(const _sModel* model);

    /// All five of the following.
    static void setMaterial(const State* state, const _sModel* model, int32_t shapeIndex);
    static void setMaterialConstant(const State* state, const _sModel* model, int32_t shapeIndex);
    static void setMaterialAmbient(const State* state, const _sModel* model, int32_t shapeIndex);
    static void setMaterialDiffuse(const State* state, const _sModel* model, int32_t shapeIndex);
    static void setMaterialSpecular(const State* state, const _sModel* model, int32_t shapeIndex);
    static void setOpacity(const State* state, const _sModel* model, int32_t shapeIndex);

    static void setUVAnim(const _sSerial::_sVector2d& scale, const _sSerial::_sVector2d& offset,
                          uint32_t set);
    static void setUVAnim(const State* state, const _sModel* model, int32_t shapeIndex);
    static void setVertexBlend(const _sVertexBlendModel* model);
    /// The share of a colour that is left at distance z is `offset` + `scale` * z.
    static void setFog(const _sModel* model, float offset, float scale);

    /// Binds the state's shader, or the plainest one when it has none, and sends the constants.
    static void execShader(const State* state);
    /// Draws one shape between the model's and the state's callbacks. With user draw on in either,
    /// only the callbacks run.
    static void drawShapeOnes(const _sModel* model, const State* state,
                              const _sSerial::_sDisplayList* displayList, int32_t shapeIndex);
};
