/*
 * Builds and edits effect transforms in place, and applies them to points and directions. The
 * translate, scale and rotate variants funnel into three workers, which change whole columns and
 * so amount to a multiplication from the right. Each copies the optional source in first and then
 * works on the destination alone. The remaining functions read or replace single rows, columns or
 * the translation, or transform vectors through the affine part.
 */
#include "effect/kernel/wd_matrix.h"

#include "engine/math/angle.h"

#include <cstring>

namespace {

// The values double as column indices into a matrix row, so their order must follow the storage.
enum Column { kX, kY, kZ, kTranslation };

// A null source leaves the destination as the starting value, which is what lets calls be chained
// on one matrix.
void takeSource(WdMatrix* m, const WdMatrix* source) {
    if (source) {
        *m = *source;
    }
}

/// Post-multiplies by the rotation that turns axis `from` toward axis `to`.
void turn(WdMatrix* m, Column from, Column to, int32_t angle) {
    const float c = _sMath::cosAngle(angle);
    const float s = _sMath::sinAngle(angle);
    // Both old values are read before either is written, since each result needs both. From the
    // identity, a quarter turn of X toward Y (c = 0, s = 1) makes the X column (0, 1, 0) and the Y
    // column (-1, 0, 0).
    for (auto& row : m->m) {
        const float a = row[from];
        const float b = row[to];
        row[from] = a * c + b * s;
        row[to] = b * c - a * s;
    }
}

// Row 3 is left alone.
void setColumn(WdMatrix* m, int column, const _sVector3d& v) {
    for (int row = 0; row < 3; ++row) {
        m->m[row][column] = v[row];
    }
}

bool isAxis(int32_t index) {
    return index >= kX && index <= kZ;
}

} // namespace

void WdMatrixSet(WdMatrix* m, const float elements[16]) {
    // Unlike memcpy, memmove allows the elements to overlap the matrix itself.
    std::memmove(m->m, elements, sizeof m->m);
}

void WdMatrixTranslate(WdMatrix* m, const KfVector* t, const WdMatrix* source) {
    WdMatrixTranslateXYZ(m, t->x, t->y, t->z, source);
}

void WdMatrixTranslateXYZ(WdMatrix* m, float x, float y, float z, const WdMatrix* source) {
    takeSource(m, source);
    for (auto& row : m->m) {
        // The offset passes through the matrix's own axes: after a scale of 2 in x, a translation
        // by 3 moves the origin by 6.
        row[kTranslation] += row[kX] * x + row[kY] * y + row[kZ] * z;
    }
}

void WdMatrixTranslateX(WdMatrix* m, float x, const WdMatrix* source) {
    WdMatrixTranslateXYZ(m, x, 0, 0, source);
}

void WdMatrixTranslateY(WdMatrix* m, float y, const WdMatrix* source) {
    WdMatrixTranslateXYZ(m, 0, y, 0, source);
}

void WdMatrixTranslateZ(WdMatrix* m, float z, const WdMatrix* source) {
    WdMatrixTranslateXYZ(m, 0, 0, z, source);
}

void WdMatrixScale(WdMatrix* m, const KfVector* s, const WdMatrix* source) {
    WdMatrixScaleXYZ(m, s->x, s->y, s->z, source);
}

void WdMatrixScaleXYZ(WdMatrix* m, float x, float y, float z, const WdMatrix* source) {
    takeSource(m, source);
    // Scales the axis columns only, so the translation stays where it was.
    for (auto& row : m->m) {
        row[kX] *= x;
        row[kY] *= y;
        row[kZ] *= z;
    }
}

void WdMatrixScaleX(WdMatrix* m, float x, const WdMatrix* source) {
    WdMatrixScaleXYZ(m, x, 1, 1, source);
}

void WdMatrixScaleY(WdMatrix* m, float y, const WdMatrix* source) {
    WdMatrixScaleXYZ(m, 1, y, 1, source);
}

void WdMatrixScaleZ(WdMatrix* m, float z, const WdMatrix* source) {
    WdMatrixScaleXYZ(m, 1, 1, z, source);
}

void WdMatrixRotateX(WdMatrix* m, int32_t angle, const WdMatrix* source) {
    takeSource(m, source);
    turn(m, kY, kZ, angle);
}

void WdMatrixRotateY(WdMatrix* m, int32_t angle, const WdMatrix* source) {
    takeSource(m, source);
    // Z comes before X here because a right-handed turn about Y carries Z toward X; swapping them
    // would reverse the direction.
    turn(m, kZ, kX, angle);
}

void WdMatrixRotateZ(WdMatrix* m, int32_t angle, const WdMatrix* source) {
    takeSource(m, source);
    turn(m, kX, kY, angle);
}

