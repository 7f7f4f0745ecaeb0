#pragma once

#include "engine/math/fwd.h"
#include "game/core/task.h"

#include <array>
#include <memory>

class HVZEventModule;

/// Records the set pieces made during one stage play and ends those still there with it. It also
/// owns the stage's "hvzOso" mailbox, whose events it only acknowledges.
class HVZOsoManager : public _acpTask<HVZOsoManager> {
public:
    static constexpr int32_t kMaxOso = 50;

    HVZOsoManager();
    ~HVZOsoManager() override;

    void calc();
    void draw() {}

    /// Makes a small (1) or large (2) stalactite at the matrix, or the signboards (3), and
    /// answers the count of set pieces. With another type, or with the table full, it makes none.
    int32_t setOso(int32_t type, const _sMatrix34& matrix);
    /// Marks every bullet hole for deletion.
    static void DeleteBulletMark();

    /// For the automatic player: writes the place of the last marker that is on, over the pieces in
    /// their order and each piece's sights in theirs. False when there is none.
    bool getLastSightPos(_sVector3d& position) const;

    int32_t getOsoNum() const { return iOsoNum; }
    TaskHandle getOsoTaskID(int32_t index) const {
        return index >= 0 && index < iOsoNum ? aOsoTaskID[index] : kNoTask;
    }

private:
    std::unique_ptr<HVZEventModule> pEventModule;
    std::array<TaskHandle, kMaxOso> aOsoTaskID{};
    int32_t iOsoNum = 0;
};

/// Set by the stage's loop; null outside a stage.
inline HVZOsoManager* g_pOsoManager = nullptr;

/// The group of signboards, a small stalactite and a large one. Each answers the count of set
/// pieces, and does nothing outside a stage.
int32_t new_OsoKanban();
int32_t new_OsoShounyuM(const _sMatrix34& place);
int32_t new_OsoDainyuM(const _sMatrix34& place);
