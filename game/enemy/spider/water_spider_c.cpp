/*
 * Places and keeps a spider that stays on its spot, with its own sound handle and voice. A stage's
 * spawn order reaches the constructor through two static members: spawnWithIndices sets group and
 * index before each creation, placeByGroup reads them, and the constructor clears them. From then
 * on the world matrix holds the position, position_ is a copy of it for the sound, and the axes
 * are rebuilt from angles_. The destructor gives back both sound resources.
 */
#include "game/enemy/spider/water_spider_c.h"

#include "engine/math/random.h"
#include "game/collision/check_module.h"
#include "game/enemy/enemy_registry.h"
#include "game/enemy/spider/spider_base.h"
#include "game/enemy/spider/water_spider_clips.h"
#include "game/player/camera/camera_manager.h"
#include "game/sound/voices.h"
#include "game/stage/stage_manager.h"

namespace {

namespace clip = water_spider_clip;

// The rows stand in the order of TEnemySpiderWC::Sequence: wait, damage, dead.
constexpr SSequence Sequence_SpiderWC[] = {
    enemySequence(kSequenceNormal, {playLoop(clip::kWait01)}),
    enemySequence(kSequenceDamage, {playOnce(clip::kDamageP01, kCut)}),
    enemySequence(kSequenceDeath, {playOnce(clip::kShattack05b, kCut)}),
};

constexpr const char* Sequence_SpiderWC_NameTbl[] = {"WAIT", "DAMAGE_P01", "DEAD_SC01", "END"};

// With its folder: every spider's model has a file of this name.
constexpr HVZEnemyCollisionModelModule::SDataTable Collision_SpiderWC[] = {
    {"enemy/tt_water_spider_a/col_colli_j_chest.pbo", "j_chest"},
};

constexpr size_t Sequence_SpiderWC_Size = std::size(Sequence_SpiderWC);
constexpr size_t Animation_SpiderWC_Size = std::size(Animation_SpiderWC);
constexpr size_t Collision_SpiderWC_Size = std::size(Collision_SpiderWC);
// A row added to or dropped from one of these three tables stops the build. The name table is not
// counted here and has to be kept in step by hand.
static_assert(Sequence_SpiderWC_Size == 3 && Animation_SpiderWC_Size == 31 &&
              Collision_SpiderWC_Size == 1);

/// Spots in the current area's frame, by group.
constexpr _sVector3d pos_table_00[] = {{67, -15, -106.8f}, {86, -15.5f, -88.5f}};
constexpr _sVector3d pos_table_01[] = {{109, -7.5f, -78}, {111, -7.5f, -118}, {69, -7.5f, -41}};
constexpr _sVector3d pos_table_02[] = {{41, -7.5f, -163}, {21, -7.5f, -164}};
constexpr _sVector3d pos_table_03[] = {{48, 100, -272}, {54, 100, -296}};
constexpr _sVector3d pos_table_04[] = {{84, -15, -379}};
constexpr _sVector3d pos_table_05[] = {{95, 0, -470}};
// Spans, because the groups hold from one to three spots; the size of each is what placeByGroup
// checks the index against.
constexpr std::span<const _sVector3d> pos_table_all[] = {
    pos_table_00, pos_table_01, pos_table_02, pos_table_03, pos_table_04, pos_table_05,
};

constexpr float kDropHeight = 1000;
constexpr CueId kCueDeath = 0x432420E;

// The order's variety serves as the group, and the running number as the spot within it.
void spawnWithIndices(const EnemySpawn& spawn) {
    for (int32_t i = 0; i < spawn.count; ++i) {
        // Set in every pass, because each construction puts both back to -1.
        TEnemySpiderWC::EnemySpiderWC_Group = spawn.variety;
        TEnemySpiderWC::EnemySpiderWC_Index = i;
        spawnEnemy(spawn, i);
    }
    // Leaves no stale spot behind even if the last pass constructed nothing.
    TEnemySpiderWC::EnemySpiderWC_Group = TEnemySpiderWC::EnemySpiderWC_Index = -1;
}

const EnemyRegistration
    kRegistration({.kind = kEnemySpiderWC, .create = new_EnemySpiderWC, .spawn = spawnWithIndices});

} // namespace

// Being constinit, it is ready before any dynamic initialisation, so static objects in other files
// may use it.
constinit const EnemyData EnemySpiderWCData = {
    .kind = kEnemySpiderWC,
    .model = "tt_water_spider_a.zfo",
    .sequences = Sequence_SpiderWC,
    .animations = Animation_SpiderWC,
    .collisions = Collision_SpiderWC,
    .sequenceNames = Sequence_SpiderWC_NameTbl,
};

