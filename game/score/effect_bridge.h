#pragma once

#include "engine/font/variant.h"
#include "game/core/loop.h"
#include "game/score/effect_kinds.h"
#include "game/score/effect_slot.h"

#include <array>
#include <memory>
#include <optional>

class acpVehicle;
class FdkDataInst;
class HVZEnemyBase;
class hvzFDScene;
struct LifeMeterDisplay;
struct SightDisplay;

namespace delvin_text_table_peltrano {
class DelvinTextTable;
}
using delvin_text_table_peltrano::DelvinTextTable;

/// The displays that every stage shares, and those of the attract sequence as well.
inline constexpr char kGameEffectFile[] = "ok_game.fdr";
inline constexpr char kSystemEffectFile[] = "ok_system.fdr";

/// Owns every running effect, and the cut-scene player. Callers keep slot numbers, which carry no
/// generation: a number is stale once its effect has been deleted, or has ended without `keep`.
/// `OwnedEffect` takes care of that for an effect that its owner goes on controlling.
class hvzFandrell : public mtrLoop, public EffectPlacement {
public:
    static constexpr int32_t kSlotCount = 255;
    /// From here on, a slot is only taken when no short-lived effect can be given up.
    static constexpr int32_t kFirstReserveSlot = 245;

    /// How an enemy hurt the players. Any other value counts as the first.
    enum ATTACK_TYPE : int32_t { ATTACK_BLOW, ATTACK_BITE, ATTACK_SLASH, ATTACK_SPLAT };

    /// Runs `init` and sets `g_pFandrell`; the destructor runs `finish` and clears it.
    hvzFandrell();
    ~hvzFandrell() override;

    void init() override;
    /// Places and evaluates the effects, and frees those that ended in the frame before.
    void exec() override;
    /// Queues them and advances their time.
    void draw();
    void finish() override;

    // Starting. Each answers the slot; `kNoEffect` when the pool is full, and `dataNo` itself when
    // that is negative. What is passed by pointer is followed, and must outlive the effect.

    int32_t set(int32_t dataNo, MOVE_TYPE move = MOVE_NONE, int32_t trunkNo = 0);
    int32_t set(int32_t dataNo, const _sMatrix34* matrix, bool keep);
    int32_t set(int32_t dataNo, const _sVector3d* pos, const _sVector3d* dir, MOVE_TYPE move,
                int32_t trunkNo);
    int32_t set(int32_t dataNo, const _sVector3d* pos, const _sVector3d& dir, MOVE_TYPE move,
                int32_t trunkNo);
    int32_t set(int32_t dataNo, const _sVector3d& pos, const _sVector3d& dir, MOVE_TYPE move,
                int32_t trunkNo);
    /// The scale is read once.
    int32_t set(int32_t dataNo, const _sVector3d& pos, const _sVector3d& dir, const float* scale,
                MOVE_TYPE move, int32_t trunkNo);

    /// Starts the first trunk as a short-lived effect at a point. Null when nothing started.
    SEffectSlot* setShortLived(int32_t dataNo, const _sVector3d& pos, const _sVector3d& dir = {});

    /// The two halves of `set`: reserves a slot (`kNoEffect` when there is none), and starts a
    /// trunk in it. A trunk that the data lacks shows nothing, and stays until it is deleted.
    int32_t getNo();
    void makeTrunk(int32_t slot, int32_t dataNo, int32_t moveType, int32_t trunkNo);

    /// Ends the effect at once.
    void del(int32_t slot);
    /// End, show or hide every short-lived effect.
    void effectDelete();
    void effectDispON() { showShortLived(true); }
    void effectDispOFF() { showShortLived(false); }
    /// Show or hide the subtitles.
    void serihuDispON() { showSubtitles(true); }
    void serihuDispOFF() { showSubtitles(false); }
    /// The data is about to be destroyed: its effects stop, and the owned ones keep their slots.
    void releaseData(int32_t dataNo);

    /// Null for a number that is no slot.
    SEffectSlot* slotAt(int32_t slot) {
        return slot >= 0 && slot < kSlotCount ? &slots[static_cast<size_t>(slot)] : nullptr;
    }
    /// `mode` is a `BankLookup`. Negative when there is no such file.
    static int32_t getDataNo(const char* name, int32_t mode = 0);
    /// Whole frames; 0 without an effect.
    int32_t getEndTime(int32_t slot);
    int32_t getNowTime(int32_t slot);
    int32_t countTakenSlots() const;

    // Short-lived effects of the game's events. `surface` is a `colli::Surface`.

