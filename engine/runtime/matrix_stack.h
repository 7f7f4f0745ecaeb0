#pragma once

#include "engine/math/matrix44.h"

#include <cstdint>

/// The matrix stack that the effect library's render environments share. They push and pop it
/// themselves. Main thread only.
class _sMatrixStack {
public:
    static constexpr int32_t kCapacity = 16;

    static inline _sSerial::_sMatrix44 mtx_table[kCapacity];
    static inline _sSerial::_sMatrix44* pCurrentMtxStack = mtx_table;
    static inline int32_t mtx_stack_count = 0; ///< The index of the current entry.

    /// Leaves only the identity on the stack.
    static void initialize() {
        mtx_table[0] = _sSerial::_sMatrix44();
        pCurrentMtxStack = mtx_table;
        mtx_stack_count = 0;
    }
};
