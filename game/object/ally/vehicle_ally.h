#pragma once

#include "engine/render/scene/camera.h"
#include "engine/render/scene/tree.h"
#include "game/collision/check_module.h"
#include "game/collision/model_module.h"
#include "game/core/task.h"
#include "game/sound/cues.h"

#include <array>
#include <cmath>
#include <memory>

class TObjAiAM;
namespace oxa {
class CameraAnimator;
}

/// The ally jeep of the first stage: it drives its own course beside the players' ride with up to
/// five riders, fires its machine gun, bumps the ride and throws cargo on hard landings. At most
/// one lives at a time. It carries its own rigid body on four wheel rays.
///
/// Velocities are in half units, as the point bodies': a step moves the jeep by `vV` * 2/60.
class TVehicleAlly : public _acpTask<TVehicleAlly> {
public:
    enum AIMode : int32_t {
        kModeStand = 0,
        kModeChasePlayer = 2, ///< Beside the ride; the stage chooses the sub-mode.
        kModeChaseSpline = 3, ///< Along a route while the crew boards; then beside the ride.
        kModeCourseOut = 5,   ///< Along a route with the crew aboard, to its end.
        kModeEscapeBoss = 6,
    };
    enum eADVANCE : int32_t { kAdvance = 0 };

    static constexpr int32_t kTireNum = 4;
    static constexpr int32_t kCrewNum = 6;

    struct STire {
        char szNodeName[32];
        bool bContact = false;
        float fSteer = 0;
        float fSuspension = 0; ///< Minus the ground distance of the last pass.
        _sMatrix34 mLocal;     ///< After the bone's world matrix.
        _sMatrix34 mSpin;
        _sVector3d vContactPos;
        float fEffectTimer = 0; ///< Frames.
    };

    static inline float s_fChaseSplineAct00 = 2; ///< Seconds of machine-gun fire.
    static inline float s_fChaseSplineAct01 = 1;
    static inline float s_fChasePlayerCollPow = 30;
    static inline float s_fDistPlayerJeepDiffX = 100;
    static inline float s_fDistBrakingPlayerWithSpline = 100;
    static inline TVehicleAlly* m_pVehicleAlly = nullptr;

    TVehicleAlly();
    ~TVehicleAlly() override;

    void init();
    void calc();
    void draw();
    /// Lets go of the route, the riders and the engine sound.
    void finish();

    // The queries and commands of the stage. Each is safe without a jeep.
    static _sVector3d getVecPos();
    static bool sIsEscSt1Boss();
    /// The advance signal, which reading clears.
    static bool getAdvance(eADVANCE = kAdvance);
    static void setAIModeSub(int32_t sub);
    static void addEnemyGroupCounter();

    // The body.
    void PhysicsBasic();
    void Collision();
    void Gimmick();
    void GimmickThrowObj();

    /// The signed horizontal angle from the heading to a point.
    float getRotateDiff(const _sVector3d& target) const;
    /// Loads a route into `ally`; without the file, or a camera in it, there is none.
    static void setSplineFile(TVehicleAlly* ally, const char* name);
    /// The route point at a frame; the route's base point without a route.
    _sVector3d getSplinePos(float frame);

