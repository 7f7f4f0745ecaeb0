#pragma once

#include "effect/kernel/fdk_module_server.h"
#include "effect/kernel/wd_base.h"
#include "engine/render/scene/scene_enums.h"

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

class _sFontManager;
class _sSceneManager;
class FdkDataInst;

namespace _sSerial {
class _sSceneDatabase;
}
namespace delvin_text_table_peltrano {
class DelvinTextTable;
}

/// Binds the effect library to the engine. There is one, from `initialize` until its owner deletes
/// it, which comes after the last trunk and data instance. Each frame:
///
///     system.update();
///     system.preTrunkDraw();
///     ... serve the trunks ...
///     system.postTrunkDraw();
class KivFandrellSystem {
public:
    using DelvinTextTable = delvin_text_table_peltrano::DelvinTextTable;

    static constexpr uint32_t kMaxSceneManagers = 48;
    static constexpr uint32_t kDefaultListSize = 0xFFFFFFFF;

    /// Makes the system and stores it in `_pInstance`. Effects draw into `sceneManager` unless they
    /// bring a camera; both managers may be null. `listSize` is the room for deferred deletions.
    static KivFandrellSystem* initialize(uint32_t heapId, _sSceneManager* sceneManager,
                                         _sFontManager* fontManager, uint32_t listSize);
    KivFandrellSystem(uint32_t heapId, _sSceneManager* sceneManager, uint32_t listSize,
                      _sFontManager* fontManager);
    KivFandrellSystem(const KivFandrellSystem&) = delete;
    KivFandrellSystem& operator=(const KivFandrellSystem&) = delete;
    /// Also ends the registry of animation databases, and clears `_pInstance`.
    ~KivFandrellSystem();

    /// Nothing happens between frames.
    void update() {}
    /// Begins the packet lists that nobody has begun.
    void preTrunkDraw();
    /// Draws the text that the effects put, and deletes the containers whose time has come.
    void postTrunkDraw();

    /// Gives the scene manager a render environment, which camera resources name by `cameraId` (0:
    /// by the scene manager's own id). A null one and a 49th are refused.
    void addSceneManager(_sSceneManager* sceneManager, _sFontManager* fontManager, bool isDefault,
                         uint32_t cameraId);
    /// Its environment stays, but draws nothing any more.
    void removeSceneManager(uint32_t sceneManagerId);
    /// Whether the two draw hooks serve that scene manager, as they do at first.
    void setDrawEnable(uint32_t sceneManagerId, bool on);
    uint8_t defaultSceneManagerId() const { return defaultSceneManagerId_; }

    /// Selects the camera of that index in every environment.
    static void attachCamera(uint32_t index);
    static void setEnableAutoAttachCamera(bool on);
    static bool isEnableAutoAttachCamera();
    /// The colours that a text box takes from its record.
    static void setColorPalleteMax(uint8_t size) { colorPalleteMax_ = size; }
    static uint8_t getColorPalleteMax() { return colorPalleteMax_; }
    /// Takes effect only before the first scene manager is added.
    static void setParticleVertexBufferSize(uint32_t particles);
    static uint32_t getParticleVertexBufferSize();
    /// See `TkEnv::autoPerPixel`. A camera id without an environment has it off.
    static void setAutoPerPixel(uint32_t cameraId, bool on);
    static bool isEnableAutoPerPixel(uint32_t cameraId);

    /// The engine's form of a `TkBlendMode`. Fails, writing nothing, for 0 and unknown types.
    static bool toZNBlendModeAndFactor(uint32_t blendType, _sSceneEnums::BLEND_MODE& mode,
                                       _sSceneEnums::BLEND_FACTOR& source,
                                       _sSceneEnums::BLEND_FACTOR& destination);

    /// Registers every module class. Defined with them, in "effect/modules/catalogue.cpp".
    static void initializeMomentums(FdkMomServer* server);
    void initializeMomentums() { initializeMomentums(&moduleServer_); }
    FdkMomServer& moduleServer() { return moduleServer_; }

    /// The text tables of loaded data, by name and instance. Of two with one key the first stays.
    void addDelvinTextTable(const FdkDataInst* instance, DelvinTextTable* table);
    /// Null when there is none.
    DelvinTextTable* getDelvinTextTable(const char* name, const FdkDataInst* instance) const;
    void removeDelvinTextTable(const char* name, const FdkDataInst* instance);

    /// Shows the load of the last 64 frames from that text cell on. Call it every frame.
    static void drawPerformance(uint32_t column, uint32_t row);

    static inline KivFandrellSystem* _pInstance = nullptr;
    /// A model's database is destroyed when its container is deleted, not when it is given up.
    static inline bool _bEnableDelayRelease = true;

private:
    struct View {
        _sSceneManager* sceneManager; ///< Null once removed.
        _sFontManager* fontManager;
    };

    bool isDrawn(const View& view) const;

    static inline uint8_t colorPalleteMax_ = 2;

    WdHeap heap_;
    FdkMomServer moduleServer_;
    std::vector<View> views_;
    uint8_t defaultSceneManagerId_ = 0;
    std::array<bool, kMaxSceneManagers> drawEnabled_;
    std::map<std::pair<std::string, const FdkDataInst*>, DelvinTextTable*> textTables_;
    std::set<_sSerial::_sSceneDatabase*> pendingDatabases_;
};
