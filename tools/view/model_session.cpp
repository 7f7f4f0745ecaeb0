/*
 * Photographs the models of the matching scene files, still or moved by clips, or along a camera
 * course. A `Session` loads its clips when it is built, then `load` sorts each scene's skeletons
 * and loose models into exhibits, and `photographAll` turns the exhibits into cells. Every file
 * must be loaded before the pictures are taken, because one exhibit may gather the records of
 * several files.
 */
#include "anim/anim_database.h"
#include "content/kit/game_shaders.h"
#include "engine/database/scene_database.h"
#include "engine/database/shape_header.h"
#include "engine/records/skeleton.h"
#include "engine/records/state.h"
#include "tools/view/exhibit.h"
#include "tools/view/sessions.h"
#include "tools/view/studio.h"

#include <algorithm>
#include <cstdio>

namespace view {
namespace {

using _sSerial::_sSceneDatabase;
using kit::Vec3;

// The vertical angle, from which `shotOf` works out its distance. A course brings its own.
constexpr float kFovDegrees = 28;

/// The stage's shaders need the running game's light and haze, so the props' stands in.
void replaceStageShaders(_sSceneDatabase& scene) {
    for (const auto& state : scene.state) {
        if (state && state->shaderName.str().find("_HVC") != std::string::npos) {
            state->shaderName = kit::shader::kRigidTextured;
        } else if (state && state->shaderName.str().find("_SkyDome") != std::string::npos) {
            state->shaderName = "";
        }
    }
    // Comes last, so that it works from the names just changed.
    scene.attachShader();
}

// Such a model is shown with its skeleton, and would appear a second time if it were also added on
// its own.
bool isOnABone(const _sSceneDatabase& scene, const _sSerial::_sShapeHeader* model) {
    return std::ranges::any_of(scene.skeleton, [&](const auto& skeleton) {
        return skeleton && std::ranges::any_of(skeleton->bone, [&](const auto& bone) {
                   return bone && bone->shapeHeader == model;
               });
    });
}

/// Takes the pictures that the options ask for.
class Session {
public:
    Session(const Options& options, const Catalogue& catalogue) : options_(options) {
        clips_ = loadClips(catalogue.find(options.clips, ".oxa"));
        // An empty course must not reach `find`, where an empty pattern matches every file.
        if (!options.course.empty()) {
            courses_ = loadClips(catalogue.find({options.course}, ".oxa"));
        }
    }

    void load(const Catalogue::Entry& file) {
        const std::vector<uint8_t> bytes = file.read();
        _sSceneDatabase* scene = _sSceneDatabase::createFromMemory(
            bytes.data(), uint32_t(bytes.size()), 0, _sSceneDatabase::kAnySlot);
        // A file that fails is reported and passed over; the others still make a sheet.
        if (!scene) {
            std::fprintf(stderr, "hvzview: cannot load %s\n", file.path.c_str());
            return;
        }
        replaceStageShaders(*scene);
        for (uint32_t i = 0; i < scene->skeleton.size(); ++i) {
            if (Exhibit* exhibit = exhibitFor(file, scene->skeleton[i].get())) {
                exhibit->addSkeleton(*scene, i);
            }
        }
        for (const auto& model : scene->shapeHeader) {
            if (Exhibit* exhibit =
                    isOnABone(*scene, model.get()) ? nullptr : exhibitFor(file, model.get())) {
                exhibit->addModel(*model);
            }
        }
    }

    std::vector<kit::Image> photographAll() {
        for (Exhibit& exhibit : exhibits_) {
            for (const Clip& clip : clips_) {
                photographClip(exhibit, clip);
            }
            for (const Clip& course : courses_) {
                photographCourse(exhibit, course);
            }
            // Also the case when clips were asked for but none could be loaded.
            if (clips_.empty() && courses_.empty()) {
                photographAllRound(exhibit);
            }
        }
        // Moves the cells out, so this is to be called once.
        return std::move(cells_);
    }

private:
    struct Clip {
        std::string name;
        oxa::AnimDatabase* data;
    };

    static std::vector<Clip> loadClips(const std::vector<Catalogue::Entry>& files) {
        std::vector<Clip> clips;
        for (const Catalogue::Entry& file : files) {
            const std::vector<uint8_t> bytes = file.read();
            if (auto* data = oxa::AnimDatabase::createFromMemory(bytes.data(), bytes.size(), 0)) {
                clips.push_back({file.stem(), data});
            }
        }
        return clips;
    }

    /// Null for a record that is not to be shown.
    Exhibit* exhibitFor(const Catalogue::Entry& file, const _sSerial::_sResource* record) {
        // `only` may stand anywhere in the name, and when empty it lets every record through.
        if (!record || record->name.str().find(options_.only) == std::string::npos) {
            return nullptr;
        }
        const std::string& name = record->name.str();
        // The first record creates the shared exhibit, which keeps that file's name, and later
        // ones join it. Otherwise each record gets its own, and the pointer returned holds until
        // the next call, as the vector may move its elements when it grows.
        if (options_.together) {
            return exhibits_.empty() ? &exhibits_.emplace_back(file.stem(), studio_.view())
                                     : &exhibits_[0];
        }
        // In a file "boat", a record "boat_hull" keeps its name and a record "hull" becomes
        // "boat:hull".
        const bool saysItAll = name.starts_with(file.stem());
        return &exhibits_.emplace_back(saysItAll ? name : file.stem() + ":" + name, studio_.view());
    }

