#pragma once

#include "engine/render/scene/standard_model.h"
#include "game/score/cut_scene/scene_table.h"

#include <optional>
#include <vector>

class _sTree;

/// What stands behind a cut scene: pieces of the current stage's scenery where the scene puts
/// them, their plants and props, and the sky.
class SceneBackdrop {
public:
    static constexpr int32_t kMaxTreesPerPart = 16;

    SceneBackdrop();
    ~SceneBackdrop();

    /// `trunk` is the scene's effect, which has been evaluated once.
    void build(int32_t scene, const FdkTrunk& trunk);
    /// Once a frame: follows the camera, and queues the models.
    void place();
    void put();
    /// Undoes what `build` changed in the stage's materials.
    void restoreShadows();
    void clear();

    int32_t stagePartCount() const { return partCount_; }

private:
    struct Part {
        _sMatrix34 matrix; ///< The plants and props keep its address.
        std::vector<std::unique_ptr<_sTree>> trees;
    };

    void setAddParts_DummyStage(const FdkTrunk& trunk);
    void setmodel();
    static void growTrees(Part& part, const BackdropPart& source);
    void addExtraModel();
    void setTakeOffShadows(bool cast);

    int32_t scene_ = hvzFDScene::kNoScene;
    std::array<Part, kMaxBackdropParts> parts_;
    int32_t partCount_ = 0;
    std::optional<_sStandardModel> sky_;
    std::optional<_sStandardModel> extraModel;
};

/// Creates the plants and props that the stage's arrangement places on a part.
void gFDSceneMakePlant(int32_t stage, const char* part, const _sMatrix34* matrix);
