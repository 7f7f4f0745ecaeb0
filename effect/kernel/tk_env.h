#pragma once

#include "effect/kernel/tk_attribute.h"
#include "effect/kernel/tk_primitive.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class _sCamera;
class _sFontManager;
class _sPrimitive;
class _sSceneManager;
class TkCamera;
class TkEnv;
class TkScreen;

namespace _sSerial {
class _sSceneDatabase;
}

inline constexpr uint32_t TK_ENV_PRIMITIVE_MAX = 1024;

/// The environment that everything draws into; null while there is none.
extern TkEnv* g_pEnv;

/// The effects' drawing state for one scene manager, whose id (its slot) it shares: cameras, the
/// attribute, and this frame's primitives. Drawing allocates nothing. Main thread only.
///
/// A push that finds its stack full is refused, and so is the pop that belongs to it.
class TkEnv {
public:
    static constexpr uint32_t kMaxCameras = 8;
    static constexpr uint32_t kCameraIds = 48;
    static constexpr uint32_t kAttributeDepth = 256;
    static constexpr uint32_t kVertexBudget = 10240;
    static constexpr uint32_t kStoreBytes = 204800;

    TkEnv(const TkEnv&) = delete;
    TkEnv& operator=(const TkEnv&) = delete;
    ~TkEnv();

    /// Does nothing when the scene manager has an environment. Effects reach it by `cameraId`, or
    /// by its own id when that is 0. A default one becomes current and wraps the attached camera.
    static void createTkEnv(_sSceneManager* sceneManager, bool isDefault, uint32_t cameraId);
    static void TerminateTkEnv();
    /// Null when that scene manager has none.
    static TkEnv* get(uint32_t id);
    /// 0 means the default one. An id without an environment changes nothing.
    static void setCurrent(uint32_t id);
    static void setCurrentByCameraId(uint32_t cameraId);
    /// 0 for an id that was given to no scene manager; nothing for an impossible one.
    static std::optional<uint32_t> sceneManagerIdOfCamera(uint32_t cameraId);

    /// Of the current environment. Null without one, and for a camera with no engine camera.
    static TkCamera* currentCamera();
    static _sSceneManager* currentSceneManager() {
        return g_pEnv ? g_pEnv->sceneManager_ : nullptr;
    }

    // The engine's matrix stack, which all environments share.
    static void PushMatrix();
    static void PopMatrix();
    static WdMatrix* GetCurrentMatrix();
    static void SetCurrentMatrix(const WdMatrix* matrix) { *GetCurrentMatrix() = *matrix; }

    /// Save and restore `attribute`.
    void pushAttribute();
    void popAttribute();
    uint32_t attributeDepth() const { return attributeDepth_; }
    /// Called before the blend type changes; nothing needs saving for that.
    void _stackAttribute() {}
    /// Sets the engine's blend state at once. An unknown type does nothing.
    void ExecBlendMode(uint32_t blendType);

    /// Null once the effect system has let go of it.
    _sSceneManager* sceneManager() const { return sceneManager_; }
    void SetSceneManager(_sSceneManager* sceneManager) { sceneManager_ = sceneManager; }
    uint16_t sortGroup() const { return sortGroup_; }
    void SetSortGroup(uint32_t group) { sortGroup_ = static_cast<uint16_t>(group); }
    /// Has text drawn from now on join the current sort group.
    void passSortGroupToFonts() const;
    /// What the polygon and particle functions draw with.
    bool SetTexture(TkTexture* texture, int32_t surface);
    TkTexture* texture() const { return texture_; }
    int32_t surface() const { return surface_; }
    /// Clears a dying container out of every environment.
    static void forgetTexture(const TkTexture* texture);
    static void forgetCamera(const TkCamera* camera);

    /// Selects that listed camera in every environment, or its first when it has fewer.
    static void setCameraResourceIndex(uint8_t index);
    /// Takes the camera over and lists it, if there is room. Does nothing when the name is taken.
    void registCamera(const char* name, TkCamera* camera);
    TkCamera* getCamera(const char* name) const;
    /// Lists a camera that stays the caller's.
    void SetCamera(TkCamera* camera);
    /// Makes that listed camera (or the first) current and attaches it to the scene manager.
    void SetCameraByIndex(uint8_t index);
    bool isRegisted(const _sCamera* engineCamera) const;
    /// Leaves a gap in the list: later cameras keep their indices.
    void removeCamera(const TkCamera* camera);

