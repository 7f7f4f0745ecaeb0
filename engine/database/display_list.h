#pragma once

#include "engine/database/primitive_list.h"

#include <optional>
#include <span>

namespace _sSerial {

class _sGeometry;

/// What a shape draws: a geometry, 16-bit indices and the primitive lists that range over them.
///
/// A list with a `displayListRef` has no index buffer of its own. It draws from that of its owner,
/// the list at the end of the chain of references.
class _sDisplayList : public _sResource {
    PELTRANO_CLASS(_sDisplayList, _sResource);

public:
    _sGeometry* geometry = nullptr;
    peltrano::ObjectVector<_sPrimitiveList> primitiveList;
    peltrano::ObjectVector<_sGeometry, false> blendGeometry; ///< Not read by the engine.
    peltrano::Vector<uint16_t> index;
    _sDisplayList* displayListRef = nullptr;
    uint32_t polygonNumber = 0; ///< Not read by the engine.

    /// A clone draws from its source's index buffer.
    void userCopy(const Object* source) override;

    /// Completes the primitive lists and makes an owner's index buffer, once, after the geometry
    /// was initialised. False for an owner without indices, and when a draw would read outside the
    /// index or vertex buffer.
    bool initialize();
    /// Deletes the list's own index buffer.
    void terminate();
    /// Replaces the primitive lists by `count` empty ones.
    void createPrimitiveList(uint32_t count);
    /// Fills in each `endNumber` that is 0.
    void initializePrimitiveList();

    /// The owner's OpenGL buffer; 0 when it has none or the references run in a circle.
    uint32_t getIndexBufferObjectID() const;
    /// Whether the list passed `initialize` and both its buffers exist. No other may be drawn.
    bool isDrawable() const;

    // With `_sSystem::kFlagIndexRestart`, `initialize` splits joined strips at restart indices.
    // That is all or nothing for an index buffer, so the database ends it with two passes over all
    // its lists: `rollbackIndexBuffer` where `isRollback`, then `updateIndexBuffer`.

    /// Converts the list's strip into its owner's work buffer and answers the indices written.
    uint32_t insertRestartIndex();
    /// Whether some list that shares this one's index buffer could not be converted.
    bool isRollback() const;
    /// Gives the converted primitive list its loaded range back.
    void rollbackIndexBuffer();
    /// Replaces an owner's index buffer by the converted indices, or discards them.
    void updateIndexBuffer();

private:
    /// Null when the references run in a circle.
    const _sDisplayList* owner() const;
    _sDisplayList* owner();
    /// The owner's indices in the range of `primitives`, as far as they exist.
    std::span<const uint16_t> indicesOf(const _sPrimitiveList& primitives) const;
    bool staysWithinBuffers(const _sPrimitiveList& primitives) const;
    void uploadIndices(std::span<const uint16_t> indices);
    _sPrimitiveList* firstPrimitiveList() const;

    bool initialized_ = false;
    uint32_t glBufferId_ = 0;
    uint32_t bufferedIndexCount_ = 0;

    /// An owner has one between `initialize` and `updateIndexBuffer`.
    std::optional<std::vector<uint16_t>> restartWork_;
    bool rollback_ = false;
    uint32_t savedIndexStart_ = 0;
    uint32_t savedIndexNumber_ = 0;
};

} // namespace _sSerial
