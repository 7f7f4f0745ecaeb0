#pragma once

#include "content/generator/recipe.h"
#include "content/kit/model/rig.h"
#include "content/kit/motion/clips.h"
#include "game/enemy/enemy_data.h"

namespace kit {

/// Writes the files that an enemy's own tables name, where the game finds them:
///
///     EnemyFiles files(out, Bank::Common, "enemy/frog", frog.rig);
///     files.add(EnemyFrogData, {{"wait", 60, frog.idle(), ClipKind::Cycle},
///                               {"dead", 50, frog.die()}});
///
/// A name without a folder goes into `folder`. No file is written twice by one recipe, so enemies
/// that share files belong in the same. Everything else about a kind is in `HVZEnemyParamTbl`.
class EnemyFiles {
public:
    enum class ClipKind { Action, Cycle };

    /// Makes every animation whose file name contains `pattern`; the first that matches counts.
    struct Clip {
        std::string pattern;
        int frames;
        Motion motion;
        ClipKind kind = ClipKind::Action;
        /// Adds tracks beside the bones': colours and textures of the model's named looks.
        std::function<void(ClipBuilder&)> tracks = {};
    };

    EnemyFiles(content::Output& out, content::Bank bank, std::string folder, const Rig& rig)
        : out_(out), bank_(bank), folder_(std::move(folder)), rig_(rig) {}

    /// The next three. A bone or a clip that the tables need and nothing provides ends the program.
    void add(const EnemyData& data, const std::vector<Clip>& clips);

    void addModel(const std::string& file);
    void addClips(std::span<const SAnimationTable> table, const std::vector<Clip>& clips);
    /// A file that several bones share is shaped after the first.
    void addHitShapes(std::span<const HVZEnemyCollisionModelModule::SDataTable> table);
    /// A shape of the caller's own, in the model's space, which `addHitShapes` then leaves alone.
    void addHitShape(const std::string& file, const std::string& bone, const Mesh& shape);

    /// How much larger than a bone's meshes its shape is. Players like to be given a little.
    float hitMargin = 1.3f;
    /// How the clips store their keys.
    Compaction compaction = Compaction::None;

private:
    std::string pathOf(const std::string& file) const;
    bool has(const std::string& file) const;
    void addShape(const std::string& file, const Mesh& inBoneSpace);

    content::Output& out_;
    content::Bank bank_;
    std::string folder_;
    const Rig& rig_;
};

} // namespace kit
