/*
 * Prepares a model's shapes for drawing and numbers its materials and textures. `initialize`
 * counts the shapes by fill type, collects the distinct state and texture names unless some were
 * stored, and then turns each shape's textures into positions in `textureNameList`, which is why
 * the names must come first. The loops over shapes go through `shapeCount` and `stateOf`, so a
 * missing shape or state is tolerated throughout.
 */
#include "engine/database/shape_header.h"

#include "engine/database/texture.h"
#include "engine/records/library.h"
#include "engine/records/math_fields.h"
#include "engine/records/record_array.h"
#include "engine/records/state.h"
#include "foundation/object/reflect.h"

#include <algorithm>

namespace _sSerial {
namespace {

using NameList = peltrano::Vector<peltrano::String>;

/// The length of a state's texture list is taken as a signed byte.
std::span<_sTexture* const> texturesOf(const _sState* state) {
    // Up to 127 textures count in full. A size of 200 becomes -56 and gives none, and 259 becomes
    // 3, so the count never exceeds the real size.
    const int count = state ? int8_t(state->texture.size()) : 0;
    return count > 0 ? std::span(state->texture).first(size_t(count))
                     : std::span<_sTexture* const>();
}

void addOnce(NameList& names, const peltrano::String& name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        names.push_back(name);
    }
}

/// UV handlers match when either name is the beginning of the other.
bool agreeOverShorter(std::string_view a, std::string_view b) {
    // `body` agrees with `body_2`, but `body_1` does not; an empty name agrees with everything.
    return a.starts_with(b) || b.starts_with(a);
}

std::vector<int32_t> uvHandlersOf(const _sState* state, const NameList& names) {
    std::vector<int32_t> handlers;
    for (const _sTexture* texture : texturesOf(state)) {
        if (!texture) {
            handlers.push_back(_sShapeHeader::kNoHandler);
            continue;
        }
        // The first name that agrees wins: with `tex1` listed before `tex10`, a texture named
        // `tex10` gets the number of `tex1`.
        const auto found = std::find_if(names.begin(), names.end(), [&](const auto& name) {
            return agreeOverShorter(name, texture->name);
        });
        if (found != names.end()) {
            handlers.push_back(int32_t(found - names.begin()));
        }
    }
    return handlers;
}

} // namespace

PELTRANO_DEFINE_CLASS(_sSerial::_sShapeHeader, Lib_sSerial) {
    PELTRANO_OPTIONAL_FIELD(flag);
    PELTRANO_OPTIONAL_FIELD(shape);
    PELTRANO_OPTIONAL_FIELD(BSphere);
    PELTRANO_OPTIONAL_FIELD(BBoxCenter);
    PELTRANO_OPTIONAL_FIELD(BBoxSize);
    PELTRANO_OPTIONAL_FIELD(sortGroup);
    PELTRANO_OPTIONAL_FIELD(stateNameList);
    PELTRANO_OPTIONAL_FIELD(textureNameList);
}

bool _sShapeHeader::initialize() {
    countShapes();
    // One stored list is enough to keep both as they are, because positions in them are the
    // handler numbers.
    if (stateNameList.empty() && textureNameList.empty()) {
        createStateAndTextureName();
    }
    createUVHanderList();
    return true;
}

void _sShapeHeader::createShape(uint32_t count) {
    shape = createRecords<_sShape>(count);
    opaqueCount = uint16_t(count);
}

void _sShapeHeader::createStateAndTextureName() {
    stateNameList.clear();
    textureNameList.clear();
    for (size_t i = 0; i < shapeCount(); ++i) {
        const _sState* state = stateOf(i);
        if (state) {
            addOnce(stateNameList, state->name);
        }
        for (const _sTexture* texture : texturesOf(state)) {
            if (texture) {
                addOnce(textureNameList, texture->name);
            }
        }
    }
}

void _sShapeHeader::createUVHanderList() {
    uvHandlerList.resize(shapeCount());
    for (size_t i = 0; i < shapeCount(); ++i) {
        // Replaces the whole row, so repeated calls do not pile up entries.
        uvHandlerList[i] = uvHandlersOf(stateOf(i), textureNameList);
    }
}

const _sState* _sShapeHeader::stateOf(size_t index) const {
    return shape[index] ? shape[index]->state : nullptr;
}

void _sShapeHeader::countShapes() {
    opaqueCount = punchThroughCount = translucentCount = 0;
    // A shape without a state is never drawn, but holds a place: it joins the range before it.
    uint16_t* range = &opaqueCount;
    // Nothing is sorted here; the counts describe ranges only if the shapes already stand in
    // drawing order. Opaque, stateless, translucent, stateless gives 2, 0 and 2.
    for (size_t i = 0; i < shapeCount(); ++i) {
        if (const _sState* state = stateOf(i)) {
            range = state->fillType == _sState::kTranslucent    ? &translucentCount
                    : state->fillType == _sState::kPunchThrough ? &punchThroughCount
                                                                : &opaqueCount;
        }
        ++*range;
    }
}

} // namespace _sSerial