    // Spreads the cells from the first frame to the last, both included: 4 cells of a 31-frame
    // clip show frames 0, 10, 20 and 30.
    float frameOfCell(const Clip& clip, int cell) const {
        const float last = float(clip.data->getFrameCount() - 1);
        return std::round(last * kit::share(cell, options_.frames - 1));
    }

    /// From a direction that the options give, just far enough to see all of the box.
    kit::Shot shotOf(const kit::Bounds& box, float extraYaw = 0) const {
        if (options_.eye) {
            return {*options_.eye, options_.target};
        }
        const kit::Matrix turn = kit::rotation({-options_.pitch, options_.yaw + extraYaw, 0});
        // Half the extent along `axis` of the ellipsoid that fills the box. On a slanted axis the
        // corners reach further, which the margins below have to make up for.
        const auto reach = [&](const Vec3& axis) {
            return multiply(axis, box.size() / 2).length();
        };
        // A 4x2x2 box seen straight along z reaches 2 sideways and 1 upwards, so the half height
        // is max(1.5, 2.04) = 2.04. Dividing by tan 14° gives about 8.2, and half the reach in
        // depth makes the range about 8.7. The width gets by with the smaller factor because a
        // cell is wider than it is high.
        const float halfHeight = std::max(reach(turn.axisY()) * 1.5f, reach(turn.axisX()) * 1.02f);
        const float range =
            halfHeight / std::tan(kit::radians(kFovDegrees / 2)) + reach(turn.axisZ()) / 2;
        // Aiming slightly above the centre sets the subject a little low in the picture.
        const Vec3 target = box.centre() + turn.axisY() * (halfHeight * 0.06f);
        return {target + turn.axisZ() * (range / options_.zoom), target, kFovDegrees};
    }

    std::optional<float> groundUnder(const kit::Bounds& box) const {
        // The ground lies at height 0, or under the box if that goes deeper. The small drop, a
        // 500th of the diagonal, keeps it from coinciding with a flat underside.
        const float height = std::min(box.low.y, 0.0f) - box.size().length() / 500;
        return options_.together ? std::nullopt : std::optional(height);
    }

    void photographAllRound(Exhibit& exhibit) {
        const kit::Bounds box = exhibit.bounds();
        for (int i = 0; i < options_.views; ++i) {
            cells_.push_back(studio_.photograph(
                [&] { exhibit.addScene(); }, shotOf(box, 360 * kit::share(i, options_.views)),
                groundUnder(box), exhibit.name() + "\n" + exhibit.describe()));
        }
    }

    /// The camera goes along with the root motion.
    void photographClip(Exhibit& exhibit, const Clip& clip) {
        // The first pass joins the boxes of all frames with the root motion taken out, so that
        // every cell has the same scale and the figure does not seem to grow or shrink. With no
        // frames it stays empty, and the second pass does not read it.
        std::optional<kit::Bounds> all;
        for (int i = 0; i < options_.frames; ++i) {
            exhibit.pose(*clip.data, frameOfCell(clip, i), options_.mirror);
            const kit::Bounds box = exhibit.bounds();
            const Vec3 low = box.low - exhibit.travelled(), high = box.high - exhibit.travelled();
            all = all ? kit::Bounds{componentMin(all->low, low), componentMax(all->high, high)}
                      : kit::Bounds{low, high};
        }
        for (int i = 0; i < options_.frames; ++i) {
            // Posed again, since an exhibit holds one pose at a time and the first pass ended on
            // the last frame.
            exhibit.pose(*clip.data, frameOfCell(clip, i), options_.mirror);
            const Vec3 travelled = exhibit.travelled();
            cells_.push_back(studio_.photograph(
                [&] { exhibit.addScene(); }, shotOf({all->low + travelled, all->high + travelled}),
                groundUnder(*all), labelOf(clip, i)));
        }
    }

    void photographCourse(Exhibit& exhibit, const Clip& course) {
        const oxa::CameraProperty* camera = course.data->getCamera();
        // Added to eye and target alike, which lifts the camera without tilting it.
        const Vec3 raise(0, options_.height, 0);
        // A course without a camera yields no cells. The exhibit is not posed here, so it stands
        // as it was last left.
        for (int i = 0; camera && i < options_.frames; ++i) {
            const float frame = frameOfCell(course, i);
            const kit::Shot shot{camera->calcPosition(frame) + raise,
                                 camera->calcTarget(frame) + raise,
                                 camera->calcFovY(frame) / kit::radians(1)};
            cells_.push_back(studio_.photograph([&] { exhibit.addScene(); }, shot, std::nullopt,
                                                labelOf(course, i)));
        }
    }

    std::string labelOf(const Clip& clip, int cell) const {
        return clip.name + "\nframe " + std::to_string(int(frameOfCell(clip, cell))) + " of " +
               std::to_string(clip.data->getFrameCount());
    }

    const Options& options_;
    // Declared before the exhibits, which keep a pointer to its view: members are destroyed in
    // reverse order, so the studio outlives them.
    Studio studio_{Studio::Mood::Bright};
    std::vector<Clip> clips_;
    std::vector<Clip> courses_;
    std::vector<Exhibit> exhibits_;
    std::vector<kit::Image> cells_;
};

} // namespace

std::vector<kit::Image> photographModels(const Options& options, const Catalogue& catalogue) {
    Session session(options, catalogue);
    for (const Catalogue::Entry& file : catalogue.find(options.patterns, ".zfo")) {
        session.load(file);
    }
    return session.photographAll();
}

} // namespace view
