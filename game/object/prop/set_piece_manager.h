#pragma once

#include "engine/math/fwd.h"
#include "game/core/task.h"

/// Creates and drives the set pieces that the stage's script asks for.
class HVZOsoManager : public _acpTask<HVZOsoManager> {
public:
    HVZOsoManager();
    ~HVZOsoManager() override;

    /// For the automatic player: writes the place of the last marker that is on, over the pieces in
    /// their order and each piece's sights in theirs. False when there is none.
    bool getLastSightPos(_sVector3d& position) const;
};

/// Set by the stage's loop; null outside a stage.
inline HVZOsoManager* g_pOsoManager = nullptr;

/// The group of signboards, a small stalactite and a large one.
void new_OsoKanban();
void new_OsoShounyuM(const _sMatrix34& place);
void new_OsoDainyuM(const _sMatrix34& place);
