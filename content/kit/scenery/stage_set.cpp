/*
 * Collects what a stage is made of and turns it into files. The area and stage setters only store
 * their input, and nothing is encoded until `addTo`, which writes one scene file and one
 * arrangement for the stage, and a course and a land file for each area. Scenery models become
 * bones under a root named after the area, and arrangement points become bare bones under a shared
 * root.
 */
#include "content/kit/scenery/stage_set.h"

#include "content/kit/motion/clips.h"
#include "game/stage/placed/arrange_code.h"
#include "game/stage/script/stage_builder.h"

namespace kit {

AreaSet& AreaSet::model(std::vector<Part> parts) {
    models_.push_back(std::move(parts));
    return *this;
}

AreaSet& AreaSet::land(const Mesh& mesh, int32_t type) {
    land_.add(mesh, type);
    return *this;
}

AreaSet& AreaSet::point(const std::string& name, const Matrix& frame) {
    require(name.find("__") != std::string::npos, name, "is not a type and a label");
    // The parent stays 0, so the frame is relative to the root. The part's name in front tells
    // which area the point belongs to.
    points_.push_back({.name = part_ + "__" + name, .local = frame});
    return *this;
}

AreaSet& AreaSet::place(int32_t number, const Vec3& at, float yawDegrees, float scale) {
    require(number >= 1 && number <= kLastArrangeNumber, part_, "places an unknown object");
    // The running count keeps labels apart when one object is placed repeatedly: the area's third
    // point ends in "_2". The translation is set last, so `at` is neither turned nor scaled.
    return point("ssp__" + arrangeCodeOf(number) + '_' + std::to_string(points_.size()),
                 (rotation({0, yawDegrees, 0}) * Matrix::fromScale(scale)).withTranslation(at));
}

AreaSet& AreaSet::alsoCalled(const std::string& part) {
    // Joined to the skeleton's name later: part "a", also called "b" and "c", becomes "a+b+c".
    otherNames_ += '+' + part;
    return *this;
}

Matrix AreaSet::joint() const {
    if (joint_) {
        return *joint_;
    }
    const Vec3 heading = course_.direction(course_.length());
    // Leaving out the heading's y keeps the joint level. A heading of -z gives no turn. This takes
    // radians, unlike `rotation`.
    return Matrix::rotationY(std::atan2(-heading.x, -heading.z))
        .withTranslation(course_.at(course_.length()));
}

AreaSet& AreaSet::joinedAt(const Matrix& joint) {
    joint_ = joint;
    return *this;
}

AreaSet& StageSet::area(const std::string& part, Path course) {
    // A deque does not move its elements when it grows at the end, so references given out earlier
    // stay valid.
    return areas_.emplace_back(part, std::move(course));
}

StageSet& StageSet::point(const std::string& name, const Matrix& frame) {
    points_.push_back({.name = name, .local = frame});
    return *this;
}

StageSet& StageSet::arrangedAs(int32_t stage) {
    arrangedAs_ = stage;
    return *this;
}

std::vector<uint8_t> StageSet::sceneryFile() {
    for (const AreaSet& area : areas_) {
        std::vector<Bone> bones = {{.name = area.part_}};
        for (const std::vector<Part>& parts : area.models_) {
            // The root is already in the list, so names start at ".1" and match the bone's number.
            const std::string name = area.part_ + '.' + std::to_string(bones.size());
            bones.push_back({.name = name, .model = addModel(scene_, name, parts)});
        }
        // This adds to `scene_` itself, so a second run would add every model and skeleton again.
        scene_.addSkeleton(area.part_ + area.otherNames_, bones);
    }
    return scene_.bytes();
}

std::vector<uint8_t> StageSet::arrangementFile() const {
    std::vector<Bone> bones = {{.name = "root"}};
    for (const AreaSet& area : areas_) {
        bones.insert(bones.end(), area.points_.begin(), area.points_.end());
    }
    bones.insert(bones.end(), points_.begin(), points_.end());
    // Named after the stage's own number even when `arrangedAs_` names the file.
    SceneBuilder scene("arrangement" + std::to_string(stage_));
    scene.addSkeleton("points", bones);
    return scene.bytes();
}

void StageSet::addTo(content::Output& out, content::Bank bank) {
    out.add(bank, "model/" + StageBuilder::sceneFile(stage_), sceneryFile());
    for (const AreaSet& area : areas_) {
        const std::string course = StageBuilder::courseFile(stage_, area.part_);
        out.add(bank, "anim/course/" + course,
                areaCourseFile("course_" + area.part_, area.course_, area.joint()));
        out.add(bank, "collision/field/" + StageBuilder::landFile(stage_, area.part_),
                area.land_.landBytes(kLandCellSize));
    }
    out.add(content::Bank::Arrange, StageBuilder::arrangementFile(arrangedAs_), arrangementFile());
}

std::vector<uint8_t> areaCourseFile(const std::string& name, const Path& course,
                                    const Matrix& joint) {
    // Rounds to whole units and counts both ends: a length of 500 gives 501 frames.
    ClipBuilder clip = courseClip(name, _sMath::toInt(course.length() + 0.5f) + 1, course);
    clip.bone("joint").rest(joint);
    return clip.bytes();
}

} // namespace kit
