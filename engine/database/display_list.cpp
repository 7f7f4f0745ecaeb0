/*
 * Prepares the index ranges that shapes draw from and checks them against the buffers.
 * `initialize` completes and checks the primitive lists, uploads an owner's indices and, if
 * restart is on, converts the strip into a work buffer that the owner shares with the lists that
 * refer to it. A list that cannot take part sets the owner's `rollback_`, and the later passes
 * then restore the ranges and drop the work. An owner has to be initialised before its referring
 * lists, since without its work buffer they force that rollback.
 */
#include "engine/database/display_list.h"

#include "engine/database/geometry.h"
#include "engine/database/gl_buffer.h"
#include "engine/database/strip_restart.h"
#include "engine/records/library.h"
#include "engine/records/record_array.h"
#include "engine/runtime/opengl.h"
#include "engine/runtime/system.h"
#include "foundation/object/reflect.h"
#include "foundation/platform.h"

#include <algorithm>

namespace _sSerial {
namespace {

/// Traces each store, so that a file that uses blend geometries does not go unnoticed.
class BlendGeometryField final : public peltrano::ObjectArrayField<_sGeometry*> {
public:
    BlendGeometryField()
        : ObjectArrayField(
              "blendGeometry", peltrano::Requirement::Optional,
              static_cast<peltrano::Vector<_sGeometry*> Object::*>(&_sDisplayList::blendGeometry)) {
    }

    void setByIndex(Object* list, size_t index, Object* target) const override {
        kiv::Platform::printf("<< %sField::setByIndex(%p) index=%d\n", getFieldName(),
                              static_cast<void*>(list), int(index));
        ObjectArrayField::setByIndex(list, index, target);
        kiv::Platform::printf(">> %sField::setByIndex(%p) index=%d\n", getFieldName(),
                              static_cast<void*>(list), int(index));
    }
};

/// Nothing when the indices name no vertex.
std::optional<uint16_t> highestVertex(std::span<const uint16_t> indices) {
    // Adding one wraps the restart index to 0, below every vertex.
    uint16_t highestPlusOne = 0;
    for (const uint16_t index : indices) {
        highestPlusOne = std::max(highestPlusOne, uint16_t(index + 1));
    }
    // The indices 0, 5 and 65535 become 1, 6 and 0, and the answer is 5.
    return highestPlusOne != 0 ? std::optional<uint16_t>(highestPlusOne - 1) : std::nullopt;
}

/// The part of a primitive list's range that lies within `size` indices, as a start and a count.
std::pair<size_t, size_t> clippedRange(const _sPrimitiveList& primitives, size_t size) {
    // The start is clipped first, so that the subtraction cannot wrap. Within 100 indices, a start
    // of 90 with 20 indices gives 90 and 10; a start of 120 gives 100 and 0.
    const size_t start = std::min<size_t>(primitives.indexStart, size);
    return {start, std::min<size_t>(primitives.indexNumber, size - start)};
}

/// Appends the strip of `primitives`, read from the index buffer, with restarts; false when the
/// buffer cannot be read.
bool appendFromBuffer(uint32_t buffer, uint32_t bufferedCount, const _sPrimitiveList& primitives,
                      std::vector<uint16_t>& output) {
    glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER, buffer);
    const auto* indices =
        static_cast<const uint16_t*>(glMapBufferARB(GL_ELEMENT_ARRAY_BUFFER, GL_READ_ONLY));
    if (indices) {
        const auto [start, count] = clippedRange(primitives, bufferedCount);
        appendWithRestarts({indices + start, count}, output);
        glUnmapBufferARB(GL_ELEMENT_ARRAY_BUFFER);
    }
    glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER, 0);
    return indices != nullptr;
}

} // namespace

PELTRANO_DEFINE_CLASS(_sSerial::_sDisplayList, Lib_sSerial) {
    PELTRANO_FIELD(geometry);
    PELTRANO_OPTIONAL_FIELD(primitiveList);
    fields.registerField(std::make_unique<BlendGeometryField>());
    PELTRANO_OPTIONAL_FIELD(index);
    PELTRANO_OPTIONAL_FIELD(displayListRef);
    PELTRANO_OPTIONAL_FIELD(polygonNumber);
}

// The clone refers to its source instead of taking over the buffer name; with the same name in
// both, `terminate` of one would delete the buffer under the other. Cloning a clone lengthens the
// chain that `owner` follows.
void _sDisplayList::userCopy(const Object* source) {
    displayListRef = const_cast<_sDisplayList*>(peltrano::dynamicCast<_sDisplayList>(source));
    initialized_ = displayListRef && displayListRef->initialized_;
    bufferedIndexCount_ = 0;
    glBufferId_ = 0;
}

bool _sDisplayList::initialize() {
    if (initialized_) {
        return true;
    }
    // Has to precede the conversion, which changes the ranges to positions in the work buffer,
    // where `indicesOf` does not look.
    initializePrimitiveList();
    if ((!displayListRef && index.empty()) ||
        findRecord(primitiveList, [this](auto& list) { return !staysWithinBuffers(list); })) {
        return false;
    }
    if (!displayListRef) {
        // The conversion below reads the indices back from this buffer.
        uploadIndices(index);
    }
    if (_sSystem::hasFlag(_sSystem::kFlagIndexRestart)) {
        if (!displayListRef) {
            restartWork_.emplace().reserve(bufferedIndexCount_);
        }
        insertRestartIndex();
    }
    initialized_ = true;
    return true;
}

void _sDisplayList::terminate() {
    deleteGlBuffer(glBufferId_);
    initialized_ = false;
}

