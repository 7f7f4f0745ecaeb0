#pragma once

#include "game/core/task.h"
#include "game/enemy/flea/flea_group.h"
#include "game/enemy/option_data.h"

#include <array>
#include <memory>

class HVZEnemyBase;

/// What a stage's flea order makes: pass points on the ground between the place and the camera,
/// routes through them, and one to three groups of fleas on the routes. It steps its groups and
/// ends when none has fleas left. It is no enemy itself.
class FleaManager : public _acpTask<FleaManager> {
public:
    /// The options of a flea swarm.
    class SOptionData : public HVZEnemyOptionData {
    public:
        int32_t swarmType = 0;
    };

    enum SwarmType : int32_t {
        kOneGroup = 0,     ///< 50 fleas.
        kTwoGroups = 1,    ///< Side by side.
        kFromTheVilla = 2, ///< From three points of the arrangement, one group after another.
    };

    static constexpr int32_t kMostGroups = 5;
    static constexpr int32_t kPassPoints = 64;
    static constexpr int32_t kPointsPerSet = 15;
    static constexpr int32_t kMostRoutes = 10;
    static constexpr int32_t kMostRoutePoints = 16;

    /// Managers at work, over all stages.
    static inline int32_t s_iCount = 0;

    FleaManager();
    ~FleaManager() override;

    void init_pass_point00(const _sVector3d* around);
    /// `fallback` stands for an arrangement point that cannot be found.
    void init_pass_point01(const _sVector3d& fallback);
    void init_type00();
    void init_type01();
    void init_type02();
    void startAttack();
    void calc();

    bool isStartAttack() const { return started_; }
    bool isFinish() const { return finished_; }
    int32_t getSwarmType() const { return swarmType_; }
    void setSwarmType(int32_t type) { swarmType_ = type; }
    const FleaGroup* getGroup(int32_t slot) const { return groups_[slot].get(); }
    const _sVector3d& getPassPoint(int32_t index) const { return passPoints_[index]; }
    int32_t getFrame() const { return frame_; }

    /// A pass point lies `toCamera` of the way from its layout's point to the camera, and `across`
    /// units to the side.
    struct Place {
        float toCamera;
        float across;
    };
    using Layout = std::array<Place, kPointsPerSet>;

private:
    void layPassPoints(const _sVector3d& q, int32_t first, const Layout& layout);
    void setRoute(int32_t route, std::initializer_list<int32_t> points, int32_t offset = 0);
    void addGroup(int32_t fleas, int32_t route);

    std::array<std::unique_ptr<FleaGroup>, kMostGroups> groups_;
    std::array<_sVector3d, kPassPoints> passPoints_{};
    bool started_ = false;
    bool finished_ = false;
    int32_t groupNumber_ = 0;
    int32_t frame_ = 0;
    int32_t extraGroups_ = 0;
    std::array<std::array<_sVector3d, kMostRoutePoints>, kMostRoutes> routes_{};
    std::array<int32_t, kMostRoutes> routeLengths_{};
    int32_t swarmType_ = kOneGroup;
};

/// Makes a swarm at the matrix's place and answers null: the fleas are the enemies.
HVZEnemyBase* new_EnemyFleaManager(const _sMatrix34& matrix, const HVZEnemyOptionData* options);
