#pragma once

#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "engine/math/vector.h"
#include "engine/render/scene/light_selection.h"
#include "engine/render/scene/scene.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace _sSerial {
class _sShapeHeader;
}

/// One instance of a shape header: where it stands and how its materials are overridden. It draws
/// nothing itself; `_sSceneManager::addModel` queues it once it has a header and a world matrix.
class _sModel {
public:
    using Color = _sSerial::_sColor8;
    using Vector2 = _sSerial::_sVector2d;
    using Matrix = _sSerial::_sMatrix34;

    enum Flag : uint32_t {
        kFLAG_AVAILABLE = 0x1,
        kFLAG_VERTEX_BLEND = 0x2,
        kFLAG_FORCED_ALPHA = 0x8,
        kFLAG_FILTER_COLOR = 0x10,
        kFLAG_EFFECT_COLOR = 0x20,
        kFLAG_QUEUED = 0x40,
        kFLAG_NO_VIEW_MATRIX = 0x80,
        kFLAG_NO_FOG = 0x200,
        kFLAG_INV_CULL_MODE = 0x400,
        kFLAG_FORCED_BLEND_MODE = 0x4000,
        kFLAG_USER_DRAW = 0x8000,
        kFLAG_HIDE = 0x10000,
        // Each is set by the first write of its kind and stays set.
        kFLAG_HANDLER_UV_OFFSET = 0x40000,
        kFLAG_HANDLER_ALPHA = 0x80000,
        kFLAG_HANDLER_AMBIENT = 0x100000,
        kFLAG_HANDLER_DIFFUSE = 0x200000,
        kFLAG_HANDLER_SPECULAR = 0x400000,
        kFLAG_HANDLER_EMISSION = 0x800000,
        kFLAG_HANDLER_CONSTANT = 0x1000000,
    };

    static constexpr uint8_t kUVSets = 2;
    static constexpr int32_t kNoHandler = -1;

    _sModel() = default;
    _sModel(const _sModel&) = delete;
    _sModel& operator=(const _sModel&) = delete;
    /// Withdraws the packets that still wait to draw this model.
    virtual ~_sModel();

    /// Binds the model to `header`, takes its name and sort group and resets the handler values.
    /// With a null header the model is not available and draws nothing.
    void initialize(_sSerial::_sShapeHeader* header);
    /// As above; a null database or an index past its headers counts as a null header.
    void initialize(_sSerial::_sSceneDatabase* database, int32_t index);
    void createHandlerMap();
    bool isAvailable() const { return hasFlag(kFLAG_AVAILABLE); }
    bool isVertexBlendModel() const { return hasFlag(kFLAG_VERTEX_BLEND); }
    _sSerial::_sShapeHeader* getShapeHeader() const { return pShapeHeader; }

    /// From now on the model is drawn with `*matrix`, which must outlive it.
    void entryWorldMatrix(Matrix* matrix) { pWorldMatrix = matrix; }
    /// Writes through to the entered matrix; does nothing without one.
    void setWorldMatrix(const Matrix& matrix);
    Matrix* getWorldMatrix() const { return pWorldMatrix; }

    bool hasFlag(Flag flag) const { return (ulFlag & flag) != 0; }
    void setFlag(Flag flag, bool on) { ulFlag = on ? ulFlag | flag : ulFlag & ~flag; }