void WdMatrixRotate(WdMatrix* m, const WdRotation* r, const WdMatrix* source) {
    WdMatrixRotateXYZ(m, r->x, r->y, r->z, source);
}

// The last rotation multiplied in is the first to reach a point, hence the calls run Z, Y, X. Only
// the first call gets the source, as passing it again would overwrite the turns already made.
void WdMatrixRotateXYZ(WdMatrix* m, int32_t x, int32_t y, int32_t z, const WdMatrix* source) {
    WdMatrixRotateZ(m, z, source);
    WdMatrixRotateY(m, y);
    WdMatrixRotateX(m, x);
}

void WdMatrixRotateZXY(WdMatrix* m, int32_t x, int32_t y, int32_t z, const WdMatrix* source) {
    WdMatrixRotateX(m, x, source);
    WdMatrixRotateY(m, y);
    WdMatrixRotateZ(m, z);
}

void WdMatrixInvert(WdMatrix* destination, const WdMatrix* source) {
    // Works on a copy, so the destination may also be the source.
    const _sMatrix34 m = (source ? source : destination)->affine();
    const bool invertible = m.determinant() > _sMath::EPSILON;
    *destination =
        WdMatrix(invertible ? m.inverse() : _sMatrix34::fromTranslation(-m.translation()));
}

void WdMatrixTranspose(WdMatrix* destination, const WdMatrix* source) {
    *destination = (source ? source : destination)->transposed();
}

void WdMatrixSetTranslate(WdMatrix* m, const KfVector* t) {
    setColumn(m, kTranslation, t->xyz());
}

void WdMatrixSetTranslate(WdMatrix* m, const WdMatrix* other) {
    setColumn(m, kTranslation, other->translation());
}

void WdMatrixUnitRotate(WdMatrix* destination, const WdMatrix* source) {
    // Taken out by value before the assignment below replaces the matrix, which may be the one it
    // came from.
    const _sVector3d translation = (source ? source : destination)->translation();
    *destination = WdMatrix(_sMatrix34::fromTranslation(translation));
}

void WdMatrixUnitTranslate(WdMatrix* destination, const WdMatrix* source) {
    takeSource(destination, source);
    setColumn(destination, kTranslation, _sVector3d::zero);
}

// The destination's own row 3 is passed back in and so survives.
void WdMatrixGetRotate(WdMatrix* destination, const WdMatrix* source) {
    *destination = {source->row(0), source->row(1), source->row(2), destination->row(3)};
}

// A bad index leaves `out` untouched, so the caller's earlier value remains. Otherwise w is set to
// 0.
void WdMatrixGetRotateColumn(KfVector* out, const WdMatrix* m, int32_t index) {
    if (isAxis(index)) {
        *out = {m->column(index).xyz(), 0};
    }
}

void WdMatrixSetRotateColumn(WdMatrix* m, int32_t index, const KfVector* v) {
    if (isAxis(index)) {
        setColumn(m, index, v->xyz());
    }
}

void WdMatrixGetRotateRow(KfVector* out, const WdMatrix* m, int32_t index) {
    if (isAxis(index)) {
        *out = {m->row(index).xyz(), 0};
    }
}

void WdMatrixSetRotateRow(WdMatrix* m, int32_t index, const KfVector* v) {
    if (isAxis(index)) {
        m->m[index][kX] = v->x;
        m->m[index][kY] = v->y;
        m->m[index][kZ] = v->z;
    }
}

// The input is read in full before `out` is written, so both may be the same vector.
void WdMatrixCalcPoint(KfVector* out, const WdMatrix* m, const KfVector* in) {
    WdVectorSetXYZ(out, m->affine().transformPoint((in ? in : out)->xyz()));
}

// Directions ignore the translation column, unlike points.
void WdMatrixCalcVector(KfVector* out, const WdMatrix* m, const KfVector* in) {
    WdVectorSetXYZ(out, m->affine().transformDirection((in ? in : out)->xyz()));
}

void WdMatrixCalcPoints(KfVector* out, const WdMatrix* m, uint32_t count, const KfVector* in) {
    for (uint32_t i = 0; i < count; ++i) {
        // Null must be tested before indexing: `&in[i]` on a null array would not stay null past
        // the first element, and the in-place case would be lost. Elements are handled in
        // ascending order, so `in` may equal `out`, but an `out` that starts one element after
        // `in` would overwrite inputs not yet read.
        WdMatrixCalcPoint(&out[i], m, in ? &in[i] : nullptr);
    }
}

void WdMatrixCalcVectors(KfVector* out, const WdMatrix* m, uint32_t count, const KfVector* in) {
    for (uint32_t i = 0; i < count; ++i) {
        WdMatrixCalcVector(&out[i], m, in ? &in[i] : nullptr);
    }
}
