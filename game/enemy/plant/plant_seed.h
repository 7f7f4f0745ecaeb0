#pragma once

#include "engine/render/scene/standard_model.h"
#include "game/enemy/enemy.h"
#include "game/enemy/sight.h"
#include "game/sound/cues.h"

#include <memory>

class SeedManager;

/// A seed of the plant boss: it rises from its arm to a hover point, waits for its turn and flies
/// at the players' view, where it hurts them, unless a player shoots it on the way.
class TEnemySeed : public EnemyTask<TEnemySeed, HVZEnemyCollisionNoModelModule> {
public:
    enum State : int32_t {
        kRise = 0,
        kHover = 1,
        kHitDone = 30,
        kFlight = 70,
        kEnding = 80,
        kEnded = 81
    };
    static constexpr int32_t kFlightFrames = 60;

    TEnemySeed(const _sVector3d& start, const _sVector3d& target, int32_t delay, float life);
    ~TEnemySeed() override;

    void calc() { modules.calc(); }
    void draw();
    void setManager(SeedManager* owner) { manager = owner; }
    SeedManager* getManager() const { return manager; }

    int32_t getState() const { return state; }
    int32_t getDelay() const { return delay; }
    const _sVector3d& getPlace() const { return position; }
    const _sVector3d& getRiseTarget() const { return target; }
    const _sVector3d& getScreenTarget() const { return screenTarget; }
    float getArcAmplitude() const { return arcAmplitude; }
    const _sVector3d& getArcAxis() const { return arcAxis; }
    const _sVector3d& getScale() const { return scale; }
    bool isSightOn() const { return sightOn; }
    const HVZSightTimeModule& getSight() const { return sight; }
    int32_t getEffectSlot() const { return effectSlot; }
    SoundHandle getFlightSound() const { return flightSound; }

private:
    void init(const _sVector3d& start, const _sVector3d& target, int32_t delay, float life);
    void launch();
    void releaseAll();
    void writeMatrix();

    void beginDeathFunc() override;
    CueId getSoundCodeFunc(HVZEnemySoundModule::ITEM_SE item) override;
    void ebProcessPrevFunc() override { ++timer; }
    void ebProcessAIFunc() override;
    void ebProcessMotionFunc() override;
    void ebProcessPostFunc() override {}

    _sStandardModel model;
    bool hasModel = false;
    HVZSightTimeModule sight;
    _sMatrix34 world = _sMatrix34::unit;
    _sVector3d position;
    _sVector3d start;
    _sVector3d target;
    _sVector3d spin;
    _sVector3d scale = _sVector3d::one;
    _sVector3d arcAxis;
    float arcAmplitude = 0;
    _sVector3d screenTarget;
    _sVector3d screenStart;
    bool sightOn = false;
    float sightRadius = 5;
    int32_t state = kRise;
    int32_t timer = 0;
    int32_t delay = 0;
    int32_t effectSlot = -1;
    SoundHandle flightSound = kNoSound;
    SeedManager* manager = nullptr;
};

/// One volley of seeds: it makes them, keeps their table and says when all are gone. There is one
/// at a time, made on demand and deleted after its volley.
class SeedManager : public _acpTask<SeedManager> {
public:
    static SeedManager* getInstance();
    /// Ends the volley's seeds and the instance; nothing without one.
    static void deleteInstance();
    static SeedManager* instance() { return my; }

    ~SeedManager() override;

    void init();
    /// The reference point, whose z bounds the hover points.
    void setPos(const _sVector3d& position) { reference = position; }
    /// The launch points.
    void setPos(const _sVector3d* positions, int32_t count);
    void startAttack();
    void calc();
    void draw() {}
    bool isStartAttack() const { return started; }
    bool isFinish() const { return finished; }
    /// A seed has gone: its entry is cleared.
    void destMember(const TEnemySeed* seed);

    int32_t getSeedCount() const { return count; }
    int32_t getLiveCount() const { return live; }
    TEnemySeed* getSeed(int32_t index) const { return seeds[size_t(index)]; }

private:
    SeedManager() : _acpTask(kLINK_END) {}

    static inline SeedManager* my = nullptr;

    bool started = false;
    bool finished = false;
    _sVector3d reference;
    std::unique_ptr<_sVector3d[]> positions;
    int32_t count = 0;
    std::unique_ptr<TEnemySeed*[]> seeds;
    int32_t live = 0;
};

/// The launch delays of a volley, and the heights that go with them.
struct SeedSchedule {
    int32_t delay;
    float height;
};
SeedSchedule seedScheduleOf(int32_t seed, int32_t count, float& runningDelay);
