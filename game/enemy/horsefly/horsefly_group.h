#pragma once

#include "engine/math/vector3.h"
#include "game/core/task.h"
#include "game/sound/cues.h"

#include <vector>

class TEnemyHorsefly;

/// A formation of horseflies. It takes free flies from the swarm, circles with them in front of
/// the camera ("around"), then leads them along a path that closes on the camera ("attack"), on
/// which each member in turn dives at the screen. When it ends, its flies are free again.
///
/// A member's rank is its place in the member list, 0 at the front. In the attack each member aims
/// at where the leader's path was rank frames before.
class TEnemyHorseflyGroup : public _acpTask<TEnemyHorseflyGroup> {
public:
    enum CALC_MODE : int32_t { CALC_NONE = 0, CALC_AROUND = 1, CALC_ATTACK = 2 };

    static constexpr int32_t kTimeUpFrames = 900;
    static constexpr int32_t kPhases = 1000;

    static inline int32_t s_iMemberNum = 15;
    static inline int32_t s_iModeFlyAroundTimer = 120;
    static inline int32_t s_iModeAttackTimer = 240;
    /// Shares of the attack: members may dodge up to the first, and from it on they start their
    /// sounds and runs at the others' points of the path.
    static inline float s_fEnableEscapeRatio = 0.5f;
    static inline float s_fEnableSoundRatio = 0.6f;
    static inline float s_fEnableAttackRatio = 0.95f;
    /// Groups in the attack now.
    static inline int32_t s_iInAttack = 0;
    static int32_t getAttackGroupNum() { return s_iInAttack; }
    static inline int32_t s_iID = 0;

    /// Null, making nothing, while there is no swarm. The group starts after `wait` frames.
    static TEnemyHorseflyGroup* create(int32_t wait);
    ~TEnemyHorseflyGroup() override;

    void calc();
    void calcAround();
    void calcAttack();
    /// The members' centre.
    void calcPos();
    void setCalcMode(CALC_MODE mode);
    /// Takes `n` free flies, and all that are free when fewer than `n` would be left.
    void catchHorsefly(int32_t n);

    /// The point of the attack path for a rank, with the path's start and end; answers how far
    /// along it lies, from 0 to 1.
    float getAttackCtrlPos(_sVector3d* out, _sVector3d* start, _sVector3d* end, int32_t rank) const;
    void getTgtPos(_sVector3d& out, int32_t rank) const;
    bool isTimeUp() const { return modeTime_ >= modeTimeLimit_; }
    bool isEnableEscape() const;

    int32_t getMyRank(const TEnemyHorsefly* fly) const;
    TEnemyHorsefly* getNext(const TEnemyHorsefly* fly) const;
    TEnemyHorsefly* getPrev(const TEnemyHorsefly* fly) const;
    void swapPrev(const TEnemyHorsefly* fly);
    void addList(TEnemyHorsefly* fly);
    void delList(const TEnemyHorsefly* fly);
    /// New motion goals for every member, as the mode asks.
    void setParam();

    void preInit(int32_t wait);

    CALC_MODE getCalcMode() const { return calcMode_; }
    int32_t getModeTime() const { return modeTime_; }
    int32_t getModeTimeLimit() const { return modeTimeLimit_; }
    int32_t getPathPhase() const { return pathPhase_; }
    int32_t getId() const { return id_; }
    bool hasStarted() const { return stage_ == Stage::Running; }
    const _sVector3d& getGroupPos() const { return groupPosition_; }
    const _sVector3d& getSoundPos() const { return soundPosition_; }
    const std::vector<TEnemyHorsefly*>& getMembers() const { return members_; }

    void setHasCamTarget(bool on) { camOn_ = on; }
    bool hasCamTarget() const { return camOn_; }
    void setCamTargetPos(const _sVector3d& point) { camPoint_ = point; }
    const _sVector3d& getCamTargetPos() const { return camPoint_; }
    void setCamTargetRadius(float radius) { camRadius_ = radius; }
    float getCamTargetRadius() const { return camRadius_; }
    void setCamTargetType(int32_t type) { camType_ = type; }
    int32_t getCamTargetType() const { return camType_; }
    void setCamTargetPriority(int32_t priority) { camPriority_ = priority; }
    int32_t getCamTargetPriority() const { return camPriority_; }

private:
    enum class Stage { Waiting, Starting, Running };

    explicit TEnemyHorseflyGroup(int32_t wait);
    void initWait();
    void init();
    void run();
    /// What the destructor does: frees the members and leaves the swarm.
    void terminateGroup();
    _sVector3d pathPoint(float phase, float deltaX, float deltaY) const;
    _sVector3d avoidScenery(_sVector3d point) const;

    _sVector3d groupPosition_;
    _sVector3d soundPosition_;
    std::vector<TEnemyHorsefly*> members_;
    int32_t pathPhase_ = 0;
    int32_t modeTime_ = 0;
    int32_t modeTimeLimit_ = 0;
    int32_t wait_ = 0;
    int32_t attackTime_ = 0;
    int32_t aroundTime_ = 0;
    float pathSpeed_ = 1;
    SoundHandle sound_ = kNoSound;
    int32_t id_ = -1;
    bool camOn_ = false;
    _sVector3d camPoint_;
    float camRadius_ = 0;
    int32_t camType_ = 0;
    int32_t camPriority_ = 0;
    float targetDistance_ = 0;
    CALC_MODE calcMode_ = CALC_NONE;
    Stage stage_ = Stage::Waiting;
};
