// The bridge's lifetime, and the starting and ending of effects.

#include "effect/kernel/fdk_trunk.h"
#include "effect/kernel/kiv_fandrell_system.h"
#include "engine/runtime/debug.h"
#include "engine/runtime/system.h"
#include "game/collision/collision_type.h"
#include "game/core/console.h"
#include "game/score/cut_scene_player.h"
#include "game/score/effect_bridge.h"
#include "game/stage/bank_manager.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr float kLayerHeight = 768;
constexpr const char* kNoText = nullptr;

// Null when there is no bank manager, which makeTrunk and findTextTable both take as nothing to
// use.
FdkDataInst* instanceOf(int32_t dataNo) {
    return g_pBankManager ? g_pBankManager->fdDataInst(dataNo) : nullptr;
}

/// Such as the dust of a shot: its end is not missed.
bool isExpendable(const SEffectSlot& slot) {
    // Matches what setShortLived starts. Reserved and finished slots do not qualify, nor do
    // effects that follow something.
    return slot.state == SEffectSlot::kLive && slot.moveType == hvzFandrell::MOVE_POS_DIR &&
           slot.persistent == 0;
}

/// The effect that the development hook listens to: the one that tries every module.
constexpr std::string_view kNoticeTestEffect = "showcase_modules.fdr";

/// The development hook on the test effect's notices. The game acts on none of them; every
/// other effect runs without a hook, and so skips its notices.
void noteEffectNotice(uint32_t /*kind*/, float /*time*/, intptr_t /*value1*/, int32_t /*value2*/) {
    _sDebug::putConsole("effect notice");
}

FdkMessageCallback hookOf(int32_t dataNo) {
    const bool listened =
        g_pBankManager &&
        std::string_view(g_pBankManager->fdResourceName(dataNo)).ends_with(kNoticeTestEffect);
    return listened ? noteEffectNotice : nullptr;
}

} // namespace

hvzFandrell::hvzFandrell() {
    // Set before init, so that whatever init builds can already reach the bridge through the
    // global. The destructor clears it only after finish for the same reason.
    g_pFandrell = this;
    hvzFandrell::init();
}

hvzFandrell::~hvzFandrell() {
    hvzFandrell::finish();
    g_pFandrell = nullptr;
}

void hvzFandrell::init() {
    // Makes a second init start from nothing, as if the object were new.
    hvzFandrell::finish();
    // Scales from window pixels to a layer 768 high: a window of 1536 gives 0.5.
    screenScale = kLayerHeight / static_cast<float>(_sSystem::ulWindowSizeY);
    findTextTables();
    findHitData();
    // The array starts with empty places; renewTrunk then builds a trunk in each and points the
    // slot at it. The scene player comes last, once every slot has its trunk.
    trunks_ = std::make_unique<std::optional<FdkTrunk>[]>(kSlotCount);
    for (int32_t slot = 0; slot < kSlotCount; ++slot) {
        renewTrunk(slot);
    }
    scenes_ = std::make_unique<hvzFDScene>();
}

void hvzFandrell::finish() {
    // The scene player goes while slots and trunks still exist. The slots are cleared before the
    // trunks because they hold plain pointers into that array.
    scenes_.reset();
    slots.fill({});
    trunks_.reset();
}

void hvzFandrell::findTextTables() {
    creditTable = findTextTable(getDataNo(kSystemEffectFile), "credit");
    creditValues = {kNoText, kNoText, kNoText, kNoText, kNoText, kNoText, "G", "H", "100"};

    const int32_t game = getDataNo(kGameEffectFile);
    combTable = findTextTable(game, "comb");
    combValues = {0, 0};
    videoTable = findTextTable(game, "video");
    videoValues = {kNoText, kNoText};
    combBonusTable = findTextTable(game, "comb_bonus");
    combBonusValues = {kNoText, kNoText, 0, 0};
    scoreTable = findTextTable(game, "score");
    scoreValues = {kNoText, kNoText};
}

void hvzFandrell::findHitData() {
    machineGunDataNo = getDataNo("ny_machinegun01.fdr");
    // Surfaces not named below keep this value and so have no hit effect.
    hitDataNo.fill(hvzBankManager::kNoData);
    hitDataNo[colli::kGrass] = hitDataNo[colli::kLeaf] = getDataNo("mn_hit_grass01.fdr");
    hitDataNo[colli::kSoil] = getDataNo("mn_hit_mud01.fdr");
    hitDataNo[colli::kTree] = getDataNo("mn_hit_wood01.fdr");
    hitDataNo[colli::kBlock] = getDataNo("mn_hit_rock01.fdr");
    hitDataNo[colli::kIron] = getDataNo("ny_hit_metal01.fdr");
    hitDataNo[colli::kSand] = getDataNo("mn_hit_sand01.fdr");
}

