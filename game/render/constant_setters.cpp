/*
 * Packs the matrices, light, water and spot values of the current draw into vectors and writes
 * them to the bound shader. Each setter takes the group found for that shader and writes by fixed
 * position, so the group must be of the kind the setter expects. Values are read afresh from the
 * current model, view and `g_pShader`, which must all exist when a setter runs.
 */
#include "game/render/constant_setters.h"

#include "engine/render/gl/render.h"
#include "engine/render/scene/model.h"
#include "engine/render/scene/scene_manager.h"
#include "game/player/camera/camera_manager.h"
#include "game/render/post_effects.h"

namespace {

const _sMatrix34& world() {
    return *_sRender::getCurrentModel()->getWorldMatrix();
}

const _sMatrix34& view() {
    return _sSceneManager::getCurrent()->getViewMatrix();
}

std::array<_sVector4d, 4> rowsOf(const _sMatrix44& m) {
    return {m.row(0), m.row(1), m.row(2), m.row(3)};
}

// The world matrix is applied before the view. Transposing first makes the rows taken here the
// columns of the product.
std::array<_sVector4d, 4> worldViewColumns() {
    return rowsOf(_sMatrix44(view() * world()).transposed());
}

/// One vector for each position from `first` on.
void setEach(const ConstantGroup& group, size_t first, std::initializer_list<_sVector4d> vectors) {
    // Each vector goes to a constant of its own, unlike a matrix, which is written as an array to
    // one constant. Vectors past the end of the group are dropped.
    for (const _sVector4d& vector : vectors) {
        group.set(first++, vector);
    }
}

void setSpot(const ConstantGroup& group, size_t first) {
    const acpShader& s = *g_pShader;
    const _sCamera* const camera = currentCamera();
    const _sVector3d forward =
        camera ? view().transformDirection(camera->vDirection) : _sVector3d::unitNZ;
    // The 1 takes part in the normalising, and the light sets' cones are tuned to that.
    const _sVector4d direction(forward, 1);
    // Takes three positions, from 20 in a full group and from 0 in a spot group. A forward vector
    // of length 1 makes the whole length the square root of 2, so a forward part of -1 is sent as
    // about -0.707 beside a fourth part of 0.707.
    setEach(group, first,
            {{s.spotAngleAdd, s.spotAngleMul, s.spotAngleMax, s.spotAnglePow},
             {s.spotLenSub, s.spotLenMul, 0, s.spotLenPow},
             direction / direction.length()});
}

} // namespace

void setShadowMatrixConstant(const ConstantGroup& group) {
    const auto rows = rowsOf(g_pShader->shadowTexMatrix * world());
    group.set(acpShader::kShadowMatrixVertex, rows);
    group.set(acpShader::kShadowMatrixFragment, rows);
}

void setWorldMatrixConstant(const ConstantGroup& group) {
    const _sMatrix34& w = world();
    // Three vectors suffice here: the fourth column of the matrix travels in their last
    // components. The world-view matrix below goes as four.
    const _sVector4d axes[] = {{w.axisX(), w(0, 3)}, {w.axisY(), w(1, 3)}, {w.axisZ(), w(2, 3)}};
    group.set(acpShader::kWorldVertex, axes);
    group.set(acpShader::kWorldFragment, axes);
    const auto columns = worldViewColumns();
    group.set(acpShader::kWorldViewVertex, columns);
    group.set(acpShader::kWorldViewFragment, columns);
}

void setLSPixelConstant(const ConstantGroup& group) {
    const hvzLightScattering& air = *g_pShader->lightScattering;
    // Both programs get the same five vectors, at positions 6 to 10 and 11 to 15.
    for (const size_t first : {acpShader::kScatteringVertex, acpShader::kScatteringFragment}) {
        setEach(group, first,
                {{air.rayleighCoef, air.phaseA},
                 {air.mieCoef, air.phaseB},
                 {air.extinctionInv, air.outScatter},
                 {air.sunColor, air.inScatter},
                 {air.sunDir, air.phaseC}});
    }
}

void setWaterWaveConstant(const ConstantGroup& group) {
    const auto& w = g_pShader->waterWave;
    // The ten wave values are split between the programs: 4 and 9 go to the vertex program, the
    // other eight to the fragment program.
    setEach(group, acpShader::kWaveVertex, {g_pShader->wavePhase, {w[9], 1, 1, w[4]}});
    setEach(group, acpShader::kWaveFragment, {{w[5], w[6], w[7], w[8]}, {w[0], w[1], w[2], w[3]}});
}

void setSpotParamConstant(const ConstantGroup& group) {
    setSpot(group, acpShader::kSpot);
}

void setWaterLevelConstant(const ConstantGroup& group) {
    setEach(group, acpShader::kWaterLevel, {g_pShader->waterLevel[0], g_pShader->waterLevel[1]});
}

void setSpotParamConstant2(const ConstantGroup& group) {
    setSpot(group, acpShader::kSpotGroupSpot);
    // `setSpot` fills positions 0 to 2, and the matrix follows at 3, as one constant of four
    // vectors.
    group.set(acpShader::kSpotGroupWorldView, worldViewColumns());
}