    std::array<STire, kTireNum> aTire;
    _sTree tree;
    bool bOnGround = false;
    _sMatrix34 mPosW;
    _sMatrix34 mPosWOld;
    _sVector3d vA;
    _sVector3d vGravity{0, -98, 0};
    _sVector3d vALocal;
    _sVector3d vV;
    _sVector3d vVLocal; ///< Its z is the forward speed.
    _sVector3d vAW;
    _sVector3d vW; ///< About the jeep's own axes.
    float fSteer = 0;
    float fSteerMax = 0;
    float fAccel = 0;
    int32_t iAIMode = kModeChasePlayer;
    int32_t iAIModeOld = kModeChasePlayer;
    bool bAIModeChange = false;
    float fAIModeTime = 0;
    int32_t iAIModeSub = 0;
    int32_t iAIModeSubOld = 0;
    bool bAIModeSubChange = false;
    float fAIModeSubTime = 0;
    _sVector3d vTargetPos;
    _sVector3d vTargetOffset; ///< In the ride's frame.
    float fTargetOffsetZAlt = 0;
    bool bApproach = false;
    _sMatrix34 mRouteBase;
    float fRouteFrame = 0;
    float fRouteFrameEnd = 0;
    _sCamera routeCamera; ///< Its eye is the route point.
    std::unique_ptr<oxa::CameraAnimator> pRouteAnimator;
    bool bTireEffect = true;
    SoundHandle iEngineSound = kNoSound;
    float fTireEffectInterval = 0; ///< Frames.
    int32_t iAutoCamGroup = 0;     ///< 0: no camera target.
    _sVector3d vAutoCamOffset;
    std::array<TObjAiAM*, kCrewNum> apCrew{};
    std::array<TaskHandle, kCrewNum> aiCrewID{};
    TaskHandle iSelfID = kNoTask;
    int32_t iEnemyGroupCounter = 0;
    float fShotTimer = 0;
    float fShotSoundTimer = 0;
    bool bThrowObj = true;
    bool bEscSt1Boss = false;
    float fMass = 0;
    float fEnginePower = 0;
    float fAirDensity = 0;
    float fDragCoef = 0;
    float fFrontArea = 0;
    float fAngularKeep = 0;
    float fGrip = 0;
    float fWheelReach = 0;
    float fSpring = 0;
    float fDamper = 0;
    float fBrake = 0;
    HVZCollisionCheckModule colCheck;
    HVZPlt::CollisionObject* pColObject = nullptr;
    HVZCollisionModelModule colModel{1};
    bool bAdvance = false;

private:
    // Modes; the chase beside the ride is in ally_chase.cpp.
    void procAiChasePlayer();
    void procAiChaseSpline();
    void procAiCourseOut();
    void procAiEscapeBoss();
    void chaseKeepBehind(float t);
    void chaseFirstTalk(float t);
    void chaseAlongside(float t, const _sVector3d& rel);
    void chaseBesideArmed(float t);
    void chaseClosingTalk();
    void bumpFromRide();
    void pushBack();
    void escapeOvertake(float t, const _sVector3d& rel);
    void escapeHold(float t);

    void countModes();
    void runMode();
    void directionShot(const _sVector3d& target);

    // Control primitives: they fill the accumulators of the next step.
    void drive();
    void ease(float ratio);
    void brake();
    void grip8();
    void turn();
    void steerTo(float angle);
    /// Moves the jeep a share of the way to the target point, horizontally.
    void pullTowardsTarget(float share);
    void offerCameraTarget() const;

    /// The jeep's place in the ride's axes; only while there is a ride.
    _sVector3d relativeToRide() const;
    /// Finds the route frame nearest ahead, then steers five frames beyond it.
    void seekRouteFrame();
    float steerAlongRoute();

    // Riders (ally_crew.cpp).
    TObjAiAM* board(int32_t slot, int32_t type, int32_t subtype);
    void boardSpeaking(int32_t slot, int32_t type, int32_t subtype, const char* voice);
    /// Null when the slot's rider has gone.
    TObjAiAM* crew(int32_t slot) const;
    void armRider(TObjAiAM& rider);
    void boardRouteCrew(const char* thirdVoice);

    void contactWheel(STire& tire, const _sVector3d& offset, _sVector3d& torque);
    void poseWheels();
    void startTireEffects();
};

/// The distance over the ground, whatever the heights.
inline float horizontalDistance(const _sVector3d& a, const _sVector3d& b) {
    return std::sqrt(_sMath::square(a.x - b.x) + _sMath::square(a.z - b.z));
}

/// Each ends any jeep there is and makes one for a scene of the first stage.
void new_VehicleAlly_1stFightWithAlly(const _sVector3d& unused);
void new_VehicleAlly_1stSuggestedRoute(int32_t kind);
void new_VehicleAlly_1stBoss();
void delete_VehicleAlly();