    void enableUseViewMatrix(bool on) { setFlag(kFLAG_NO_VIEW_MATRIX, !on); }
    bool isEnableUseViewMatrix() const { return !hasFlag(kFLAG_NO_VIEW_MATRIX); }
    void enableUseFog(bool on) { setFlag(kFLAG_NO_FOG, !on); }
    bool isEnableUseFog() const { return !hasFlag(kFLAG_NO_FOG); }
    void enableInvCullMode(bool on) { setFlag(kFLAG_INV_CULL_MODE, on); }
    bool isEnableInvCullMode() const { return hasFlag(kFLAG_INV_CULL_MODE); }
    /// Draws every shape blended, its opacity multiplied by the transparency.
    void enableForcedAlpha(bool on) { setFlag(kFLAG_FORCED_ALPHA, on); }
    bool isEnableForcedAlpha() const { return hasFlag(kFLAG_FORCED_ALPHA); }
    void enableFilterColor(bool on) { setFlag(kFLAG_FILTER_COLOR, on); }
    bool isEnableFilterColor() const { return hasFlag(kFLAG_FILTER_COLOR); }
    void enableEffectColor(bool on) { setFlag(kFLAG_EFFECT_COLOR, on); }
    bool isEnableEffectColor() const { return hasFlag(kFLAG_EFFECT_COLOR); }
    /// Leaves the drawing of each shape to the model's callback.
    void enableUserDraw(bool on) { setFlag(kFLAG_USER_DRAW, on); }
    bool isEnableUserDraw() const { return hasFlag(kFLAG_USER_DRAW); }
    void enableHide(bool on) { setFlag(kFLAG_HIDE, on); }
    bool isEnableHide() const { return hasFlag(kFLAG_HIDE); }
    /// Uses the model's blend mode and factors in place of the materials'.
    void enableForcedBlendMode(bool on) { setFlag(kFLAG_FORCED_BLEND_MODE, on); }
    bool isEnableForcedBlendMode() const { return hasFlag(kFLAG_FORCED_BLEND_MODE); }

    /// 1 is solid, 0 invisible. Kept as a byte: values outside that range wrap round.
    void setTransparency(float transparency);
    float getTransparency() const;
    /// Takes red, green and blue; the alpha is the transparency and stays.
    void setFilterColor(Color color);
    Color* getFilterColor() { return &colFilter; }
    const Color* getFilterColor() const { return &colFilter; }
    void setEffectColor(Color color) { colEffect = color; }
    Color* getEffectColor() { return &colEffect; }
    const Color* getEffectColor() const { return &colEffect; }
    /// Sorts the model as if it stood this many world units farther away.
    void setOrderingTableBias(float bias) { fOrderingTableBias = bias; }
    float getOrderingTableBias() const { return fOrderingTableBias; }
    void setBlendMode(_sScene::BLEND_MODE mode) { eBlendMode = mode; }
    _sScene::BLEND_MODE getBlendMode() const { return eBlendMode; }
    void setBlendFactorSrc(_sScene::BLEND_FACTOR factor) { eBlendFactorSrc = factor; }
    _sScene::BLEND_FACTOR getBlendFactorSrc() const { return eBlendFactorSrc; }
    void setBlendFactorDst(_sScene::BLEND_FACTOR factor) { eBlendFactorDst = factor; }
    _sScene::BLEND_FACTOR getBlendFactorDst() const { return eBlendFactorDst; }
    void setSortGroup(uint16_t group) { usSortGroup = group; }
    uint16_t getSortGroup() const { return usSortGroup; }
    /// The characters are not copied.
    void setName(const char* name) { pName = name; }
    const char* getName() const { return pName; }
    LightSelection* getLightInfo() { return &lightInfo; }
    const LightSelection* getLightInfo() const { return &lightInfo; }

    // `uvSet` is 0 or 1.
    void setUVScale(const Vector2& scale, uint8_t uvSet) { vUVScale[uvSet] = scale; }
    Vector2* getUVScale(uint8_t uvSet) { return &vUVScale[uvSet]; }
    const Vector2* getUVScale(uint8_t uvSet) const { return &vUVScale[uvSet]; }
    void setUVOffset(const Vector2& offset, uint8_t uvSet) { vUVOffset[uvSet] = offset; }
    Vector2* getUVOffset(uint8_t uvSet) { return &vUVOffset[uvSet]; }
    const Vector2* getUVOffset(uint8_t uvSet) const { return &vUVOffset[uvSet]; }

    /// `proc` is called before each shape is drawn.
    void setCallBack(void (*proc)(void*), void* data);
    /// `proc` is called after each shape is drawn.
    void setPostCallBack(void (*proc)(void*), void* data);
    void precall() const;
    void postcall() const;

    /// Replaces the instance matrices by `count` unit matrices.
    void setInstanceMaxNumber(uint32_t count);
    uint32_t getInstanceMaxNumber() const { return ulInstanceMaxNumber; }
    /// With a count above 0 the model is drawn once per instance matrix, up to their number.
    void setInstanceNumber(uint32_t count) { ulInstanceNumber = count; }
    uint32_t getInstanceNumber() const { return ulInstanceNumber; }
    Matrix* getInstanceWorldMatrixList();
    const Matrix* getInstanceWorldMatrixList() const;