TEnemySpiderWC::TEnemySpiderWC(const _sMatrix34& matrix, const HVZEnemyOptionData* options)
    : EnemyTask(EnemySpiderWCData.kind) {
    init(matrix, options);
    // Comes after init, which still needs both numbers, and keeps the next spider created by other
    // means from taking this one's spot.
    EnemySpiderWC_Group = EnemySpiderWC_Index = -1;
}

TEnemySpiderWC::~TEnemySpiderWC() {
    hvzAudio_release3d_keep_add_base(soundHandle_, false);
    // Has to come before the release, after which the voice no longer belongs to this spider.
    test_request_adx_locked(voice_, "");
    // The game has few voices: a reserved one must be given back.
    test_release_adx_handle(voice_);
}

void TEnemySpiderWC::init(const _sMatrix34& matrix, const HVZEnemyOptionData* options) {
    // Must precede placeByGroup, whose probe uses this mask and would otherwise not stop at the
    // water surface.
    modules.checker.m_iColliMask |= colli::kWater;
    load(EnemySpiderWCData, matrix);
    modules.camera.resetPriority();
    parseOptionData(options);
    modules.so.transfersRootMotion = false;

    placeByGroup();
    // The placement wins over the table's spot.
    position_ = matrix.translation();
    // Clears the heading to the camera that placeByGroup worked out, so the spider faces world +z.
    angles_ = {};
    orientation_ = _sMatrix34::unit;
    _sMatrix34 placed = orientation_;
    placed.setTranslation(position_);
    place(placed);

    soundHandle_ = hvzAudio_get3d_keep_add_base();
    voice_ = test_get_adx_handle();
}

void TEnemySpiderWC::placeByGroup() {
    const int32_t group = EnemySpiderWC_Group;
    const int32_t index = EnemySpiderWC_Index;
    // The tests run from left to right, so the table is indexed only with a valid group. Group 4
    // has one spot: index 1 returns here and leaves the pose alone, as -1 does.
    if (group < 0 || group >= int32_t(std::size(pos_table_all)) || index < 0 ||
        index >= int32_t(pos_table_all[group].size()))
        return;
    _sVector3d spot = currentAreaMatrix().transformPoint(pos_table_all[group][index]);
    // Drops the spot onto the ground or water below a point 1000 above it. Without a hit the
    // table's own height stands.
    if (hvzGetCollisionV(spot + _sVector3d::unitPY * kDropHeight, modules.checker.m_iColliMask))
        spot = nlGetColliPos();
    const acpCameraManager* cameras = cameraManager();
    const _sVector3d eye = cameras ? cameras->get(kCameraGame).getWorldMatrix().translation()
                                   : gEnemyManager_getCamPos();
    // With x before z, the angle counts from +z toward +x: an eye straight along +z gives 0, one
    // along +x gives a quarter turn.
    angles_ = {0, _sMath::atan2(eye.x - spot.x, eye.z - spot.z), 0};
    _sMatrix34 pose = _sMatrix34::rotationY(angles_.y);
    pose.setTranslation(spot);
    place(pose);
}

void TEnemySpiderWC::calc() {
    modules.calc();
    hvzAudio_update3d_keep_add_base(soundHandle_, position_);
}

void TEnemySpiderWC::ebProcessAIFunc() {
    position_ = modules.so.getWorldMatrix().translation();
}

// Holds the spider still: the velocity is cleared, and the axes are set from angles_ while the
// translation is kept. A turn written straight into the world matrix is therefore lost here.
void TEnemySpiderWC::ebProcessTransformPreFunc() {
    modules.move.velocity = {};
    orientation_ = _sMatrix34::rotationY(angles_.y) * _sMatrix34::rotationX(angles_.x);
    _sMatrix34& world = modules.so.getWorldMatrix();
    world = _sMatrix34::fromAxes(orientation_.axisX(), orientation_.axisY(), orientation_.axisZ(),
                                 world.translation());
}

CueId TEnemySpiderWC::getSoundCodeFunc(HVZEnemySoundModule::ITEM_SE item) {
    // The death entry is not reached, since that sound returns earlier with 0x432420E or
    // 0x432420F.
    static constexpr SpiderCues kCues = {.appear = 0x12F4205,
                                         .attackStart = 0xFF4206,
                                         .attackHit = kNoCue,
                                         .hitLight = 0xFF4209,
                                         .hitHeavy = 0xFF4209,
                                         .death = kNoCue};
    // One of two neighbouring cues.
    if (item == HVZEnemySoundModule::SE_DEATH)
        return kCueDeath + (_sRandom::getRandMT_U32() & 1);
    return kCues.of(item);
}

HVZEnemyBase* new_EnemySpiderWC(const _sMatrix34& matrix, const HVZEnemyOptionData* options) {
    return new TEnemySpiderWC(matrix, options);
}

HVZEnemyBase* new_EnemySpiderWC(const _sVector3d& position, const HVZEnemyOptionData* options) {
    return new_EnemySpiderWC(gEnemyManager_getCreateMatrixFromPos(position), options);
}
