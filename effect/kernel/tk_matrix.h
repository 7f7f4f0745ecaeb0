/*
 * Forwards short calls either to the static matrix stack of TkEnv or to a WdMatrix function that
 * works on the stack's top entry. The top is looked up anew on each call, so the functions follow
 * pushes and pops. Changes are made in place: code that needs the old matrix afterwards pushes
 * first and pops when done, or lets TkMatrixScope do both. The matrix built here is the one that
 * models and particles are placed with when they are drawn.
 */
#pragma once

#include "effect/kernel/tk_env.h"

// The `WdMatrix` operations on the current matrix of the matrix stack.

inline void TkMatrixPush() {
    TkEnv::PushMatrix();
}
inline void TkMatrixPop() {
    TkEnv::PopMatrix();
}
// The pointer leads to the stack entry itself, not to a copy. A push moves on to the next entry,
// so a pointer fetched earlier then names the saved outer matrix, and writing through it changes
// what the pop brings back.
inline WdMatrix* TkMatrixGetCurrent() {
    return TkEnv::GetCurrentMatrix();
}
inline void TkMatrixSet(const WdMatrix* m) {
    TkEnv::SetCurrentMatrix(m);
}
inline void TkMatrixUnit() {
    WdMatrixInit(TkMatrixGetCurrent());
}
inline void TkMatrixMul(const WdMatrix* m) {
    WdMatrixMul(TkMatrixGetCurrent(), m);
}
inline void TkMatrixGetTranslate(KfVector* out) {
    WdMatrixGetTranslate(out, TkMatrixGetCurrent());
}

inline void TkMatrixCalcPoint(KfVector* out, const KfVector* in = nullptr) {
    WdMatrixCalcPoint(out, TkMatrixGetCurrent(), in);
}
inline void TkMatrixCalcVector(KfVector* out, const KfVector* in = nullptr) {
    WdMatrixCalcVector(out, TkMatrixGetCurrent(), in);
}
inline void TkMatrixCalcPoints(KfVector* out, uint32_t count, const KfVector* in = nullptr) {
    WdMatrixCalcPoints(out, TkMatrixGetCurrent(), count, in);
}
inline void TkMatrixCalcVectors(KfVector* out, uint32_t count, const KfVector* in = nullptr) {
    WdMatrixCalcVectors(out, TkMatrixGetCurrent(), count, in);
}

inline void TkMatrixTranslate(const KfVector* t) {
    WdMatrixTranslate(TkMatrixGetCurrent(), t);
}
inline void TkMatrixTranslateX(float x) {
    WdMatrixTranslateX(TkMatrixGetCurrent(), x);
}
inline void TkMatrixTranslateY(float y) {
    WdMatrixTranslateY(TkMatrixGetCurrent(), y);
}
inline void TkMatrixTranslateZ(float z) {
    WdMatrixTranslateZ(TkMatrixGetCurrent(), z);
}
inline void TkMatrixTranslateXYZ(float x, float y, float z) {
    WdMatrixTranslateXYZ(TkMatrixGetCurrent(), x, y, z);
}

inline void TkMatrixRotate(const WdRotation* r) {
    WdMatrixRotate(TkMatrixGetCurrent(), r);
}
inline void TkMatrixRotateX(int32_t angle) {
    WdMatrixRotateX(TkMatrixGetCurrent(), angle);
}
inline void TkMatrixRotateY(int32_t angle) {
    WdMatrixRotateY(TkMatrixGetCurrent(), angle);
}
inline void TkMatrixRotateZ(int32_t angle) {
    WdMatrixRotateZ(TkMatrixGetCurrent(), angle);
}
inline void TkMatrixRotateXYZ(int32_t x, int32_t y, int32_t z) {
    WdMatrixRotateXYZ(TkMatrixGetCurrent(), x, y, z);
}

inline void TkMatrixScale(const KfVector* s) {
    WdMatrixScale(TkMatrixGetCurrent(), s);
}
inline void TkMatrixScaleX(float x) {
    WdMatrixScaleX(TkMatrixGetCurrent(), x);
}
inline void TkMatrixScaleY(float y) {
    WdMatrixScaleY(TkMatrixGetCurrent(), y);
}
inline void TkMatrixScaleZ(float z) {
    WdMatrixScaleZ(TkMatrixGetCurrent(), z);
}
inline void TkMatrixScaleXYZ(float x, float y, float z) {
    WdMatrixScaleXYZ(TkMatrixGetCurrent(), x, y, z);
}

/// Restores the current matrix at the end of a scope.
class TkMatrixScope {
public:
    TkMatrixScope() { TkMatrixPush(); }
    // A copy would pop a second time for a single push.
    TkMatrixScope(const TkMatrixScope&) = delete;
    TkMatrixScope& operator=(const TkMatrixScope&) = delete;
    // Runs on early returns too. Pushes made inside the scope must be popped before it ends, or
    // this pop takes the innermost of them instead.
    ~TkMatrixScope() { TkMatrixPop(); }
};
