#pragma once

#include "content/generator/recipe.h"
#include "content/kit/collision_builder.h"
#include "content/kit/model/model.h"
#include "content/kit/model/path.h"
#include "content/kit/scene_builder.h"

#include <deque>
#include <optional>

namespace kit {

/// The files of one part of a stage. Everything is in the part's own frame, in which its course
/// starts at the origin, heading -z.
class AreaSet {
public:
    AreaSet(std::string part, Path course) : part_(std::move(part)), course_(std::move(course)) {}

    /// Adds scenery that is drawn, or culled, as one: a stretch of ground, a grove, a village.
    AreaSet& model(std::vector<Part> parts);
    AreaSet& model(const Mesh& mesh, const Look& look) { return model({{mesh, look}}); }
    /// Adds land collision: `colli::kLand | colli::kSoil`, a wall, water.
    AreaSet& land(const Mesh& mesh, int32_t type);
    /// Adds the arrangement point `part`__`name`; the name is a type and a label: "nrm__ambush".
    AreaSet& point(const std::string& name, const Matrix& frame);
    /// Places a plant or a prop, by its `ArrangeNumber`.
    AreaSet& place(int32_t number, const Vec3& at, float yawDegrees = 0, float scale = 1);
    /// Lets areas of another name show the same scenery; see `AreaBuilder::shapedLike`. That name's
    /// points are added with `StageSet::point`.
    AreaSet& alsoCalled(const std::string& part);

    const Path& course() const { return course_; }
    /// Where the next area's origin lies: at the course's end, level, and facing the same way.
    Matrix joint() const;
    /// Puts the next area's origin there instead: for a course that does not run on the ground,
    /// such as a flight, whose next area lies at the same height as this one.
    AreaSet& joinedAt(const Matrix& joint);

private:
    friend class StageSet;

    std::string part_;
    std::string otherNames_;
    Path course_;
    std::optional<Matrix> joint_;
    std::vector<std::vector<Part>> models_;
    CollisionBuilder land_;
    std::vector<Bone> points_;
};

/// Writes all the files that a stage's areas consist of; "docs/data.md" lists them.
///
///     StageSet stage(kStage1);
///     AreaSet& glade = stage.area("parts01a_01", Path({{0, 0, 0}, {0, 0, -200}, {60, 0, -500}}));
///     const Terrain terrain(glade.course(), contours);
///     glade.model(terrain.mesh(), {.shader = shader::kGround})
///         .land(terrain.mesh(), colli::kLand | colli::kSoil)
///         .place(kPlaceFern, terrain.at(120, 30));
///     stage.addTo(out, content::Bank::Stage1);
class StageSet {
public:
    static constexpr float kLandCellSize = 50;

    explicit StageSet(int32_t stage)
        : stage_(stage), arrangedAs_(stage), scene_("stage" + std::to_string(stage)) {}

    /// The course has one frame for each unit of its length. The reference stays valid.
    AreaSet& area(const std::string& part, Path course);
    /// Adds an arrangement point by its whole name.
    StageSet& point(const std::string& name, const Matrix& frame);
    /// Names the arrangement after another stage, for a set that stands in for that one.
    StageSet& arrangedAs(int32_t stage);

    /// The stage's scene file, for what belongs to no area: its far models.
    SceneBuilder& scene() { return scene_; }

    /// Call once. The arrangement goes into its own bank, and the rest into `bank`.
    void addTo(content::Output& out, content::Bank bank);

private:
    std::vector<uint8_t> sceneryFile();
    std::vector<uint8_t> arrangementFile() const;

    int32_t stage_;
    int32_t arrangedAs_;
    SceneBuilder scene_;
    std::deque<AreaSet> areas_;
    std::vector<Bone> points_;
};

/// An area's course file: the ride's path, one frame to the unit, and the joint to the next area.
std::vector<uint8_t> areaCourseFile(const std::string& name, const Path& course,
                                    const Matrix& joint);

} // namespace kit
