#include "game/enemy/sample_enemy.h"

#include "game/enemy/enemy_registry.h"

namespace {

constexpr SAnimationTable Animation_Sample[] = {
    {"kw_spi_attack_01a.oxa"},
    {"kw_spi_attack_01b.oxa"},
    {"kw_spi_attack_01c.oxa"},
    {"kw_spi_attack_01d.oxa"},
    {"kw_spi_attack_01dt.oxa"},
    {"kw_spi_attack_02a.oxa"},
    {"kw_spi_attack_02b.oxa"},
    {"kw_spi_attack_02c.oxa"},
    {"kw_spi_attack_02d.oxa"},
    {"kw_spi_attack_02dt.oxa"},
    {"kw_spi_attack_02b.oxa", kMirrored},
    {"kw_spi_attack_02c.oxa", kMirrored},
    {"kw_spi_attack_02d.oxa", kMirrored},
    {"kw_spi_attack_02dt.oxa", kMirrored},
    {"kw_spi_attack_03a.oxa"},
    {"kw_spi_attack_03b.oxa"},
    {"kw_spi_attack_03c.oxa"},
    {"kw_spi_attack_03d.oxa"},
    {"kw_spi_attack_90a.oxa"},
    {"kw_spi_attack_90b.oxa"},
    {"kw_spi_attack_90a.oxa", kMirrored},
    {"kw_spi_attack_90b.oxa", kMirrored},
    {"kw_spi_damage_p01.oxa"},
    {"kw_spi_damage_p02.oxa"},
    {"kw_spi_damage_p03.oxa"},
    {"kw_spi_damage_p01.oxa", kMirrored},
    {"kw_spi_damage_p02.oxa", kMirrored},
    {"kw_spi_damage_p03.oxa", kMirrored},
    {"kw_spi_damage_jc_01a.oxa"},
    {"kw_spi_damage_jc_01b.oxa"},
    {"kw_spi_damage_jc_01c.oxa"},
    {"kw_spi_damage_mc01.oxa"},
    {"kw_spi_damage_mc02.oxa"},
    {"kw_spi_damage_ms01.oxa"},
    {"kw_spi_damage_ms02.oxa"},
    {"kw_spi_damage_ms01.oxa", kMirrored},
    {"kw_spi_damage_ms02.oxa", kMirrored},
    {"kw_spi_damage_sc01.oxa"},
    {"kw_spi_damage_sc02.oxa"},
    {"kw_spi_damage_ss01.oxa"},
    {"kw_spi_damage_ss02.oxa"},
    {"kw_spi_damage_ss01.oxa", kMirrored},
    {"kw_spi_damage_ss02.oxa", kMirrored},
    {"kw_spi_dead_mc01.oxa"},
    {"kw_spi_dead_ms01.oxa"},
    {"kw_spi_dead_ms02.oxa"},
    {"kw_spi_dead_ms01.oxa", kMirrored},
    {"kw_spi_dead_ms02.oxa", kMirrored},
    {"kw_spi_dead_sc01.oxa"},
    {"kw_spi_dead_sc02.oxa"},
    {"kw_spi_dead_ss01.oxa"},
    {"kw_spi_dead_ss02.oxa"},
    {"kw_spi_dead_ss01.oxa", kMirrored},
    {"kw_spi_dead_ss02.oxa", kMirrored},
    {"kw_spi_run01.oxa"},
    {"kw_spi_walk01.oxa"},
    {"kw_spi_walk02.oxa"},
    {"kw_spi_walk02.oxa", kMirrored},
    {"kw_spi_wait01.oxa"},
};

constexpr int32_t kDamageClip = 22;
constexpr int32_t kDeadClip = 48;
constexpr int32_t kWaitClip = 58;

constexpr SSequence Sequence_Sample[] = {
    enemySequence(kSequenceNormal, {playLoop(kWaitClip)}),
    enemySequence(kSequenceDamage, {playOnce(kDamageClip, kCut)}),
    enemySequence(kSequenceDeath, {playOnce(kDeadClip, kCut)}),
};

constexpr const char* Sequence_Sample_NameTbl[] = {"WAIT", "DAMAGE_P01", "DEAD_SC01", "END"};

constexpr HVZEnemyCollisionModelModule::SDataTable Collision_Sample[] = {
    {"enemy/tt_spider_a/col_colli_j_chest.pbo", "j_chest"},
};

const EnemyRegistration kRegistration({.kind = kEnemySample, .create = new_EnemySample});

} // namespace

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