void hvzFandrell::renewTrunk(int32_t slot) {
    // emplace destroys the old trunk and builds the new one in the same storage, so the address
    // does not change. That ends the old effect at once, while the slot's other fields stay as
    // they are.
    slots[slot].trunk = &trunks_[slot].emplace(1.0f);
}

// Takes the first free slot. Once the ordinary ones are used up it first tries to end an
// expendable effect and reuse its slot, and only then dips into the reserve from kFirstReserveSlot
// on. With that gone too, the answer is kNoEffect.
int32_t hvzFandrell::getNo() {
    const auto isFree = [](const SEffectSlot& slot) { return slot.state == SEffectSlot::kFree; };
    auto chosen = std::find_if(slots.begin(), slots.end(), isFree);
    if (chosen - slots.begin() >= kFirstReserveSlot) {
        g_dbgConsole.errPrintf("too much Fandrell\n");
        const auto victim = std::find_if(slots.begin(), slots.end(), isExpendable);
        if (victim != slots.end()) {
            del(static_cast<int32_t>(victim - slots.begin()));
            chosen = victim;
        }
    }
    // After finish the slots look free but have no trunks, so the array is asked for as well.
    if (chosen == slots.end() || !trunks_) {
        return kNoEffect;
    }
    // Keeps the next getNo from handing out the same slot before makeTrunk has filled it. A caller
    // that changes its mind has to give it back with del.
    chosen->state = SEffectSlot::kReserved;
    return static_cast<int32_t>(chosen - slots.begin());
}

void hvzFandrell::makeTrunk(int32_t slot, int32_t dataNo, int32_t moveType, int32_t trunkNo) {
    SEffectSlot* effect = slotAt(slot);
    if (effect == nullptr) {
        return;
    }
    // A trunk that has already played is replaced; one in a newly reserved slot is unused and can
    // be started as it is.
    if (effect->holdsEffect()) {
        renewTrunk(slot);
    }
    if (FdkDataInst* instance = instanceOf(dataNo)) {
        // The hook goes in before Start, so that notices sent while starting are heard too.
        effect->trunk->SetMessageCallBack(hookOf(dataNo));
        effect->trunk->Start(instance, static_cast<uint32_t>(trunkNo));
    }
    // The slot becomes live even when no data was found and nothing was started.
    effect->state = SEffectSlot::kLive;
    effect->moveType = static_cast<MOVE_TYPE>(moveType);
    effect->dataNo = dataNo;
    effect->trunkNo = trunkNo;
    // From here on the settings return to their defaults, so callers must change owner, colour,
    // step or visibility after the start, not before. Position, direction, matrix, scale and
    // `keep` are left alone, which is how the placement given to start survives.
    effect->persistent = 1;
    effect->ownerCheck = false;
    effect->ownerId = 0;
    effect->color = _sColor8::white;
    effect->step = 1;
    effect->pauseWithGame = true;
    effect->visible = true;
}

int32_t hvzFandrell::start(int32_t dataNo, MOVE_TYPE move, int32_t trunkNo,
                           const SEffectSlot& placement) {
    if (dataNo < 0) {
        // The negative number goes straight back, so callers can treat any negative answer as no
        // effect.
        return dataNo;
    }
    const int32_t slot = getNo();
    if (SEffectSlot* effect = slotAt(slot)) {
        // Copying the placement overwrites the whole slot, its trunk pointer included, so the
        // pointer is saved here and put back before makeTrunk uses it.
        FdkTrunk* trunk = effect->trunk;
        *effect = placement;
        effect->trunk = trunk;
        makeTrunk(slot, dataNo, move, trunkNo);
    }
    return slot;
}

int32_t hvzFandrell::set(int32_t dataNo, MOVE_TYPE move, int32_t trunkNo) {
    return start(dataNo, move, trunkNo, {});
}

int32_t hvzFandrell::set(int32_t dataNo, const _sMatrix34* matrix, bool keep) {
    // Only the address is stored and place reads it on each frame, so the matrix must outlive the
    // effect.
    return start(dataNo, MOVE_MATRIX, 0, {.matrix = matrix, .keep = keep});
}

int32_t hvzFandrell::set(int32_t dataNo, const _sVector3d* pos, const _sVector3d* dir,
                         MOVE_TYPE move, int32_t trunkNo) {
    // Both vectors are stored as addresses and must outlive the effect. Only the move types that
    // follow them read them; the others use `pos` and `dir`, which keep their defaults here.
    return start(dataNo, move, trunkNo, {.followPos = pos, .followDir = dir});
}

int32_t hvzFandrell::set(int32_t dataNo, const _sVector3d* pos, const _sVector3d& dir,
                         MOVE_TYPE move, int32_t trunkNo) {
    return start(dataNo, move, trunkNo, {.followPos = pos, .dir = dir});
}

