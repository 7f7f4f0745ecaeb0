/*
 * Walks an enemy's tables and adds a model, clips and hit shapes to the output under the paths
 * those tables name. `has` checks the output before the table-driven steps build a file, so the
 * first maker of a path wins. A shape of the caller's own must therefore be added before the
 * tables are walked.
 */
#include "content/kit/enemy_files.h"

#include "content/kit/collision_builder.h"
#include "content/kit/require.h"

#include <algorithm>

namespace kit {

// With the folder "enemy/frog", "wait" becomes "enemy/frog/wait", "/share/a" becomes "share/a" and
// "share/a" stays as it is.
std::string EnemyFiles::pathOf(const std::string& file) const {
    if (file.find('/') == std::string::npos)
        return folder_ + '/' + file;
    return file.front() == '/' ? file.substr(1) : file;
}

// Looks through the whole output, so it also finds files that another `EnemyFiles` has added to
// it.
bool EnemyFiles::has(const std::string& file) const {
    const std::string path = pathOf(file);
    return std::any_of(out_.files.begin(), out_.files.end(),
                       [&](const content::Output::File& made) { return made.path == path; });
}

void EnemyFiles::add(const EnemyData& data, const std::vector<Clip>& clips) {
    addModel(data.model);
    addClips(data.animations, clips);
    addHitShapes(data.collisions);
}

void EnemyFiles::addModel(const std::string& file) {
    if (!has(file))
        out_.add(bank_, pathOf(file), rig_.bytes());
}

void EnemyFiles::addClips(std::span<const SAnimationTable> table, const std::vector<Clip>& clips) {
    for (const SAnimationTable& entry : table) {
        const std::string file = entry.file;
        // Comes before the check for an existing file, so this rig is tested even when the clip is
        // already made.
        require(!entry.turned || rig_.has("sideways"), file,
                "is mirrored, so its rig needs Mirroring::LeftRight");
        if (has(file))
            continue;
        // The pattern is sought in the whole name, folder included. Put narrow patterns before
        // broad ones.
        const auto clip = std::find_if(clips.begin(), clips.end(), [&](const Clip& candidate) {
            return file.find(candidate.pattern) != std::string::npos;
        });
        require(clip != clips.end(), file, "matches no clip");
        const auto make = clip->kind == ClipKind::Cycle ? cycle : action;
        const std::string name = file.substr(file.rfind('/') + 1);
        ClipBuilder built = make(rig_, name, clip->frames, clip->motion);
        built.compact(compaction);
        if (clip->tracks) {
            clip->tracks(built);
            // Runs after the caller's tracks, so that it can take them into account.
            rig_.holdLooks(built);
        }
        out_.add(bank_, pathOf(file), built.bytes());
    }
}

void EnemyFiles::addHitShapes(std::span<const HVZEnemyCollisionModelModule::SDataTable> table) {
    for (const auto& entry : table) {
        require(rig_.has(entry.bone), entry.bone, "is no bone of the enemy's rig");
        if (!has(entry.file))
            addShape(entry.file, rig_.hitShape(entry.bone, hitMargin));
    }
}

// Doesn't ask `has`, so call it once for a file.
void EnemyFiles::addHitShape(const std::string& file, const std::string& bone, const Mesh& shape) {
    addShape(file, rig_.inBoneSpace(bone, shape));
}

void EnemyFiles::addShape(const std::string& file, const Mesh& inBoneSpace) {
    out_.add(bank_, pathOf(file),
             CollisionBuilder().add(inBoneSpace, colli::kEnemy | colli::kBody).objectBytes());
}

} // namespace kit
