#pragma once

#include "anim/scene_object.h"
#include "content/kit/mesh.h"
#include "engine/render/scene/standard_model.h"

namespace view {

/// What one cell shows: skeletons and models of loaded scenes.
class Exhibit {
public:
    Exhibit(std::string name, _sSceneManager& view) : name_(std::move(name)), view_(&view) {}

    void addSkeleton(_sSerial::_sSceneDatabase& scene, uint32_t skeleton);
    void addModel(_sSerial::_sShapeHeader& header);

    /// Poses the skeletons at a frame of a clip.
    void pose(oxa::AnimDatabase& clip, float frame, bool mirrored);
    void addScene();

    const std::string& name() const { return name_; }
    /// Round the models and the outermost bones as they are posed.
    kit::Bounds bounds() const;
    /// How far the root motion has carried it over the ground.
    kit::Vec3 travelled() const;
    /// Its size, triangles and draw calls.
    std::string describe() const;

private:
    template <class Visit>
    void forEachModel(Visit visit) const;

    std::string name_;
    _sSceneManager* view_;
    std::vector<std::unique_ptr<oxa::SceneObject>> skeletons_;
    std::vector<std::unique_ptr<_sStandardModel>> models_;
};

} // namespace view
