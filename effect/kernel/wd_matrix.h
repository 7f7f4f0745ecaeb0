#pragma once

#include "effect/kernel/wd_vector.h"
#include "engine/math/matrix44.h"

/// The effect library's transform: row-major, acting on column vectors. Starts as the identity.
///
/// Two rules hold for the functions below. A trailing `source`, when given, is first copied into
/// the destination. Translate, Rotate and Scale post-multiply (M = M * X), so they act in the
/// matrix's own frame. Angles are in 65536 units per turn, right-handed.
using WdMatrix = _sSerial::_sMatrix44;

inline void WdMatrixCopy(WdMatrix* destination, const WdMatrix* source) {
    *destination = *source;
}
inline void WdMatrixInit(WdMatrix* m) {
    *m = WdMatrix::unit;
}
/// From sixteen floats, row by row.
void WdMatrixSet(WdMatrix* m, const float elements[16]);

void WdMatrixTranslate(WdMatrix* m, const KfVector* t, const WdMatrix* source = nullptr);
void WdMatrixTranslateXYZ(WdMatrix* m, float x, float y, float z, const WdMatrix* source = nullptr);
void WdMatrixTranslateX(WdMatrix* m, float x, const WdMatrix* source = nullptr);
void WdMatrixTranslateY(WdMatrix* m, float y, const WdMatrix* source = nullptr);
void WdMatrixTranslateZ(WdMatrix* m, float z, const WdMatrix* source = nullptr);

void WdMatrixScale(WdMatrix* m, const KfVector* s, const WdMatrix* source = nullptr);
void WdMatrixScaleXYZ(WdMatrix* m, float x, float y, float z, const WdMatrix* source = nullptr);
void WdMatrixScaleX(WdMatrix* m, float x, const WdMatrix* source = nullptr);
void WdMatrixScaleY(WdMatrix* m, float y, const WdMatrix* source = nullptr);
void WdMatrixScaleZ(WdMatrix* m, float z, const WdMatrix* source = nullptr);

void WdMatrixRotateX(WdMatrix* m, int32_t angle, const WdMatrix* source = nullptr);
void WdMatrixRotateY(WdMatrix* m, int32_t angle, const WdMatrix* source = nullptr);
void WdMatrixRotateZ(WdMatrix* m, int32_t angle, const WdMatrix* source = nullptr);
/// A point is turned about X first, then Y, then Z.
void WdMatrixRotate(WdMatrix* m, const WdRotation* r, const WdMatrix* source = nullptr);
void WdMatrixRotateXYZ(WdMatrix* m, int32_t x, int32_t y, int32_t z,
                       const WdMatrix* source = nullptr);
/// A point is turned about Z first, then Y, then X.
void WdMatrixRotateZXY(WdMatrix* m, int32_t x, int32_t y, int32_t z,
                       const WdMatrix* source = nullptr);

/// destination = a * b, or destination * a without b. Any two may be the same matrix.
inline void WdMatrixMul(WdMatrix* destination, const WdMatrix* a, const WdMatrix* b = nullptr) {
    destination->setMul(b ? *a : *destination, b ? *b : *a);
}
/// The affine inverse. A determinant up to EPSILON, which includes every mirror, gives the
/// identity rotation with the translation negated.
void WdMatrixInvert(WdMatrix* destination, const WdMatrix* source = nullptr);
void WdMatrixTranspose(WdMatrix* destination, const WdMatrix* source = nullptr);

/// w becomes 0.
inline void WdMatrixGetTranslate(KfVector* out, const WdMatrix* m) {
    *out = {m->translation(), 0};
}
void WdMatrixSetTranslate(WdMatrix* m, const KfVector* t);
void WdMatrixSetTranslate(WdMatrix* m, const WdMatrix* other);
/// Keeps only the translation.
void WdMatrixUnitRotate(WdMatrix* destination, const WdMatrix* source = nullptr);
/// Clears the translation.
void WdMatrixUnitTranslate(WdMatrix* destination, const WdMatrix* source = nullptr);
/// Copies rows 0 to 2, their translation column included.
void WdMatrixGetRotate(WdMatrix* destination, const WdMatrix* source);

/// Rows and columns of the 3 x 3 part. An index outside 0 to 2 does nothing.
void WdMatrixGetRotateColumn(KfVector* out, const WdMatrix* m, int32_t index);
void WdMatrixSetRotateColumn(WdMatrix* m, int32_t index, const KfVector* v);
void WdMatrixGetRotateRow(KfVector* out, const WdMatrix* m, int32_t index);
void WdMatrixSetRotateRow(WdMatrix* m, int32_t index, const KfVector* v);

/// Transform `in`, or `out` in place. Row 3 is not read and w is not written.
void WdMatrixCalcPoint(KfVector* out, const WdMatrix* m, const KfVector* in = nullptr);
void WdMatrixCalcVector(KfVector* out, const WdMatrix* m, const KfVector* in = nullptr);
void WdMatrixCalcPoints(KfVector* out, const WdMatrix* m, uint32_t count,
                        const KfVector* in = nullptr);
void WdMatrixCalcVectors(KfVector* out, const WdMatrix* m, uint32_t count,
                         const KfVector* in = nullptr);
