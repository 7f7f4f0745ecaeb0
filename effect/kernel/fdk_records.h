#pragma once

#include "effect/kernel/wd_chunk.h"

// The records of native effect data (".fdd"), as they lie in the file. Times are in frames, and
// distances to the camera are squared. The initial values are those of a record that simply runs
// once and for ever; they serve whoever writes the format.

/// A module's parameter block. Its layout and size are the module's own.
struct _fddMomParam;

/// One entry of a list inside a parameter block.
struct _fddKeyEntry {
    uint32_t reserved = 0;
    WdPointer<void> data;
};
using _fddKeyList = WdList<_fddKeyEntry>;

struct _fddMomData {
    enum Flag : uint8_t {
        kCallAfter = 0x01,     ///< `Exec` and `Draw` run outside the window too.
        kKeepAffection = 0x02, ///< The last value stays applied after the window.
        kFixedStep = 0x04,     ///< Runs on the trunk's fixed step, whatever the frame's.
        kDebug = 0x08,
    };

    uint8_t flags = 0;
    uint8_t reserved[3] = {};
    uint32_t typeId = 0;
    int32_t controlId = 0;
    float startFrame = 0; ///< The calling window, on the module's own clock.
    float endFrame = -1;  ///< Negative: it never closes.
    uint32_t layoutVersion = 0;
    WdPointer<_fddMomParam> param;
};

struct _fddMomlist {
    /// What a leaf keeps of its matrix when it is switched to this list.
    enum MatrixMode : uint32_t { kNoMatrix = 0, kLeafMatrix = 1, kNodeMatrix = 2 };

    uint32_t reserved = 0;
    int32_t id = 0;
    uint32_t matrixMode = kNoMatrix;
    uint32_t keepRotation = 1;
    int32_t node = -1;
    WdList<_fddMomData> modules; ///< In calling order.
};

/// The start of a resource reference; a sprite's has its default pattern in a second word.
struct _fddResourceRef {
    int32_t number = -1; ///< A resource slot of the data instance; -1 is none.
};
using _fddResourceList = WdList<_fddResourceRef>;

/// How many leaves an emission makes.
struct _fddEmissionCount {
    float probability = 100; ///< Percent.
    float min = 1;
    float max = -1; ///< Negative: always `min`.
};

/// When a branch emits leaves of one kind, and what they are.
struct _fddLeafControl {
    enum Flag : uint8_t {
        kEmissionNotice = 0x01,
        kHidden = 0x02, ///< Only the leaf's modules draw.
        kSphereCullExec = 0x04,
        kSphereCullDraw = 0x08,
        kDistanceCullExec = 0x10,
        kDistanceCullDraw = 0x20,
    };
    enum Option : uint8_t {
        kOwnBlendMode = 0x01,
        kAttached = 0x02, ///< Hangs on the model of `attachLevel` and is not drawn by itself.
    };
    enum Kind : uint32_t {
        kModel = 0,
        kSprite = 4, ///< With a reference it is a text table.
        kCamera = 5,
        kScreen = 6,
        kLight = 7,
        kQuad = 8,
        kModulesOnly = 9,
    };
    /// The reference lists. The first holds what the kind stands for: models, a text table, a
    /// camera or a quad's textures.
    enum List { kMainList, kMotionList, kMorphList, kModelTextureList, kListCount };
    enum DrawMode : uint32_t { kDrawNormal = 0, kDrawVolume = 1, kDrawVolumeEffector = 2 };
    static constexpr uint32_t kFollowParentNode = 1;

    uint8_t flags = 0;
    uint8_t options = 0;
    uint16_t reserved0 = 0;
    int32_t id = 0;
    uint32_t keepRotation = 1;
    float lifeMin = -1; ///< Negative: endless. So is a life of 0.
    float lifeMax = -1; ///< Negative: always `lifeMin`.
    float emissionStart = 0;
    uint32_t reserved1 = 0;
    /// In a flat branch 0 emits once and a negative one every frame; in a hierarchical branch it
    /// is the other way round.
    float emissionInterval = 0;
    float emissionStop = -1; ///< From `emissionStart`; negative: never.
    _fddEmissionCount nearCount;
    float nearDistanceSq = -1; ///< When either is negative, `nearCount` holds everywhere.
    float farDistanceSq = -1;
    _fddEmissionCount farCount;
    int32_t noticeValue1 = 0;
    int32_t noticeValue2 = 0;
    float cullRadius = 0;
    float cullNearSq = 0; ///< Each counts only when positive.
    float cullFarSq = 0;
    int32_t blendMode = 0;
    uint32_t childCoordinateMode = 0; ///< `kFollowParentNode` places this level at `childNode`.
    uint32_t childKeepRotation = 1;
    int32_t childNode = -1;
    uint32_t attachLevel = 0;
    uint32_t drawMode = kDrawNormal;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0; ///< A quad's corners; the texture's top lies at y1.
    uint32_t kind = kModulesOnly;
    _fddResourceList references[kListCount];
    uint32_t attributeBits = 0; ///< Added to `TkAttribute::flags`.
    uint32_t reserved2[3] = {};
    WdList<_fddMomlist> moduleLists; ///< A leaf starts with the first.
};

