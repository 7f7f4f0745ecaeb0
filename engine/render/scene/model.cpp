/*
 * Binds a model to a shape header and holds the values that override its materials. Binding
 * numbers the header's state and texture names; a caller looks up a name to get its number, the
 * handler, and uses that to reach entries in the override lists. The setters also raise a flag for
 * their kind of override. Binding to another header renumbers the names and resets the lists, so
 * handlers have to be looked up again.
 */
#include "engine/render/scene/model.h"

#include "engine/database/scene_database.h"
#include "engine/database/shape_header.h"
#include "engine/render/scene/callback.h"
#include "engine/render/scene/packet.h"
#include "engine/render/scene/unit_color.h"

namespace {

constexpr uint8_t kOpaque = 255;

/// A repeated name keeps its last position.
template <class Map, class Names>
void numberNames(Map& map, const Names& names) {
    map.clear();
    int32_t position = 0;
    for (const peltrano::String& name : names) {
        map[name.str()] = position++;
    }
}

template <class Map>
int32_t findHandler(const Map& map, const char* name) {
    const auto found = name ? map.find(name) : map.end();
    return found != map.end() ? found->second : _sModel::kNoHandler;
}

} // namespace

_sModel::~_sModel() {
    if (hasFlag(kFLAG_QUEUED)) {
        scenePacket::withdraw(this);
    }
}

void _sModel::initialize(_sSerial::_sShapeHeader* header) {
    pShapeHeader = header;
    setFlag(kFLAG_AVAILABLE, header != nullptr);
    if (!header) {
        return;
    }
    // Fog is only switched off here, so binding later to a header without this flag does not bring
    // it back.
    if (header->flag & _sSerial::_sShapeHeader::kFlagNoFog) {
        enableUseFog(false);
    }
    // Points into the header's own string, so the header must outlive every use of the name.
    pName = header->name.empty() ? nullptr : header->name.c_str();
    usSortGroup = header->sortGroup;
    createHandlerMap();
}

void _sModel::initialize(_sSerial::_sSceneDatabase* database, int32_t index) {
    initialize(database ? database->getShapeHeader(index) : nullptr);
}

void _sModel::createHandlerMap() {
    if (!pShapeHeader) {
        return;
    }
    // With the names a, b, a the map holds a = 2 and b = 1, and entry 0 of the lists can be
    // reached by number only.
    numberNames(pColorHandlerMap, pShapeHeader->stateNameList);
    numberNames(pUVHandlerMap, pShapeHeader->textureNameList);

    // One entry per name, repeated ones included, so that every handler is a valid index. Resizing
    // may move the entries, so pointers taken earlier from the getters must not be kept.
    pUVOffsetList.assign(pShapeHeader->textureNameList.size(), Vector2::zero);
    const size_t states = pShapeHeader->stateNameList.size();
    pAlphaList.assign(states, kOpaque);
    for (auto* colors :
         {&pAmbientList, &pDiffuseList, &pSpecularList, &pEmissionList, &pConstantList}) {
        colors->assign(states, Color::white);
    }
}

void _sModel::setWorldMatrix(const Matrix& matrix) {
    if (pWorldMatrix) {
        *pWorldMatrix = matrix;
    }
}

void _sModel::setTransparency(float transparency) {
    // 0.2 is stored as 51. 1.2 gives 306, of which the byte keeps 306 - 256 = 50, so a solid model
    // would turn faint.
    colFilter.a = static_cast<uint8_t>(_sMath::toInt(kOpaque * transparency));
}

float _sModel::getTransparency() const {
    return colFilter.a * kByteToUnit;
}

void _sModel::setFilterColor(Color color) {
    colFilter = color.withAlpha(colFilter.a);
}

void _sModel::setCallBack(void (*proc)(void*), void* data) {
    fpCallBack = proc;
    pCallBackData = data;
}

void _sModel::setPostCallBack(void (*proc)(void*), void* data) {
    fpPostCallBack = proc;
    pPostCallBackData = data;
}

void _sModel::precall() const {
    SceneCallback{fpCallBack, pCallBackData}();
}

void _sModel::postcall() const {
    SceneCallback{fpPostCallBack, pPostCallBackData}();
}

void _sModel::setInstanceMaxNumber(uint32_t count) {
    // Frees the old matrices, so pointers to them end here. The number of instances to draw is
    // left as it was.
    pInstanceWorldMatrixList = std::vector<Matrix>(count, Matrix::unit);
    ulInstanceMaxNumber = count;
}

_sModel::Matrix* _sModel::getInstanceWorldMatrixList() {
    return at(pInstanceWorldMatrixList, 0);
}

const _sModel::Matrix* _sModel::getInstanceWorldMatrixList() const {
    return at(pInstanceWorldMatrixList, 0);
}

int32_t _sModel::getColorHandler(const char* name) const {
    return findHandler(pColorHandlerMap, name);
}

int32_t _sModel::getUVHandler(const char* name) const {
    return findHandler(pUVHandlerMap, name);
}

template <class Value>
void _sModel::setByHandler(std::vector<Value>& list, const Value& value, int32_t handler,
                           Flag flag) {
    // `at` compares the handler as unsigned: kNoHandler, -1, becomes 4294967295 and is out of
    // range, so the result of a failed lookup can be passed on unchecked.
    if (Value* entry = at(list, handler)) {
        *entry = value;
        // Raised only when an entry was written. Writing through a pointer from a getter does not
        // raise it.
        setFlag(flag, true);
    }
}

void _sModel::setAlphaByHandler(uint8_t alpha, int32_t handler) {
    setByHandler(pAlphaList, alpha, handler, kFLAG_HANDLER_ALPHA);
}

uint8_t _sModel::getAlphaByHandler(int32_t handler) const {
    const uint8_t* alpha = at(pAlphaList, handler);
    return alpha ? *alpha : kOpaque;
}

void _sModel::setConstantColorByHandler(Color color, int32_t handler) {
    setByHandler(pConstantList, color, handler, kFLAG_HANDLER_CONSTANT);
}

void _sModel::setEmissionColorByHandler(Color color, int32_t handler) {
    setByHandler(pEmissionList, color, handler, kFLAG_HANDLER_EMISSION);
}

void _sModel::setSpecularColorByHandler(Color color, int32_t handler) {
    setByHandler(pSpecularList, color, handler, kFLAG_HANDLER_SPECULAR);
}

void _sModel::setDiffuseColorByHandler(Color color, int32_t handler) {
    setByHandler(pDiffuseList, color, handler, kFLAG_HANDLER_DIFFUSE);
}

void _sModel::setAmbientColorByHandler(Color color, int32_t handler) {
    setByHandler(pAmbientList, color, handler, kFLAG_HANDLER_AMBIENT);
}

void _sModel::setUVOffsetByHandler(const Vector2& offset, int32_t handler) {
    // The handler comes from `getUVHandler`; color handlers count state names and would pick an
    // unrelated entry.
    setByHandler(pUVOffsetList, offset, handler, kFLAG_HANDLER_UV_OFFSET);
}