    /// The handler of a state name, or kNoHandler.
    int32_t getColorHandler(const char* name) const;
    /// The handler of a texture name, or kNoHandler.
    int32_t getUVHandler(const char* name) const;

    // For a handler that the model does not have, setters do nothing and getters yield null.
    void setAlphaByHandler(uint8_t alpha, int32_t handler);
    /// 255 for a handler that the model does not have.
    uint8_t getAlphaByHandler(int32_t handler) const;
    bool hasColorHandler(int32_t handler) const { return at(pAlphaList, handler) != nullptr; }
    void setConstantColorByHandler(Color color, int32_t handler);
    void setEmissionColorByHandler(Color color, int32_t handler);
    void setSpecularColorByHandler(Color color, int32_t handler);
    void setDiffuseColorByHandler(Color color, int32_t handler);
    void setAmbientColorByHandler(Color color, int32_t handler);
    void setUVOffsetByHandler(const Vector2& offset, int32_t handler);
    Color* getConstantColorByHandler(int32_t h) { return at(pConstantList, h); }
    const Color* getConstantColorByHandler(int32_t h) const { return at(pConstantList, h); }
    Color* getEmissionColorByHandler(int32_t h) { return at(pEmissionList, h); }
    const Color* getEmissionColorByHandler(int32_t h) const { return at(pEmissionList, h); }
    Color* getSpecularColorByHandler(int32_t h) { return at(pSpecularList, h); }
    const Color* getSpecularColorByHandler(int32_t h) const { return at(pSpecularList, h); }
    Color* getDiffuseColorByHandler(int32_t h) { return at(pDiffuseList, h); }
    const Color* getDiffuseColorByHandler(int32_t h) const { return at(pDiffuseList, h); }
    Color* getAmbientColorByHandler(int32_t h) { return at(pAmbientList, h); }
    const Color* getAmbientColorByHandler(int32_t h) const { return at(pAmbientList, h); }
    Vector2* getUVOffsetByHandler(int32_t h) { return at(pUVOffsetList, h); }
    const Vector2* getUVOffsetByHandler(int32_t h) const { return at(pUVOffsetList, h); }

    uint32_t ulFlag = 0;
    float fOrderingTableBias = 0.0f;
    Matrix* pWorldMatrix = nullptr;
    _sSerial::_sShapeHeader* pShapeHeader = nullptr;
    Color colFilter = Color::white;
    Color colEffect = Color::zero;
    LightSelection lightInfo;
    void (*fpCallBack)(void*) = nullptr;
    void* pCallBackData = nullptr;
    void (*fpPostCallBack)(void*) = nullptr;
    void* pPostCallBackData = nullptr;
    Vector2 vUVScale[kUVSets] = {Vector2::one, Vector2::one};
    Vector2 vUVOffset[kUVSets] = {Vector2::zero, Vector2::zero};
    const char* pName = nullptr;
    uint16_t usSortGroup = 0;
    _sScene::BLEND_MODE eBlendMode = _sScene::kBLEND_MODE_ADD;
    _sScene::BLEND_FACTOR eBlendFactorSrc = _sScene::kBLEND_FACTOR_SRCALPHA;
    _sScene::BLEND_FACTOR eBlendFactorDst = _sScene::kBLEND_FACTOR_INVSRCALPHA;
    /// The application's to use; the engine neither reads nor frees it.
    void* pUserData = nullptr;

private:
    using HandlerMap = std::map<std::string, int32_t, std::less<>>;

    template <class List>
    static auto at(List& list, int32_t handler) -> decltype(list.data()) {
        return static_cast<uint32_t>(handler) < list.size() ? list.data() + handler : nullptr;
    }

    template <class Value>
    void setByHandler(std::vector<Value>& list, const Value& value, int32_t handler, Flag flag);

    std::vector<Vector2> pUVOffsetList;
    std::vector<Color> pDiffuseList;
    std::vector<uint8_t> pAlphaList;
    std::vector<Color> pAmbientList;
    std::vector<Color> pSpecularList;
    std::vector<Color> pEmissionList;
    std::vector<Color> pConstantList;
    HandlerMap pUVHandlerMap;
    HandlerMap pColorHandlerMap;
    uint32_t ulInstanceNumber = 0;
    uint32_t ulInstanceMaxNumber = 0;
    std::vector<Matrix> pInstanceWorldMatrixList;
};