void _sDisplayList::createPrimitiveList(uint32_t count) {
    primitiveList = createRecords<_sPrimitiveList>(count);
}

void _sDisplayList::initializePrimitiveList() {
    forEachRecord(primitiveList, [this](_sPrimitiveList& primitives) {
        // Zero means not yet known. The indices 3, 7 and 5 give 7; a range without a vertex stays
        // at 0.
        if (primitives.endNumber == 0) {
            primitives.endNumber = highestVertex(indicesOf(primitives)).value_or(0);
        }
    });
}

uint32_t _sDisplayList::getIndexBufferObjectID() const {
    const _sDisplayList* holder = owner();
    return holder ? holder->glBufferId_ : 0;
}

bool _sDisplayList::isDrawable() const {
    return initialized_ && geometry && geometry->glBufferId != 0 && getIndexBufferObjectID() != 0;
}

uint32_t _sDisplayList::insertRestartIndex() {
    _sPrimitiveList* strip = firstPrimitiveList();
    _sDisplayList* holder = owner();
    if (!strip || !holder) {
        return 0;
    }
    // Saved before the first chance to set `rollback_`, because the rollback pass restores this
    // list whether or not it was converted.
    savedIndexStart_ = strip->indexStart;
    savedIndexNumber_ = strip->indexNumber;
    // The ranges of further primitive lists would not survive the conversion.
    const bool alone = !findRecord(primitiveList, [&](auto& other) { return &other != strip; });
    if (!holder->restartWork_ || !alone ||
        strip->primitiveType != _sPrimitiveList::kTriangleStrip) {
        holder->rollback_ = true;
    }
    if (holder->rollback_) {
        return 0;
    }
    std::vector<uint16_t>& work = *holder->restartWork_;
    const uint32_t start = uint32_t(work.size());
    // The result may not outgrow the loaded indices, since `updateIndexBuffer` copies it into
    // `index` without enlarging it. With 100 loaded, strips of 60 and 45 make 105 and cause a
    // rollback.
    if (!appendFromBuffer(holder->glBufferId_, holder->bufferedIndexCount_, *strip, work) ||
        work.size() > holder->bufferedIndexCount_) {
        holder->rollback_ = true;
        return 0;
    }
    // Strips follow each other in the work buffer: after one of 40 indices the next starts at 40.
    strip->indexStart = start;
    strip->indexNumber = uint32_t(work.size()) - start;
    return strip->indexNumber;
}

bool _sDisplayList::isRollback() const {
    const _sDisplayList* holder = owner();
    return holder && holder->rollback_;
}

// Only for lists that went through `insertRestartIndex`; on others the saved range is still 0 and
// 0, and the strip would be emptied.
void _sDisplayList::rollbackIndexBuffer() {
    if (_sPrimitiveList* strip = firstPrimitiveList()) {
        strip->indexStart = savedIndexStart_;
        strip->indexNumber = savedIndexNumber_;
    }
}

void _sDisplayList::updateIndexBuffer() {
    if (restartWork_ && !rollback_) {
        // Keeps `index` in step with the buffer; entries past the converted ones stay as loaded
        // and lie outside `bufferedIndexCount_`.
        std::copy(restartWork_->begin(), restartWork_->end(), index.begin());
        uploadIndices(*restartWork_);
    }
    restartWork_.reset();
}

const _sDisplayList* _sDisplayList::owner() const {
    // A second walker at half the pace meets the first only on a circle.
    const _sDisplayList* list = this;
    const _sDisplayList* trailing = this;
    // `trailing` moves on every second step. On a circle of A and B, started at A, the pairs are B
    // and A, A and B, then B and B, which ends the walk.
    for (bool step = false; list->displayListRef; step = !step) {
        list = list->displayListRef;
        trailing = step ? trailing->displayListRef : trailing;
        if (list == trailing) {
            return nullptr;
        }
    }
    return list;
}

_sDisplayList* _sDisplayList::owner() {
    return const_cast<_sDisplayList*>(std::as_const(*this).owner());
}

// The span points into the owner's `index` and is clipped, so it can be shorter than asked; on a
// circle it is empty.
std::span<const uint16_t> _sDisplayList::indicesOf(const _sPrimitiveList& primitives) const {
    const _sDisplayList* holder = owner();
    if (!holder) {
        return {};
    }
    // An owner that comes later in the database has no buffer yet; it will hold all its indices.
    const size_t size = holder->glBufferId_ ? holder->bufferedIndexCount_ : holder->index.size();
    const auto [start, count] = clippedRange(primitives, size);
    return {holder->index.data() + start, count};
}

bool _sDisplayList::staysWithinBuffers(const _sPrimitiveList& primitives) const {
    const std::span<const uint16_t> indices = indicesOf(primitives);
    if (indices.size() < primitives.indexNumber) {
        return false;
    }
    if (!geometry || (geometry->flag & _sGeometry::kFlagNoBuffer)) {
        return true; // never drawn
    }
    const std::optional<uint16_t> highest = highestVertex(indices);
    // Restart indices alone name no vertex and need none.
    return !highest || geometry->holdsVertex(*highest);
}

void _sDisplayList::uploadIndices(std::span<const uint16_t> indices) {
    // Deletes the former buffer first, because `updateIndexBuffer` uploads a second time.
    deleteGlBuffer(glBufferId_);
    glBufferId_ = createGlBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.data(), indices.size_bytes(),
                                 GL_STATIC_DRAW);
    bufferedIndexCount_ = uint32_t(indices.size());
}

_sPrimitiveList* _sDisplayList::firstPrimitiveList() const {
    return findRecord(primitiveList, [](auto&) { return true; });
}

} // namespace _sSerial
