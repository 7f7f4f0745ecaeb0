#pragma once

#include <cstdint>

/// A base that counts the objects of the class `T`.
template <class T>
class Counted {
public:
    static inline int32_t s_iCount = 0;      ///< Living now.
    static inline int32_t s_iCountTotal = 0; ///< Ever made.

protected:
    Counted() {
        ++s_iCount;
        ++s_iCountTotal;
    }
    Counted(const Counted&) = delete;
    ~Counted() { --s_iCount; }
};
