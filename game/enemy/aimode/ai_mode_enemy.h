#pragma once

#include "engine/math/random.h"
#include "game/enemy/aimode/ai_mode_options.h"
#include "game/enemy/enemy.h"
#include "game/object/physics/body_registry.h"
#include "game/object/physics/physics_core.h"
#include "game/sound/cues.h"

/// Keeps a body that hovers in front of the players moving with the camera.
struct CameraAttach {
    /// Moves the body by `rate` of the camera's movement since the last call, and tilts it with it.
    void follow(HvzObjModulePhysicsCore& body, float rate);

    _sMatrix34 lastWorld;
    _sMatrix34 cameraRelative;
};

/// Adds `rate` of the way from the body to the middle of the screen, at the body's depth, to its
/// velocity. Nothing happens while the camera has no depth range.
void goScreenCenter(HvzObjModulePhysicsCore& body, float rate);

/// Whether no enemy of the kind of `enemy` is alive but `enemy` itself.
bool isAloneOfItsKind(const HVZEnemyBase& enemy);

/// A world matrix in the camera's axes.
_sMatrix34 toCameraSpace(const _sMatrix34& world);
/// The camera-space point in the world.
_sVector3d fromCameraSpace(const _sVector3d& point);

/// The enemies that run a machine of numbered modes on one point body, and share attack slots with
/// the other live members of their class.
///
/// `T` gives its modes and values as static members:
///
///     static constexpr int32_t kModeFirst, kModeDeath;
///     static constexpr int32_t kAttackNumMax;     // slots at start-up
///     static inline float s_fCollisionSqueezeR, s_fDefAeY;
///     static bool isAttackMode(int32_t mode);
///     void procAiMode();                          // the handler of the current mode
///     void resetForMode() {}                      // more of the change step, if it has any
///
/// Its constructor loads, places and registers the body; the base links it into the class group
/// and gives back its slot, its cue and its body when it ends.
template <class T, class Collision = HVZEnemyCollisionNoModelModule>
class AiModeEnemy : public EnemyTask<T, Collision> {
public:
    static constexpr float kFrameTime = 1.0f / 60; ///< Seconds that the mode timers add a frame.

    using Member = AiModeEnemy;

    // Shared by all members of the class. The group is linked through the base, which exists
    // before and after the class itself.
    static inline Member* s_pLast = nullptr;
    static inline int32_t s_eVarietyCreate = 0; ///< Of the next member that a factory makes.
    static inline int32_t s_iAttackNum = 0;     ///< Members that hold an attack slot.
    static inline float s_fAttackWaitTimer = 0; ///< Seconds until the next slot may be taken.
    static inline int32_t s_iAttackNumMax = T::kAttackNumMax;

    /// Whether every member from this one on, of the group, is asked for `mode` or is dying.
    bool getAIModeGroup(int32_t group, int32_t mode) const {
        for (const Member* member = this; member; member = member->newer_) {
            if (member->groupNumber != group || member->requestedMode == T::kModeDeath)
                continue;
            if (member->requestedMode != mode)
                return false;
        }
        return true;
    }

    /// The modes that the group calls leave alone; a class may spare more.
    static bool isSpared(int32_t mode) { return mode == T::kModeDeath; }

    /// Asks every member from this one on, of the group (or of any with -1), for `mode`, but for
    /// those that are spared.
    void setAIModeGroup(int32_t group, int32_t mode) {
        for (Member* member = this; member; member = member->newer_) {
            if (T::isSpared(member->requestedMode))
                continue;
            if (group == kAnyEnemyGroup || member->groupNumber == group)
                member->setExternalMode(mode);
        }
    }

    /// Asks every live member for `mode`, but for those that are spared.
    static void sSetAllAIMODE(int32_t mode) {
        Member* oldest = s_pLast;
        while (oldest && oldest->older_)
            oldest = oldest->older_;
        if (!oldest)
            return;
        if (!T::isSpared(oldest->requestedMode))
            oldest->setExternalMode(mode);
        if (oldest->newer_)
            oldest->newer_->setAIModeGroup(kAnyEnemyGroup, mode);
    }

    /// Forgets the attack slots, as when the last member has gone.
    static void resetAttackSlots() {
        s_iAttackNum = 0;
        s_fAttackWaitTimer = 0;
    }

    /// For a new member: slots left over from an earlier wave do not block a new one. The new
    /// member is already among the living, so only the others of its kind count.
    void resetAttackSlotsIfAlone() const {
        if (isAloneOfItsKind(*this))
            resetAttackSlots();
    }

    /// The newest live member; null when none.
    static T* last() { return static_cast<T*>(s_pLast); }
    T* older() const { return static_cast<T*>(older_); }
    T* newer() const { return static_cast<T*>(newer_); }

    void requestMode(int32_t mode) { requestedMode = mode; }

