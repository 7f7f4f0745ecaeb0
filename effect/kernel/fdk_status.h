#pragma once

#include "effect/kernel/fdk_records.h"
#include "effect/kernel/tk_color.h"
#include "effect/kernel/tk_vertex.h"
#include "effect/kernel/wd_base.h"
#include "effect/kernel/wd_matrix.h"

#include <vector>

class _fdkLeaf;
class _fdkSprite;
class FdkDataInst;
class FdkLightServer;
class FdkMomServer;
class TkDelvinFont;
class TkObject3D;
class TkTexture;
namespace delvin_text_table_peltrano {
class DelvinTextTable;
}

// A status record is the part of a trunk, branch or leaf that its descendants and modules see.
// None owns what it points to.

enum FdkMessageType : uint32_t {
    kFdkMessageTimed = 0,         ///< A notice of the trunk, at its elapsed time.
    kFdkMessageBranchStarted = 1, ///< At the trunk's elapsed time.
    kFdkMessageEmission = 2,      ///< At the branch's age.
    kFdkMessageModule = 3,
};

/// Receives an effect's notices. `value1` is as wide as a pointer because one module sends the
/// address of a matrix. It must not end, restart or destroy the branches of the sending trunk.
using FdkMessageCallback = void (*)(uint32_t type, float time, intptr_t value1, int32_t value2);

struct _fdkTrunkStatus {
    /// Emission stops at this many live leaves, so that no data can exhaust the machine.
    static constexpr uint32_t kMaxLeaves = 8192;

    /// Calls the message callback, if there is one. The data's cursors survive the call.
    void notify(FdkMessageType type, float time, intptr_t value1, int32_t value2) const;

    WdMatrix matrix; ///< Places the whole effect; the game writes it before each exec.
    FdkDataInst* data = nullptr;
    FdkLightServer* lightServer = nullptr;
    FdkMomServer* moduleServer = nullptr;
    TkObject3D* coordinateObject = nullptr; ///< A model whose nodes the effect can follow.
    _fdkSprite* coordinateSprite = nullptr;
    FdkMessageCallback messageCallback = nullptr;
    float fixedStep = 1;          ///< Frames per call for modules with `kFixedStep`.
    float frameStep = 1;          ///< Of the last exec; never negative.
    bool colorOn = false;         ///< Models are tinted even when no module has set their colour.
    TkColorReal color;            ///< Every leaf's colour before its modules run.
    bool multiplyCurrent = false; ///< Leaves draw relative to the current matrix.
    bool debug = false;
    uint8_t cameraId = 0; ///< Selects the scene manager; a camera leaf sets it.
    uint32_t leafCount = 0;
    /// The text tables that hold values for this trunk; each forgets them when the trunk goes,
    /// and each takes itself off this list when it goes first.
    std::vector<delvin_text_table_peltrano::DelvinTextTable*> textTables;
};

/// A quad leaf that waits for its branch to draw it.
struct _fdkPrimitiveControl {
    const _fdkLeaf* leaf = nullptr;
    float key = 0; ///< Squared distance from the camera.
};

struct _fdkBranchStatus {
    WdMatrix worldMatrix;
    float age = 0;           ///< Frames since the start delay passed.
    int32_t repeatCount = 0; ///< Runs left, this one included.
    bool keepAttribute = false;
    bool setAttribute = false;
    TkObject3D* coordinateObject = nullptr; ///< The model that the branch follows, if any.
    _fdkSprite* coordinateSprite = nullptr;
    uint32_t quadCount = 0;                  ///< Counted by the exec, and anew by the draw.
    std::vector<_fdkPrimitiveControl> quads; ///< The first `quadCount` are this draw's.
    bool quadsTransparent = true;            ///< As the last quad leaf asked.
};

struct _fdkLeafStatus {
    enum Flag : uint16_t {
        kMarked = 0x01,   ///< For this frame only; becomes `TkAttribute::kLeafMark`.
        kColorSet = 0x02, ///< A module has set `color` in this frame.
        kDetached = 0x04, ///< The leaf no longer follows its branch or parent.
        kTimeRateOn = 0x10,
    };
    static constexpr uint32_t kTextTableKind = WdMakeTag("TDFT");

    /// The texture of a quad or sprite leaf; null for the other kinds.
    TkTexture* GetTexturePtr() const;

    // These start afresh at every exec.
    TkColorReal color;
    TkColorReal materialColor{0, 0, 0, 0};
    TkUvRect uv;
    float scratch = 0;

    TkObject3D* model = nullptr;
    _fdkSprite* sprite = nullptr;
    uint32_t resourceKind = 0; ///< A `_fddLeafControl::Kind`, or `kTextTableKind`.
    /// The record's reference lists, indexed by `_fddLeafControl::List`.
    const _fddResourceList* resourceLists = nullptr;
    TkDelvinFont* textTable = nullptr;
    TkTexture* texture = nullptr; ///< A quad's; modules may replace it.
    int32_t texturePattern = 0;   ///< Which surface of `texture`.
    int32_t index = -1;           ///< For modules; the kernel only resets it.
    float timeRate = 1;           ///< Counts only with `kTimeRateOn`.
    uint16_t madeCount = 0;       ///< Leaves of the emission that made this one.
    uint16_t serial = 0;          ///< This one's number among them.
    uint16_t flags = 0;
};

/// What a branch tells a new leaf.
struct _fdkLeafSetup {
    uint32_t madeCount = 0;
    uint32_t serial = 0;
    uint32_t level = 0;    ///< The index of its leaf control.
    int8_t modelIndex = 0; ///< Entries of its reference lists.
    int8_t textureIndex = 0;
};
