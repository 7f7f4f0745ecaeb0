#pragma once

#include "engine/render/scene/standard_model.h"

#include <array>

/// Any other number counts as the first.
enum SkyKind : int32_t { kSkyDay = 1, kSkyEvening = 2, kSkyDawn = 3, kSkyNight = 4 };

/// The backdrop of a stage: the sky, and the far scenery or water that travels with the ride.
class acpStage {
public:
    static constexpr int32_t kMaxFarModels = 5;

    void init(int32_t stage);
    /// Once a frame: places the models and queues those that are to be shown.
    void exec();

    /// Makes any model a sky. The night sky also needs its far model: see `changeSky`.
    static void setSky(_sStandardModel* model, int32_t kind);
    /// The night sky's far model takes the place of the stage's.
    void changeSky(int32_t kind);
    /// Places the far models at `matrix`, turned about the world's origin by the area's yaw. Only
    /// the river, which is not turned, stays there.
    void setFarModelMat(_sMatrix34 matrix);

    /// Whether the pieces of breakable props cast shadows; false in the cave.
    bool propsCastShadow = true;
    int32_t skyKind = kSkyDay;
    _sStandardModel skyModel;
    /// Whether the last of the far models loaded. Without it none is shown.
    bool farLoaded = false;
    int32_t farCount = 0;
    std::array<_sStandardModel, kMaxFarModels> farModel;

private:
    void loadFarModels(const char* file, int32_t first, int32_t count);
    bool showsRiver() const;
};

/// Whether an attract demonstration that starts there shows the sky: not the cave stage's, nor the
/// river's from its skyless start. In a game the sky is always shown.
bool isSkyShownInDemonstration(int32_t stage, int32_t startArea);

/// Set by whoever makes the backdrop; null outside a stage.
inline acpStage* g_pStage = nullptr;
