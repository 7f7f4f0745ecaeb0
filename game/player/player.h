#pragma once

#include "engine/math/vector.h"
#include "game/core/side.h"
#include "game/player/player_types.h"

class HVZCollisionGridModule;
class HVZEnemyBase;

/// One of the two players. The current loop calls `exec` on both, side 0 first, once per frame.
class acpPlayer {
public:
    static constexpr float kFullLife = 100;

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
    void setStartReq();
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
    int32_t plgetStickX() const;
    int32_t plgetStickY() const;
    bool plcheckStsOnShotB(bool always) const;
    bool plcheckTrgOnShotB(bool always) const;
    bool plcheckStsOnStartB(bool always) const;
    bool plcheckTrgOnStartB(bool always) const;
    void plsetInputBuffer(bool on);

    // The weapon and the arms

    GunMode getGunMode() const { return gunMode_; }
    /// Changes the held item in the next frame; without `force`, only of a player in play.
    void changeGmodeReq(int32_t mode, bool force);
    /// The sight is shown.
    bool isSightOn() const;
    /// The weapon may fire.
    bool canShoot() const;
    /// The weapon and the arms were drawn in this frame.
    bool getGunPut() const;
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
    bool isKidnap() const;
    void setStartLastShoot();
    void setShootLastShoot();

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
    int32_t getComboCount() const;

    // The head-up display

    /// False holds the gauge and the score back; true lets them be shown again.
    void setHpGaugeBack(bool back);
    /// Completes the gauge's growth at once.
    void setLifeUpEnd();
    /// Shows a `CrossShot` notice, in place of either player's.
    void initXShot2D(int32_t type);

    /// The distance to the nearest shot in flight, or 1000000. `away` gets the offset from
    /// `point` to that shot's line, and is left alone when there is none.
    static float getDistToNearestBullet(const _sVector3d& point, _sVector3d& away);

private:
    int32_t side_;
    PlayerStatus status_ = kPlayerIdle;
    GunMode gunMode_ = kGunModeNone;
    _sVector2d sightPoint_;
    _sVector2d gunPoint_;
    float life_ = kFullLife;
};

/// Null outside the game's lifetime.
inline acpPlayer* g_pPlayer1 = nullptr;
inline acpPlayer* g_pPlayer2 = nullptr;
inline constexpr acpPlayer** PlayerAddr[kSideCount] = {&g_pPlayer1, &g_pPlayer2};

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
