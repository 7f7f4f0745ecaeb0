#pragma once

#include <cstdint>

class _sModel;
struct _sAttribute;

/// One drawing request in a view's list. Packets of all views lie in one store, which the draw
/// phase rewinds.
struct scenePacket {
    enum Type : uint32_t { kTYPE_SHAPES = 1, kTYPE_CALLBACK, kTYPE_PRIMITIVE };

    struct Shapes {
        /// Null once the model has withdrawn.
        _sModel* model;
        uint16_t first;
        uint16_t count;
        float depth;
    };

    struct Callback {
        void (*proc)(void*);
        void* data;
        /// A `_sSceneManager::CallbackType`.
        uint32_t type;
    };

    struct Primitive {
        const void* vertices;
        _sAttribute* attribute;
        uint16_t type;
        uint16_t count;
        float depth;
    };

    static constexpr uint32_t kStoreSize = 4096;

    /// Makes the waiting packets of a model that is going away draw nothing.
    static void withdraw(const _sModel* model);

    static scenePacket packet_list[kStoreSize];
    /// The next free packet of the store.
    static scenePacket* pPacketData;

    Type type;
    uint64_t key;
    bool ignored;
    union {
        Shapes shapes;
        Callback callback;
        Primitive primitive;
    };
};

/// Sorts `list[first]` to `list[last]` by ascending key. The sort is not stable, and the order in
/// which it leaves equal keys shows on screen: another algorithm gives another picture.
void QuickSort(scenePacket** list, int first, int last);