int32_t hvzFandrell::set(int32_t dataNo, const _sVector3d& pos, const _sVector3d& dir,
                         MOVE_TYPE move, int32_t trunkNo) {
    return start(dataNo, move, trunkNo, {.pos = pos, .dir = dir});
}

int32_t hvzFandrell::set(int32_t dataNo, const _sVector3d& pos, const _sVector3d& dir,
                         const float* scale, MOVE_TYPE move, int32_t trunkNo) {
    // The scale is copied at once, unlike followed vectors, and null means 1.
    return start(dataNo, move, trunkNo, {.pos = pos, .dir = dir, .scale = scale ? *scale : 1});
}

SEffectSlot* hvzFandrell::setShortLived(int32_t dataNo, const _sVector3d& pos,
                                        const _sVector3d& dir) {
    SEffectSlot* effect = slotAt(set(dataNo, pos, dir, MOVE_POS_DIR, 0));
    if (effect != nullptr) {
        // Must come after set, since makeTrunk has just written 1.
        effect->persistent = 0;
    }
    return effect;
}

// Ends the effect and returns every field but the trunk pointer to its default, which makes the
// slot free for getNo. A slot that was merely reserved keeps its unused trunk.
void hvzFandrell::del(int32_t slot) {
    SEffectSlot* effect = slotAt(slot);
    if (effect == nullptr) {
        return;
    }
    if (effect->holdsEffect()) {
        renewTrunk(slot);
    }
    *effect = {.trunk = effect->trunk};
}

void hvzFandrell::effectDelete() {
    for (int32_t slot = 0; slot < kSlotCount; ++slot) {
        if (slots[slot].isShortLived()) {
            del(slot);
        }
    }
}

// Detaches every effect that plays this data, so that no trunk goes on using it once it is
// released.
void hvzFandrell::releaseData(int32_t dataNo) {
    for (int32_t slot = 0; slot < kSlotCount; ++slot) {
        if (!slots[slot].holdsEffect() || slots[slot].dataNo != dataNo) {
            continue;
        }
        if (scenes_->sceneSlot == slot) {
            // A scene's effect is ended through the scene player, which keeps the slot number
            // itself.
            scenes_->del();
        } else if (slots[slot].isShortLived()) {
            del(slot);
        } else {
            // As if it had reached its end.
            renewTrunk(slot);
            // The slot stays taken for now, so its number does not pass to another effect right
            // away. exec frees it on its next run unless it is kept or belongs to a scene.
            slots[slot].state = SEffectSlot::kFinished;
        }
    }
}

void hvzFandrell::showShortLived(bool visible) {
    for (SEffectSlot& slot : slots) {
        if (slot.isShortLived()) {
            // Touches only effects that exist now; one started later is visible again through
            // makeTrunk.
            slot.visible = visible;
        }
    }
}

void hvzFandrell::showSubtitles(bool visible) {
    const int32_t subtitles = getDataNo("serihu.fdr");
    for (SEffectSlot& slot : slots) {
        // Without the subtitle file its number is negative, and the first test stops it from
        // matching slots that were given no data.
        if (subtitles >= 0 && slot.holdsEffect() && slot.dataNo == subtitles) {
            slot.visible = visible;
        }
    }
}

int32_t hvzFandrell::getDataNo(const char* name, int32_t mode) {
    return g_pBankManager ? g_pBankManager->getFDDataNo(name, mode) : hvzBankManager::kNoData;
}

int32_t hvzFandrell::getEndTime(int32_t slot) {
    const SEffectSlot* effect = slotAt(slot);
    // Zero is the answer for a bad slot number, a slot without an effect and a trunk that has not
    // started.
    const bool started = effect && effect->holdsEffect() &&
                         effect->trunk->hasFlag(FdkTrunk::kStarted | FdkTrunk::kRunning);
    return started ? _sMath::toInt(effect->trunk->endTime()) : 0;
}

int32_t hvzFandrell::getNowTime(int32_t slot) {
    const SEffectSlot* effect = slotAt(slot);
    return effect && effect->holdsEffect() ? _sMath::toInt(effect->trunk->elapsedTime()) : 0;
}

int32_t hvzFandrell::countTakenSlots() const {
    // Reserved and finished slots count as well, as none of them can be handed out.
    const auto isTaken = [](const SEffectSlot& slot) { return slot.state != SEffectSlot::kFree; };
    return static_cast<int32_t>(std::count_if(slots.begin(), slots.end(), isTaken));
}

DelvinTextTable* findTextTable(int32_t dataNo, const char* name) {
    const KivFandrellSystem* system = KivFandrellSystem::_pInstance;
    const FdkDataInst* instance = instanceOf(dataNo);
    return system && instance ? system->getDelvinTextTable(name, instance) : nullptr;
}