    /// Has the scene manager call `DrawAllPrimitive` when it draws this frame.
    void AddCallback();
    /// Makes all primitives of that environment available again.
    static void DrawAllPrimitive(void* environment);
    int32_t GetRestVertexCount() const {
        return static_cast<int32_t>(kVertexBudget - vertexCount_);
    }
    /// The primitive that is submitted next; null when this frame's are used up.
    _sPrimitive* nextPrimitive();
    /// Counts `nextPrimitive` as used. False when it was the last.
    bool consumePrimitive(uint32_t vertexCount);

    // The store gathers vertices for one submission. A vertex that finds it full is dropped.
    enum StoreType : uint32_t { kTextureVertices = 0, kParticleVertices = 1 };
    void SetPrimitiveStoreType(uint32_t type) { storeType_ = type; }
    void SetPrimitiveStoreCorner(uint32_t stripLength) { storeCorner_ = stripLength; }
    void ResetPrimitiveStore();
    void AddPrimitiveStoreVertex(const TkTextureVertex* vertex) { textureStore_.add(*vertex); }
    void AddPrimitiveStoreVertex(const TkParticleVertex* vertex) { particleStore_.add(*vertex); }
    /// Where the next particle vertex goes, to be built in place. Once the store is full, a place
    /// whose vertex is dropped.
    TkParticleVertex& NextParticleStoreVertex() { return particleStore_.next(); }
    /// Submits the vertices of the store's type and empties it.
    void EntryPrimitiveStore();

    TkAttribute attribute;
    TkCamera* camera = nullptr; ///< The one selected last.
    TkScreen* screen = nullptr; ///< For modules to set.
    _sFontManager* fontManager = nullptr;
    /// Cameras built from now on show one unit per pixel, whatever screen they were made for.
    bool autoPerPixel = false;

    static inline uint32_t _defaultID = 0;
    static inline uint32_t _currentIndex = 0;
    static inline TkCamera* _pDefaultCamera = nullptr;
    static inline uint8_t _cameraResourceIndex = 0;
    /// The most particles of one set that are drawn. Read when the first environment is made.
    static inline uint32_t _particleVtxBufSize = 512;
    static inline std::vector<TkParticleVertex> _pParticleVertexBuffer;
    /// The databases that wait for others. Exists while the effect system does.
    static inline std::set<_sSerial::_sSceneDatabase*>* g_pSceneDatabaseMap = nullptr;

private:
    explicit TkEnv(_sSceneManager* sceneManager);
    void makeDefault(uint32_t id);
    void destroyCameras();

    static inline std::map<uint32_t, TkEnv*>* _pEnvMap = nullptr;
    static inline std::array<uint32_t, kCameraIds> _cameraID2SceneManIDTable = {};

    _sSceneManager* sceneManager_;
    TkTexture* texture_ = nullptr;
    int32_t surface_ = 0;
    uint16_t sortGroup_ = 0;

    std::array<TkAttribute, kAttributeDepth> savedAttributes_;
    uint32_t attributeDepth_ = 0; ///< Counts refused pushes too.

    std::array<TkCamera*, kMaxCameras> cameraList_ = {};
    uint32_t cameraCount_ = 0;
    std::map<std::string, TkCamera*, std::less<>> _pTkCameraMap;
    std::unique_ptr<TkCamera> defaultCamera_;

    std::unique_ptr<_sPrimitive[]> primitives_;
    std::array<TkPrimitive, TK_ENV_PRIMITIVE_MAX> primitiveRecords_;
    uint32_t primitiveCount_ = 0;
    uint32_t vertexCount_ = 0;

    /// Vertices of one kind, in room made at the start. Here, so that the modules' loops that fill
    /// it take it in and write each vertex straight to its place.
    template <class Vertex>
    struct Store {
        static constexpr uint32_t kCapacity = kStoreBytes / sizeof(Vertex);

        void add(const Vertex& vertex) {
            if (count < kCapacity) {
                vertices[count++] = vertex;
            }
        }
        Vertex& next() { return count < kCapacity ? vertices[count++] : dropped; }

        std::unique_ptr<Vertex[]> vertices = std::make_unique<Vertex[]>(kCapacity);
        uint32_t count = 0;
        Vertex dropped;
    };

    Store<TkTextureVertex> textureStore_;
    Store<TkParticleVertex> particleStore_;
    uint32_t storeType_ = kTextureVertices;
    uint32_t storeCorner_ = 0;
};

/// Restores an environment's attribute at the end of a scope.
class TkAttributeScope {
public:
    explicit TkAttributeScope(TkEnv& env) : env_(env) { env_.pushAttribute(); }
    TkAttributeScope(const TkAttributeScope&) = delete;
    TkAttributeScope& operator=(const TkAttributeScope&) = delete;
    ~TkAttributeScope() { env_.popAttribute(); }

private:
    TkEnv& env_;
};
