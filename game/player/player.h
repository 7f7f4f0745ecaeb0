#pragma once

#include "engine/math/vector.h"
#include "game/core/side.h"
#include "game/player/auto_player.h"
#include "game/player/gun_input.h"
#include "game/player/player_types.h"

#include <memory>
#include <optional>

class HVZCollisionGridModule;
class HVZEnemyBase;
class OwnedEffect;
class PlayerArms;
class PlayerHud;
class acpPlayer;
struct acpCollisionData;

/// Null outside the game's lifetime.
inline acpPlayer* g_pPlayer1 = nullptr;
inline acpPlayer* g_pPlayer2 = nullptr;
inline constexpr acpPlayer** PlayerAddr[kSideCount] = {&g_pPlayer1, &g_pPlayer2};

/// One of the two players. The current loop calls `exec` on both, side 0 first, once per frame.
class acpPlayer {
public:
    static constexpr float kFullLife = 100;
    static constexpr float kNoBulletDistance = 1000000;

    explicit acpPlayer(int32_t side);
    ~acpPlayer();
    acpPlayer(const acpPlayer&) = delete;
    acpPlayer& operator=(const acpPlayer&) = delete;

    void exec();

    int32_t getSide() const { return side_; }
    PlayerStatus getStatus() const { return status_; }
    /// In play or held.
    bool isInPlay() const { return status_ == kPlayerInPlay || status_ == kPlayerHeld; }
    /// Anything but idle.
    bool isInGame() const { return status_ != kPlayerIdle; }

    // The game's flow

    /// A game or a demonstration begins.
    void init();
    /// Starts or continues, as soon as the player is idle or on offer to continue.
    void setStartReq() { isStartRequested_ = true; }
    /// A stage begins: loads the arms.
    void initStage();
    void initScore();
    void ToResultStage();
    void ToNextStage();
    /// Books the player's time and credit.
    void Totals();
    /// Leaves the game at once.
    void toOver();
    void LastStageContinueStop();

    // The controls. With `always` they are read although the player is not in play.

    /// Window pixels, from the top left corner.
    const _sVector2d& getSightPos() const { return sightPoint_; }
    /// From -1 to 1 across the screen, y upwards.
    const _sVector2d& getGunPos() const { return gunPoint_; }
    /// 0 to 65535.
    int32_t plgetStickX() const { return input_.stickX(); }
    int32_t plgetStickY() const { return input_.stickY(); }
    bool plcheckStsOnShotB(bool always) const;
    bool plcheckTrgOnShotB(bool always) const;
    bool plcheckStsOnStartB(bool always) const;
    bool plcheckTrgOnStartB(bool always) const;
    /// While on, the three values below stand in for the gun.
    void plsetInputBuffer(bool on) { input_.isBuffered = on; }
    void plsetStickX(int16_t value) { input_.recorded.x = value; }
    void plsetStickY(int16_t value) { input_.recorded.y = value; }
    void plsetShotB(bool held) { input_.recorded.trigger = held; }
    void GunMotorOnReq() const;
    void GunMotorOffReq() const;
    /// With 0, puts the weapon back where a stage begins with it; any other value does nothing.
    void setGunOffset(int32_t which);

    /// The gun is read even outside a coin game, where the automatic player would play.
    bool isManualInput = false;

    // The weapon and the arms

    GunMode getGunMode() const;
    /// Changes the held item in the next frame; without `force`, only of a player in play.
    void changeGmodeReq(int32_t mode, bool force);
    /// The same at once.
    void changeGmode(int32_t mode, bool force);
    /// The sight is shown.
    bool isSightOn() const;
    /// The weapon may fire.
    bool canShoot() const;
    /// The weapon and the arms were drawn in this frame.
    bool getGunPut() const { return isGunPut_; }
    /// Asks for an `ArmMode` with these motions. False when the player is not in play or the
    /// running mode does not give way to it.
    bool setUdeModeReq(int32_t mode, int32_t left, int32_t right, int32_t item);
    bool getUdeMotEnd() const;
    /// Draws the arms in front of scenery that they reach into.
    void setUdeDepthBias(int32_t on);

    // Life

    float getLife() const { return life_; }
    /// `amount` is scaled by the difficulty. With `keepAlive` a life of 1 is left.
    void decLife(float amount, bool keepAlive);
    void plusLife(float amount);
    /// Answers whether the arms show it; the player is kidnapped either way.
    bool startKidnap();
    /// The weapon comes back so many frames later.
    void endKidnap(int32_t frames);
    bool isKidnap() const { return isKidnapped_; }
    void setStartLastShoot();
    void setShootLastShoot();
    void setEndLastShoot();
    /// The cues of the player's voice. The first also cuts off the player's spoken lines.
    uint32_t getDamageSE() const;
    uint32_t getDeathSE() const;

    // Points; the screen shows them times 100.

    /// Of this stage: kills, props and combo bonuses.
    int32_t stagePoints = 0;
    /// Of this stage's action prompts.
    int32_t actionPoints = 0;
    /// Of the stages before.
    int32_t carriedPoints = 0;
    /// The first kill's.
    int32_t firstTechScore = 0;

    /// Adds a kill, less the penalty for continues.
    void setEnemyTechScoreAdd(int32_t value);
    /// Counts the hit that the enemy's collision module has recorded.
    void hitCombo(HVZEnemyBase* enemy);
    /// Counts a hit on anything else.
    void countHit();
    int32_t getComboCount() const { return combo_.count; }
    /// Ends the running combo and adds its bonus to the stage points.
    void resetCombo();