    /// Puts the body and the model at `matrix`.
    void placeBody(const _sMatrix34& matrix) {
        *body.getmPosW() = matrix;
        this->place(matrix);
    }
    void setParamAll(float weight, float linearDamping, float angularDamping, float restitution,
                     float friction) {
        setBodyParams(body, weight, linearDamping, angularDamping, restitution, friction);
    }
    /// Lets the other registered bodies push this one away.
    void registerBody() { THvzObjModulePhysicsCoreTerminal::add(&body, this->getTaskID()); }

    /// Moves the body with the camera while it hovers before the players.
    void funcCameraAttach(float rate) { cameraAttach.follow(body, rate); }
    /// Steers the body toward the middle of the screen.
    void funcGoScreenCenter(float rate) { goScreenCenter(body, rate); }

    HvzObjModulePhysicsCore body;
    CameraAttach cameraAttach;

    // The machine. A requested mode begins at the start of the next frame's AI step.
    int32_t variety = 0;
    int32_t requestedMode = T::kModeFirst;
    int32_t currentMode = 0;
    int32_t previousMode = 0;
    float modeTime = 0;    ///< Seconds since the last change.
    float secondTimer = 0; ///< Runs as `modeTime`; handlers stretch or shorten phases with it.
    bool justChanged = false;
    bool externalSet = false;
    bool holdsAttackSlot = false;
    int32_t listPosition = 1; ///< 1 for the oldest member.
    int32_t groupNumber = kAnyEnemyGroup;
    SoundHandle keptSound = kNoSound;

protected:
    explicit AiModeEnemy(EnemyKind kind) : EnemyTask<T, Collision>(kind) {
        this->modules.move.airborne = true; // the body finds its own land
        older_ = s_pLast;
        if (older_) {
            older_->newer_ = this;
            listPosition = older_->listPosition + 1;
        }
        s_pLast = this;
    }

    ~AiModeEnemy() override {
        hvzAudio_release_keep_add_base(keptSound);
        THvzObjModulePhysicsCoreTerminal::dellByTaskId(this->getTaskID());
        giveBackAttackSlot();
        if (s_iAttackNum <= 0)
            resetAttackSlots();
        if (older_)
            older_->newer_ = newer_;
        if (newer_)
            newer_->older_ = older_;
        else
            s_pLast = older_;
    }

    /// The mode-change step, the slot upkeep and the current mode's handler.
    void runModeMachine() {
        changeMode();
        upkeepAttackSlot();
        self()->procAiMode();
    }

    /// A requested mode begins, with its timers at 0 and the body reset; otherwise the timers run.
    void changeMode() {
        if (requestedMode == currentMode) {
            justChanged = false;
            modeTime += kFrameTime;
            secondTimer += kFrameTime;
            return;
        }
        previousMode = currentMode;
        currentMode = requestedMode;
        modeTime = 0;
        secondTimer = 0;
        justChanged = true;
        resetBodyForMode();
    }

    /// A holder in an attack mode counts the shared wait down; in any other mode it gives its slot
    /// back.
    void upkeepAttackSlot() {
        if (!holdsAttackSlot)
            return;
        if (!T::isAttackMode(currentMode)) {
            giveBackAttackSlot();
            return;
        }
        // All holders together count the wait down by one frame.
        if (s_iAttackNum > 0)
            s_fAttackWaitTimer -= kFrameTime / float(s_iAttackNum);
    }

    /// Takes a slot unless it holds one; the wait starts again at `waitTime` seconds, or keeps its
    /// value without one.
    void takeAttackSlot(std::optional<float> waitTime) {
        if (holdsAttackSlot)
            return;
        holdsAttackSlot = true;
        ++s_iAttackNum;
        if (waitTime)
            s_fAttackWaitTimer = *waitTime;
    }

    void giveBackAttackSlot() {
        if (!holdsAttackSlot)
            return;
        holdsAttackSlot = false;
        --s_iAttackNum;
    }

    /// Whether a slot is free and the wait has run out.
    static bool isAttackSlotOpen() {
        return s_iAttackNum < s_iAttackNumMax && s_fAttackWaitTimer <= 0;
    }

    /// Steps the body and hands its matrix to the model, before the enemy's frame.
    void stepBody() {
        body.calc();
        this->modules.so.setWorldMatrix(body.getmPosW());
        this->modules.move.moveTo(body.position());
    }

    /// Refreshes the list position and the move module's position, at the end of the frame.
    void afterFrame() {
        this->modules.move.setPosition(body.position());
        listPosition = older_ ? older_->listPosition + 1 : 1;
    }

    /// Takes away this step's gravity.
    void cancelGravity() { body.vA.y -= body.vGravity.y; }

private:
    friend T;

    T* self() { return static_cast<T*>(this); }
    const T* self() const { return static_cast<const T*>(this); }

    void setExternalMode(int32_t mode) {
        requestedMode = mode;
        externalSet = true;
    }

    void resetBodyForMode() {
        body.fWeight = 0.1f;
        body.fCollisionSqueezeR = T::s_fCollisionSqueezeR;
        body.fCollisionStartLength = 1;
        body.vGravity.y = T::s_fDefAeY;
        self()->resetForMode();
    }

    Member* older_ = nullptr;
    Member* newer_ = nullptr;
};
