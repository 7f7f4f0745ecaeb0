#pragma once

#include "game/core/task.h"
#include "game/object/prop/prop_factory.h"

#include <array>

class HvzObjModulePhysicsCore;

/// The breakable props that the factory has made, newest first. The task exists only while it has
/// any: the first registration makes it, and it ends itself in the first frame that finds none of
/// them alive. It never owns a prop.
class TObjOsoManager : public _acpTask<TObjOsoManager> {
public:
    /// Types that have a count.
    static constexpr int32_t kTypeCount = 14;

    struct _sCell {
        TaskHandle iTaskID;
        int32_t iSerial; ///< Its registration number, counted since the program started.
        eOBJOSOTYPE eType;
        int32_t iSubType;
        _sCell* pNext = nullptr; ///< Older.
        _sCell* pPrev = nullptr; ///< Newer.
        TObjBase* pObject;
        HvzObjModulePhysicsCore* pCore; ///< May be null.
    };

    static inline TObjOsoManager* s_pOsoManager = nullptr;
    static inline int32_t s_iCount = 0;      ///< Cells of all registries.
    static inline int32_t s_iCountTotal = 0; ///< Cells ever made.

    static void s_add(TaskHandle taskID, eOBJOSOTYPE type, int32_t subType,
                      HvzObjModulePhysicsCore* core, TObjBase* object);
    /// As the last count found them; 0 without a registry and for a type that has no count.
    static int32_t s_getObjOsoNum(eOBJOSOTYPE type);

    // The newest prop. Without a registry each says so on the console; with a prop that has ended
    // they do nothing.
    static bool s_isLastAlive();
    static void s_setLastAliveTime(float seconds);
    static void s_setLastVelocity(const _sVector3d& velocity);
    static void s_setLastWorldMat(const _sMatrix34& matrix);

    ~TObjOsoManager() override;

    /// Forgets the props that have ended and counts the others.
    void calc();
    void draw() {}
    /// Frees every cell.
    void init() { finish(); }
    void finish();

private:
    TObjOsoManager();

    static bool isAlive(const _sCell& cell);
    /// The newest cell whose prop lives, else null; `message` is printed without a registry.
    static _sCell* lastAlive(const char* message);
    void unlink(_sCell* cell);

    std::array<int32_t, kTypeCount> aiObjOsoNum{};
    _sCell* pCellTop = nullptr;
};