/// A branch to start when another has ended.
struct _fddBranchChain {
    enum Flag : uint8_t {
        kForce = 0x01,    ///< Restarts the target even when it is running.
        kHandOver = 0x02, ///< Starts it where the ended branch's first leaf last was.
    };

    uint8_t flags = 0;
    uint8_t reserved[3] = {};
    uint32_t keepRotation = 1;
    uint32_t target = 0; ///< A branch index, not an id.
};

struct _fddBranchData {
    enum Flag : uint8_t {
        kAutoStart = 0x01,
        kIgnoreTrunkMatrix = 0x02,
        kKeepAttribute = 0x04, ///< Leaves `TkAttribute::kBranchSwitch` as it is.
        kSphereCullExec = 0x08,
        kSphereCullDraw = 0x10,
        kStartNotice = 0x20,
        kDistanceCullExec = 0x40,
        kDistanceCullDraw = 0x80,
    };
    enum Option : uint8_t {
        kHierarchical = 0x01, ///< The leaves of each control emit those of the next.
        kSetAttribute = 0x02, ///< The value that `TkAttribute::kBranchSwitch` takes.
    };
    /// Any other value counts as `kTrunkNode`.
    enum CoordinateMode : uint32_t { kNoCoordinate = 0, kTrunkNode = 1, kFollowBranch = 2 };

    uint8_t flags = kAutoStart;
    uint8_t options = 0;
    uint16_t reserved = 0;
    int32_t id = 0;
    float cullRadius = 0;
    float cullDistanceSq = 0; ///< Counts only when positive.
    float startDelay = 0;
    float life = -1; ///< Negative: endless.
    uint32_t coordinateMode = kNoCoordinate;
    uint32_t followedBranch = 0; ///< A branch index.
    int32_t node = -1;
    uint32_t keepRotation = 1;
    int32_t noticeValue1 = 0;
    int32_t noticeValue2 = 0;
    WdList<_fddBranchChain> chains;
    int32_t sortGroup = 0;
    int32_t repeatCount = 0; ///< Runs in all; negative: endless, 0: one.
    WdList<_fddLeafControl> controls;
};

struct _fddNotice {
    float time = 0;
    int32_t value1 = 0;
    int32_t value2 = 0;
};

struct _fddTrunkData {
    enum Flag : uint32_t {
        kSphereCullExec = 0x01,
        kSphereCullDraw = 0x02,
        kDistanceCullExec = 0x08,
        kDistanceCullDraw = 0x10,
        kDebug = 0x20,
        kSaveAttribute = 0x40,
        kNoRunCounter = 0x80,
        kSaveLights = 0x200,
    };

    uint32_t reserved0 = 0;
    uint32_t flags = 0;
    uint32_t reserved1 = 0;
    float cullRadius = 0;
    float cullDistanceSq = 0; ///< Counts only when positive.
    float startDelay = 0;
    float endTime = -1;         ///< Negative: never.
    WdList<_fddNotice> notices; ///< By ascending time.
    WdList<_fddBranchData> branches;
};

static_assert(sizeof(_fddKeyEntry) == 8 && sizeof(_fddNotice) == 12);
static_assert(sizeof(_fddMomData) == 28 && offsetof(_fddMomData, startFrame) == 12);
static_assert(sizeof(_fddMomlist) == 28 && offsetof(_fddMomlist, modules) == 20);
static_assert(sizeof(_fddLeafControl) == 188 && offsetof(_fddLeafControl, nearCount) == 36 &&
              offsetof(_fddLeafControl, blendMode) == 88 && offsetof(_fddLeafControl, kind) == 128);
static_assert(sizeof(_fddBranchChain) == 12);
static_assert(sizeof(_fddBranchData) == 72 && offsetof(_fddBranchData, chains) == 48);
static_assert(sizeof(_fddTrunkData) == 44 && offsetof(_fddTrunkData, notices) == 28);
