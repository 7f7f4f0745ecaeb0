#pragma once

#include "engine/math/vector3.h"
#include "engine/runtime/id_manager.h"

#include <cstdint>
#include <memory>
#include <vector>

class HVZEventModule;
class TObjAnim;

/// What the breakable props' landing cues need: they play only while it is not -1.
inline int32_t g_iHvzObjSoundMode = 1;

/// Turns the stage's events for "hvzObj" into game objects and characters, and keeps the *cell*:
/// the last story object that a later event must reach again. It owns only its event module; the
/// objects belong to the task system. One frame step a frame, after the rest of the stage.
///
/// An event's first parameter is its type: -1 the object sound mode, 0 the ally jeep, 1 a scripted
/// scene (stage and scene number follow), 2 a creature, 3 the floating stage.
class HvzObjEventManager {
public:
    /// The reply that tells the stage that the ally jeep has advanced.
    static constexpr int32_t kReplyAdvanced = 7;
    /// The watch word while the bridge waits for the jeep.
    static constexpr int32_t kWatchJeep = 2;

    HvzObjEventManager();
    ~HvzObjEventManager();

    /// The module's set-up and its removal; the constructor and destructor do the same.
    void init();
    void finish();

    /// The event step, then the cell check.
    void calc();
    void procPost() { checkCell(); }
    void draw() {}
    void procEventCheck();

    /// Whether there is a bridge whose cell lives.
    static bool s_hasCell();
    /// The cell's position; zero without one.
    static _sVector3d s_getCellPos();

    HVZEventModule* module() { return module_.get(); }
    TaskHandle cellId() const { return cellId_; }

private:
    struct NeckRider {
        TaskHandle id;
        const _sMatrix34* neck;
    };

    void dispatch();
    void dispatchJeep();
    void dispatchCreature();
    void dispatchScene(int32_t stage, int32_t scene);
    void dispatchStage1(int32_t scene);
    void dispatchStage3(int32_t scene);
    void dispatchStage5(int32_t scene);
    void dispatchStage6(int32_t scene);
    void makeGunners(int32_t scene);
    void makeNeckRiders(const char* const (&animations)[3], bool capped);
    void makePilot(const char* animation);
    void makeTentacles();
    void watch();
    void checkCell();
    /// Objects that rode the elephant's neck let go once that ride has gone.
    void checkNeckRiders();

    void setCell(TaskHandle id, const _sMatrix34* matrix) {
        cellId_ = id;
        cellMatrix_ = matrix;
    }
    /// The cell, when it is a live animation object.
    TObjAnim* cellAnimation() const;

    std::unique_ptr<HVZEventModule> module_;
    TaskHandle cellId_ = kNoTask;
    const _sMatrix34* cellMatrix_ = nullptr;
    std::vector<NeckRider> neckRiders_;
};

/// Set by the stage's loop; null outside a stage.
inline HvzObjEventManager* g_pObjEventManager = nullptr;
