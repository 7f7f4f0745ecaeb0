/*
 * Sets up an enemy that adds no behaviour of its own to the framework's. Constant tables name its
 * model, clips, sequences and collision part; `EnemySampleData` gathers them and the constructor
 * hands them to `load`. A registration object ties the enemy's kind to a function that creates it.
 * Creation from a position first turns the position into a matrix, so both ways end in the same
 * constructor.
 */
#include "game/enemy/sample_enemy.h"

#include "game/enemy/enemy_registry.h"
#include "game/enemy/spider/common_spider_clips.h"

namespace {

constexpr const auto& Animation_Sample = Animation_Spider;

constexpr int32_t kDamageClip = spider_clip::kDamageP01;
constexpr int32_t kDeadClip = spider_clip::kDeadSc01;
constexpr int32_t kWaitClip = spider_clip::kWait01;
// The sequences below refer to clips by number, so the build stops if the shared numbering shifts.
static_assert(kDamageClip == 22 && kDeadClip == 48 && kWaitClip == 58);

constexpr SSequence Sequence_Sample[] = {
    enemySequence(kSequenceNormal, {playLoop(kWaitClip)}),
    enemySequence(kSequenceDamage, {playOnce(kDamageClip, kCut)}),
    enemySequence(kSequenceDeath, {playOnce(kDeadClip, kCut)}),
};

// In the order of `Sequence_Sample`, with one more name to close the list.
constexpr const char* Sequence_Sample_NameTbl[] = {"WAIT", "DAMAGE_P01", "DEAD_SC01", "END"};

constexpr HVZEnemyCollisionModelModule::SDataTable Collision_Sample[] = {
    {"enemy/tt_spider_a/col_colli_j_chest.pbo", "j_chest"},
};

constexpr size_t Sequence_Sample_Size = std::size(Sequence_Sample);
constexpr size_t Animation_Sample_Size = std::size(Animation_Sample);
constexpr size_t Collision_Sample_Size = std::size(Collision_Sample);
static_assert(Sequence_Sample_Size == 3 && Animation_Sample_Size == 59 &&
              Collision_Sample_Size == 1);

// `new_EnemySample` has two overloads; the type of `create` picks the one that fits.
const EnemyRegistration kRegistration({.kind = kEnemySample, .create = new_EnemySample});

} // namespace

// `constinit` rejects an initialiser that would have to run at start-up, so the data is complete
// before any dynamic initialisation can read it.
constinit const EnemyData EnemySampleData = {
    .kind = kEnemySample,
    .model = "tt_spider_a.zfo",
    .sequences = Sequence_Sample,
    .animations = Animation_Sample,
    .collisions = Collision_Sample,
    .sequenceNames = Sequence_Sample_NameTbl,
};

TEnemySample::TEnemySample(const _sMatrix34& matrix, const HVZEnemyOptionData* options)
    : EnemyTask(EnemySampleData.kind) {
    load(EnemySampleData, matrix);
    modules.camera.resetPriority();
    modules.camera.setBoneIDByName("offset");
    modules.camera.followsBone = true;
    parseOptionData(options);
}

HVZEnemyBase* new_EnemySample(const _sMatrix34& matrix, const HVZEnemyOptionData* options) {
    return new TEnemySample(matrix, options);
}

HVZEnemyBase* new_EnemySample(const _sVector3d& position, const HVZEnemyOptionData* options) {
    return new_EnemySample(gEnemyManager_getCreateMatrixFromPos(position), options);
}
