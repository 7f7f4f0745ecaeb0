#pragma once

#include "engine/render/scene/model.h"
#include "game/collision/model_module.h"

#include <array>

class HVZOsoSightModule;

namespace _sSerial {
class _sSceneDatabase;
}

/// The model collision of a set piece. It latches the last hit of a player's scoring shot, which
/// stays until the owner clears it.
class OsoCollisionModule : public HVZCollisionModelModule {
public:
    explicit OsoCollisionModule(int32_t count) : HVZCollisionModelModule(count) {}

    int32_t getCollisionL(const Checker* checker, const _sVector3d& end, const _sVector3d& start,
                          void* data) override;
    /// The latch alone; nothing for a null result.
    void setHitData(const tagNL_COLLI_RESULT* result, const Checker* checker);

    /// Binds the polygons to the entry and links it, or does neither without them.
    void bind(HVZPlt::CollisionObject* object, const _sMatrix34* matrix);
    /// Relinks where the matrix is now, if there is anything to link.
    void relink();

    bool bHit = false;
    _sVector3d vHitPos;

private:
    bool bound_ = false;
};

/// One appearance of a set piece or of one of its pieces.
struct OsoForm {
    HVZPlt::CollisionObject* pColli = nullptr;
    int32_t iShape = -1;
};

/// A serialised collision file of the banks, if it holds polygons; null otherwise.
HVZPlt::CollisionObject* loadOsoCollision(const char* name);

/// What every set piece has: a type, a state, a matrix, a model and its collision.
class HVZOso {
public:
    enum Type : int32_t { kSmallStalactite = 1, kLargeStalactite = 2, kSignboards = 3 };
    enum State : int32_t { kDown = 1, kStanding = 2 };

    HVZOso();
    HVZOso(const HVZOso&) = delete;
    HVZOso& operator=(const HVZOso&) = delete;

    /// Window pixels from the top left, and in z the depth divided by 16777215, as the game camera
    /// sees the point. Negative depth: behind the camera.
    static void getProject(_sVector3d* out, const _sVector3d* point, const _sMatrix34* matrix);
    /// The window pixels that a length covers at `matrix` * `point`.
    static float getProjectLength(const _sVector3d* point, float length, const _sMatrix34* matrix);

    /// The sight modules in their order, for the automatic player.
    int32_t getSightNum() const { return sightCount_; }
    const HVZOsoSightModule* getSight(int32_t index) const {
        return index >= 0 && index < sightCount_ ? sights_[index] : nullptr;
    }

    int32_t iNo = 0; ///< In the manager's table.
    int32_t iType = 0;
    int32_t iState = kStanding;
    int32_t iTimer = 0; ///< Frames.
    _sVector3d vPos;
    _sMatrix34 mWorld;
    _sSerial::_sSceneDatabase* pScene = nullptr;
    _sMatrix34 mModel; ///< The model's world matrix, which its collision follows.
    _sModel model;
    /// Its `vHitPos` is the point that sight hits are tested with.
    OsoCollisionModule collision{1};

protected:
    void addSight(HVZOsoSightModule* sight) { sights_[sightCount_++] = sight; }

private:
    std::array<HVZOsoSightModule*, 3> sights_{};
    int32_t sightCount_ = 0;
};

/// Both players are in play.
bool osoBothPlayersIn();
/// Starts a set piece's effect at a point; the slot is left to the bridge's clean-up.
void osoStartEffect(int32_t dataNo, const _sVector3d& position, const _sVector3d& direction);
