#pragma once

#include "engine/database/database_table.h"
#include "engine/render/scene/scene_enums.h"

#include <cstdint>

namespace _sSerial {
class _sTexture;
class _sTextureImage;
} // namespace _sSerial

class _sLight;
class _sSceneFrameBuffer;
class _sSceneManager;
class _sShaderManager;

namespace zn {
/// True when the engine itself waits for vertical blank; false leaves that to the buffer swap.
extern bool g_bUseUserVideoSyncControl;
} // namespace zn

/// Start-up options of the graphics layer. OpenGL needs none.
struct _sSceneInitParam {};

/// Video memory in bytes. OpenGL does not tell, so all four are 0.
struct _sSceneMemoryInfo {
    uint32_t localTotal = 0;
    uint32_t localFree = 0;
    uint32_t sharedTotal = 0;
    uint32_t sharedFree = 0;
};

/// The top of the renderer: the window's surface, the tables of databases, views and lights, the
/// draw phase and the end of a frame. Main thread only.
class _sScene : public _sSceneEnums {
public:
    static constexpr uint32_t kViewSlots = 48;
    static constexpr uint32_t kLightSlots = 256;

    _sScene() = delete;

    // Start-up runs the first three in this order, shut-down the last three.

    /// Opens the window and its OpenGL context. On failure sets the start-up failure bits of
    /// `_sSystem::ulFlags`; on success its graphics-ready bit.
    static void initializeGraph(_sSceneInitParam* param);
    /// Empties the slot tables and the database name map. Needs no OpenGL.
    static void initialize();
    /// Loads the engine's programs. Answers false when one of them cannot be had, which the
    /// compiler or the file's reader has told on standard error.
    static bool initializeShader();
    /// Terminates every view and kills every database.
    static void terminate();
    static void terminateShader();
    static void terminateGraph();

    static void setIsUseFBO(bool use) { _bIsUseFBO = use; }
    /// 0 is the fastest multisample filter, 1 the nicest; anything else leaves it to the driver.
    static void setFSAASampleQuality(uint32_t quality);
    static uint32_t getFSAASampleQuality() { return ulFSAASampleQuality; }
    /// Takes no reference. A slot outside the table is ignored.
    static void setSceneDatabase(uint32_t slot, _sSerial::_sSceneDatabase* database);
    static _sSceneMemoryInfo getMemoryInfo() { return {}; }

    // OpenGL needs no work at these three points of a frame.
    static void beginGraph() {}
    static void endGraph() {}
    static void executeStart() {}

    /// The draw phase: every begun view from slot 47 down to 0, then the text overlay. Empties the
    /// packet store and the primitive buffers.
    static void execute();
    /// Selects the window and its whole area.
    static void executeEnd();
    /// Counts the frame, sleeps until it is due (60 / `_sSystem::ulIntervalCount` a second) and
    /// shows it. Does nothing before graphics are ready.
    static void waitFrame();
    /// Whether the frame that `waitFrame` last ended came a whole frame or more after it was due.
    /// A virtual clock makes frames late only where its owner moves it on, as a test may for the
    /// time that a draw takes.
    static bool isFrameLate() { return frameLate_; }
    static void setPreSceneCallBack(void (*proc)(void*), void* data);
    static void setPostSceneCallBack(void (*proc)(void*), void* data);
    /// Rewinds the packet store that all views share.
    static void initializePacket();

    /// While drawing is off, `execute` and `waitFrame` make no OpenGL call but still do the
    /// frame's housekeeping (see `_sSceneManager::skipPacketList`), so the game runs as it does
    /// when watched. May change from one frame to the next.
    static void setDrawEnabled(bool enabled) { drawEnabled_ = enabled; }
    static bool isDrawEnabled() { return drawEnabled_; }

    /// Prepares for drawing from a callback: pixel coordinates, white, and no texture, culling,
    /// fog, blending or depth test.
    static void initializeDirectRender();
    /// Returns to the state of the pass (opaque or transparent) that the callback interrupted.
    static void terminateDirectRender();

    /// Gives `texture` storage that a view can draw or copy into. `format` is a TEXTURE_FORMAT.
    static void createRenderTexture(_sSerial::_sTexture* texture, uint16_t width, uint16_t height,
                                    uint8_t format);
    static void destroyRenderTexture(_sSerial::_sTexture* texture);
    /// Gives `texture` cleared storage and a lock buffer of four bytes a texel for its owner.
    static void createTexture(_sSerial::_sTexture* texture, uint16_t width, uint16_t height,
                              uint8_t format);
    static void destroyTexture(_sSerial::_sTexture* texture);
    /// Makes a texture from a DDS image. On success the caller owns one reference to each of the
    /// two records; on failure the reason is printed and nothing is returned.
    static bool createTextureFromFile(const char* path, _sSerial::_sTexture** texture,
                                      _sSerial::_sTextureImage** image);
    static bool createTextureFromMemory(const void* data, uint32_t size,
                                        _sSerial::_sTexture** texture,
                                        _sSerial::_sTextureImage** image);

    static bool createOcclusionQuery(uint32_t* name);
    static void destroyOcclusionQuery(uint32_t name);
    static void startOcclusionQuery(uint32_t name);
    static void endOcclusionQuery(uint32_t name);
    /// Waits for the number of samples that passed.
    static uint32_t getOcclusionResult(uint32_t name);

    static constexpr auto& pSceneDatabaseList = _sSerial::DatabaseTable::slots;
    static constexpr auto* pMapSceneDatabase = &_sSerial::DatabaseTable::names;
    static inline _sSceneManager* pSceneManagerList[kViewSlots] = {};
    static inline _sLight* pLightList[kLightSlots] = {};
    /// The view being drawn; null outside `execute`.
    static inline _sSceneManager* pCurrentSceneManager = nullptr;
    static inline _sShaderManager* pShaderManager = nullptr;
    static inline void (*pPreSceneCallbackProc)(void*) = nullptr;
    static inline void* pPreSceneCallbackData = nullptr;
    static inline void (*pPostSceneCallbackProc)(void*) = nullptr;
    static inline void* pPostSceneCallbackData = nullptr;
    /// The window's own surface.
    static inline _sSceneFrameBuffer* _pPrimaryFrameBuffer = nullptr;
    static inline uint32_t ulFSAASample = 0;
    static inline uint32_t ulFSAASampleQuality = 0;
    static inline bool _bIsUseFBO = true;
    /// The application's wish to lose packets that do not fit. They are refused in any case.
    static inline bool bPacketOverflowIgnore = false;
    /// A packet was refused since the last draw phase began.
    static inline bool bPacketOverflow = false;
    static inline float fZBufferNear = 0.0f;
    /// The value that depth buffers are cleared to.
    static inline float fZBufferFar = 1.0f;
    /// Added to every texture's level-of-detail bias.
    static inline float fTextureLODBiasBase = 0.0f;

private:
    static inline bool drawEnabled_ = true;
    static inline bool frameLate_ = false;
};
