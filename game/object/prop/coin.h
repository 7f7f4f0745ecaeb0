#pragma once

#include "engine/render/scene/tree.h"
#include "game/object/counted.h"
#include "game/object/prop/breakable_prop.h"

enum _eCoinType : int32_t { COIN_GOLD = 1, COIN_SILVER = 2, COIN_BRONZE = 3 };

/// The coin that broken props release. It spins and bounces for five seconds; shot, it flies to a
/// point at the top of the shooter's side of the screen, pauses with a pulse, slides off that edge
/// and pays the shooter its points. Any type but gold and silver is bronze.
class TObjOsoCoin : public BreakableProp, public Counted<TObjOsoCoin> {
public:
    enum AIMode : int32_t { kNormal = 1, kGet = 2, kStop = 3, kIn = 4 };

    static inline float s_fScale = 2;
    static inline float s_fGetScale = 0.14f;
    static inline float s_fGetInRotY = 1.6f; ///< Radians over the slide.
    static inline float s_fGetInWide = 100;  ///< Pixels.
    static inline float s_fGetPosX = 300;    ///< Pixels from the player's edge, with the next.
    static inline float s_fGetPosY = 25;     ///< Pixels from the top.
    static inline float s_fGetPosZ = 10;
    static inline float s_fGetCoinR = 25;
    static inline float s_fGetCoinTime1 = 0.5f;    ///< Seconds of the flight.
    static inline float s_fGetCoinTimeStop = 0.5f; ///< Of the pause.
    static inline float s_fGetCoinTime2 = 0.4f;    ///< Of the slide.

    explicit TObjOsoCoin(int32_t type);
    ~TObjOsoCoin() override;

    void calc() override;
    void draw() override;

    /// The world point of the screen target of player 1, or else of player 2, moved by `xOffset`
    /// pixels towards the middle.
    static _sVector3d getPosCoinGet(int32_t player, float xOffset);

    /// Pays the shooter if the coin was shot, once, and takes it out of reach.
    void finish();
    int32_t iAIMode = kNormal;
    int32_t iAIModeOld = 0;
    bool bAIModeChanged = false;
    float fAIModeTime = 0; ///< Seconds; 0 on a mode's first frame.
    bool bToPlayer1 = false;
    _eCoinType eCoinType = COIN_BRONZE;
    float fSpin = 0;
    float fScaleLimit = 1; ///< The draw scale when the coin was shot.
    _sMatrix34 mDraw;

private:
    void init(int32_t type);
    void procAiModeNormal();
    void procAiModeGet();
    void procAiModeStop();
    void procAiModeIn();
    /// The other player's shot sends the coin to that side.
    void checkReHit();
    bool hitByPlayer1() const { return collision.m_iHitPlayer == 0; }
    _sVector3d target(float xOffset) const { return getPosCoinGet(bToPlayer1 ? 1 : 2, xOffset); }
    /// The game camera's matrix at a point.
    static _sMatrix34 facingScreen(const _sVector3d& point);
    void placeModel(const _sMatrix34& matrix, float scale);

    _sTree tree_;
    bool paid_ = false;
};