    // The head-up display

    /// False holds the gauge and the score back; true lets them be shown again.
    void setHpGaugeBack(bool back);
    /// Completes the gauge's growth at once.
    void setLifeUpEnd();
    /// The gauge is still growing.
    bool isLifeUpPending() const;
    /// Shows a `CrossShot` notice, in place of either player's.
    void initXShot2D(int32_t type);

    /// The distance to the nearest shot in flight, or `kNoBulletDistance`. `away` gets the offset
    /// from `point` to that shot's line, and is left alone when there is none.
    static float getDistToNearestBullet(const _sVector3d& point, _sVector3d& away);

    // Shots list their flight while they live.
    static void addList(const acpCollisionData* shot);
    static void delList(const acpCollisionData* shot);

    /// From the camera to the surface of the nearest enemy in front of it; -1 when there is none.
    static float getDistMostNearEnemy();

    PlayerArms& arms() const { return *arms_; }

private:
    /// Of invulnerability, after a start or a real blow.
    static constexpr int32_t kGraceFrames = 60;

    enum class LastShot { Off, Start, Aim, Release, Shot, FollowThrough, Done };

    struct GunModeRequest {
        int32_t mode;
        bool force;
    };

    struct Combo {
        int32_t count = 0;
        int32_t shotsSinceHit = 0;
        int32_t framesSinceHit = 0;
        int32_t lastSerial = -1; ///< Of the last shot that was counted.
    };

    acpPlayer& partner() const { return **PlayerAddr[otherSide(side_)]; }
    bool isPlayingOn() const { return status_ == kPlayerEntering || isInPlay(); }
    int32_t totalPoints() const { return stagePoints + actionPoints + carriedPoints; }

    // player.cpp
    void calc();
    void draw();
    void put_sight();
    void updateAimVector();
    void StatusManage();
    bool mayEnter() const;
    void enter();
    void resume();
    void runStatus(bool aimed);
    /// Whether the combo counter, its bonus and the notices belong on the screen now.
    bool countersBelong() const;
    void updateDisplays();
    void delXShot2D();

    // player_input.cpp
    void input();
    void autoPlayer();

    // player_weapon.cpp
    void handleWeapon();
    void pullTrigger();
    void fireGun();
    bool hasJustShot() const;
    void useTool(ArmMode action, void (*launch)(int32_t side));
    void dropCasings();

    // player_score.cpp
    void initCombo() { combo_.count = combo_.shotsSinceHit = 0; }
    void ageCombo();

    // player_life.cpp
    void flinch(float damage);
    void awaitKidnapReturn();
    void LastShootExec();
    void finishLastShot();

    // player_continue.cpp
    void setStart();
    void die();
    void initContinue();
    void runContinue();
    void skipCount();
    void giveUp();
    void runGameOver();

    // player_flow.cpp
    void hideStanding();
    void deleteNotices();
    void deleteDisplays();

    const int32_t side_;
    PlayerStatus status_ = kPlayerIdle;
    bool isStartRequested_ = false;
    int32_t continueLeft_ = 0; ///< Units of two frames.
    int32_t gameOverLeft_ = 0;
    float continuePenalty_ = 0; ///< The share of each kill that is lost.

    GunInput input_;
    AutoPlayer autoPlayer_;
    bool isAutomatic_ = false; ///< The automatic player has run in this frame.
    _sVector2d sightPoint_;
    _sVector2d gunPoint_;
    bool isTriggerHeld_ = false;

    std::unique_ptr<PlayerArms> arms_;
    std::optional<GunModeRequest> gunModeRequest_;
    bool isGunPut_ = false;
    bool hasFired_ = false; ///< The weapon is at work in this frame.
    int32_t casingFrames_ = 0;
    bool areCasingsDue_ = false;
    Combo combo_;

    float life_ = kFullLife;
    int32_t invulnerableFrames_ = 0;
    int32_t voiceFrames_ = 0; ///< Until the player cries out again.
    bool isKidnapped_ = false;
    int32_t kidnapReturn_ = 0; ///< Frames until the weapon comes back.

    std::unique_ptr<PlayerHud> hud_;

    LastShot lastShot_ = LastShot::Off;
    int32_t lastShotFrames_ = 0;
    std::unique_ptr<OwnedEffect> finalShot_;
};

inline acpPlayer* playerOf(int32_t side) {
    return *PlayerAddr[side & 1];
}

/// In play or held; false while there are no players.
inline bool isPlayerInPlay(int32_t side) {
    return playerOf(side) != nullptr && playerOf(side)->isInPlay();
}

/// The first player who is in play and not held, or null.
acpPlayer* getPlayerInPlay();

/// What a player takes up on entering play.
inline GunMode g_DefaultGunMode = kGunModeGun;

/// The oar strikes along the sight's ray, far enough to reach a boss.
inline bool g_PlayerBossMode = false;

/// Make and delete both players.
void new_Player();
void delete_Player();

/// Makes both players deaf to their guns, or lets them hear again.
void setPlayerInputBuffer(bool on);

// Pressed in this frame, by a player in play.
bool checkPlayerTrgOnStartB(int32_t side);
bool checkPlayerTrgOnShotB(int32_t side);

/// Whether start was pressed in this frame by either player, in play or entering.
bool checkPlayerTrgOnStartBOrtha();

/// Counts the hit that a prop's module has recorded into its shooter's combo.
void HitComboOso(const HVZCollisionGridModule* module);