    void beginWeaponHitEffectPV(int32_t weaponType, int32_t surface, const _sVector3d& pos,
                                const _sVector3d& dir);
    void beginWeaponHitEffectP(int32_t weaponType, int32_t surface, const _sVector3d& pos) {
        beginWeaponHitEffectPV(weaponType, surface, pos, {});
    }
    /// At the place of the last polygon query's hit. `type` is a `HitEffectType`.
    void beginHitEffect(int32_t type, HVZEnemyBase* enemy, const _sVector3d& hitVector);
    void beginDeathEffect(HVZEnemyBase* enemy);
    /// The last of a swarm has died.
    void beginAllDeathEffect(HVZEnemyBase* enemy, const _sVector3d& point);
    /// The trace that an enemy leaves on the ground or the water.
    void beginMoveEffectPV(HVZEnemyBase* enemy, int32_t surface, const _sVector3d& pos,
                           const _sVector3d& dir);
    void beginMoveEffectP(HVZEnemyBase* enemy, int32_t surface, const _sVector3d& pos) {
        beginMoveEffectPV(enemy, surface, pos, {});
    }
    /// The ride's wake; once a frame. It levels a boat's velocity.
    void beginMoveEffect(acpVehicle* ride);
    /// `number` is a `SpecialEffect`.
    void beginSpecialEffectPV(int32_t number, const _sVector3d& pos, const _sVector3d& dir);
    void beginSpecialEffectP(int32_t number, const _sVector3d& pos) {
        beginSpecialEffectPV(number, pos, {});
    }
    void beginSpecialEffect(int32_t number) { beginSpecialEffectPV(number, {}, {}); }

    /// Marks the screen at `pos` (from its middle, y upwards), turned by `angle` radians. The enemy
    /// may be null.
    void setPlayerDamageEffect(ATTACK_TYPE type, HVZEnemyBase* enemy, const _sVector3d& pos,
                               float angle);

    // The enemies' displays. Each `calc` is called once a frame; a second `del` does nothing.

    void initEnemyLifeMeter(LifeMeterDisplay* meter);
    void calcEnemyLifeMeter(LifeMeterDisplay* meter);
    void switchEnemyLifeMeter(LifeMeterDisplay* meter);
    void delEnemyLifeMeter(LifeMeterDisplay* meter);
    void initSight(SightDisplay* sight);
    /// `size` is in pixels. The timer ring follows `percent`, but only ever forwards.
    void calcSight(SightDisplay* sight, float size, float percent);
    void delSight(SightDisplay* sight);

    // Cut scenes.

    /// Binds those of the stage's models that are loaded into its cut scenes.
    void setVirtualResource(int32_t stage);
    /// Queues the stage's opening scenes.
    void preSetVirtualResource(int32_t stage);

    std::array<SEffectSlot, kSlotCount> slots;

    int32_t machineGunDataNo = -1;
    std::array<int32_t, 64> hitDataNo{}; ///< The far impacts, by `colli::Surface`.

    // The text tables of the shared displays (null without their file), and the values that their
    // users fill and bind.
    DelvinTextTable* creditTable = nullptr;
    std::array<TextValue, 9> creditValues;
    DelvinTextTable* combTable = nullptr;
    std::array<TextValue, 2> combValues;
    DelvinTextTable* videoTable = nullptr;
    std::array<TextValue, 2> videoValues;
    DelvinTextTable* combBonusTable = nullptr;
    std::array<TextValue, 4> combBonusValues;
    DelvinTextTable* scoreTable = nullptr;
    std::array<TextValue, 2> scoreValues;

    /// Units of the 2D layer per window pixel.
    float screenScale = 1;

private:
    int32_t start(int32_t dataNo, MOVE_TYPE move, int32_t trunkNo, const SEffectSlot& placement);
    static void setVirtualResourceData(FdkDataInst* instance, int32_t row);
    void findTextTables();
    void findHitData();
    void renewTrunk(int32_t slot);
    void showShortLived(bool visible);
    void showSubtitles(bool visible);
    void showMeter(const LifeMeterDisplay& meter, bool visible);

    void beginHitEffectNormal(const HVZEnemyBase& enemy, const _sVector3d& hitVector);
    void beginHitEffectNoDamage(const HVZEnemyBase& enemy, const _sVector3d& hitVector);
    void beginHitEffectSightHit(const HVZEnemyBase& enemy);
    void beginHitEffectSightBreak(const HVZEnemyBase& enemy);

    std::unique_ptr<std::optional<FdkTrunk>[]> trunks_;
    std::unique_ptr<hvzFDScene> scenes_;
    /// Deaths of swarm members in this frame.
    int32_t g_enemy_dead_num = 0;
};

/// Null outside the game's lifetime.
inline hvzFandrell* g_pFandrell = nullptr;

/// Null for a number that is no slot, and while there is no bridge.
inline SEffectSlot* effectSlot(int32_t slot) {
    return g_pFandrell ? g_pFandrell->slotAt(slot) : nullptr;
}

/// Null when the data or the table is missing.
DelvinTextTable* findTextTable(int32_t dataNo, const char* name);

/// Whether an effect at that point takes its variant for afar.
bool gCheckDistEffect(const _sVector3d& point);

/// From window pixels to the space of 2D effects, whose origin is in the middle, y upwards.
_sVector3d screenToEffect(float x, float y);
