// What stands in for scenery that is not drawn: the level-of-detail quads and the fake background.

#include "engine/database/scene_database.h"
#include "engine/render/scene/primitive.h"
#include "game/core/draw_util.h"
#include "game/core/stage_number.h"
#include "game/core/views.h"
#include "game/render/shadow_flags.h"
#include "game/stage/bank_manager.h"
#include "game/stage/name_match.h"
#include "game/stage/stage_manager.h"

#include <algorithm>

namespace {

constexpr float kRadiansPerDegree = 0.017453292f;

const char* lodFileOf(int32_t stage) {
    switch (stage) {
    case kStage1:
        return "dds_stage01.zfo";
    case kStage2:
        return "dds_stage02.zfo";
    case kStage5:
        return "dds_stage05.zfo";
    default:
        return nullptr;
    }
}

bool hasQuads(AreaList areas) {
    for (; areas && *areas; ++areas) {
        if ((*areas)->entryQuad || (*areas)->exitQuad) {
            return true;
        }
    }
    return false;
}

} // namespace

void HVZStageManager::LODInitSet(int32_t stage) {
    lodDatabase_ = hasQuads(areas_) ? bankScene(lodFileOf(stage)) : nullptr;
}

HVZStageManager::StandIn HVZStageManager::makeStandIn(const std::optional<LodQuad>& quad,
                                                      const _sMatrix34& matrix) const {
    StandIn standIn;
    if (quad && lodDatabase_) {
        standIn.texture = lodDatabase_->getTextureByName(quad->texture.c_str());
        std::transform(quad->corners.begin(), quad->corners.end(), standIn.corners.begin(),
                       [&](const _sVector3d& corner) { return matrix.transformPoint(corner); });
    }
    return standIn;
}

void HVZStageManager::LODSet() {
    standInAhead_ = {};
    standInBehind_ = {};

    // Finds the nearest slot ahead that is not drawn. With 0 and 1 drawn and 2 not, area 2 shows
    // its entry quad, placed by its own matrix; if all within reach are drawn, there is none.
    int32_t ahead = 0;
    while (ahead < kReach && drawFlag(ahead)) {
        ++ahead;
    }
    if (ahead < kReach && slot(ahead).area) {
        standInAhead_ = makeStandIn(slot(ahead).area->entryQuad, slot(ahead).offsetMatrix);
    }

    int32_t behind = -1;
    while (behind > -kReach && drawFlag(behind)) {
        --behind;
    }
    // The exit quad is placed by the matrix of the slot after it, so its corners are relative to
    // where the next area begins. With -1 drawn and -2 not, the quad of -2 uses the matrix of -1.
    if (behind > -kReach && slot(behind).area) {
        standInBehind_ = makeStandIn(slot(behind).area->exitQuad, slot(behind + 1).offsetMatrix);
    }
}

void HVZStageManager::drawStandIn(const StandIn& standIn) {
    if (!standIn.texture) {
        return;
    }
    // The corners run in strip order, giving triangles 0-1-2 and 1-2-3, with u changing between
    // the pairs and v within each. The fields must keep the layout that kVERTEX_PT names.
    const struct {
        _sVector3d position;
        float u, v;
    } vertices[] = {{standIn.corners[0], 0, 0},
                    {standIn.corners[1], 0, 1},
                    {standIn.corners[2], 1, 0},
                    {standIn.corners[3], 1, 1}};
    // The unit matrix is enough, as makeStandIn has already moved the corners into place.
    acpDrawPrimitiveBegin(_sColor8::white, _sMatrix34::unit, kViewMain);
    _sPrimitive::pTextureCurrent = standIn.texture;
    _sPrimitive::bEnableAlphaBlendCurrent = true;
    _sPrimitive::drawPrimitive(vertices, std::size(vertices), _sAttribute::kTRANSFORM_CAMERA,
                               _sScene::kPRIMITIVE_TYPE_TRIANGLE_STRIP, _sAttribute::kVERTEX_PT);
    acpDrawPrimitiveEnd();
}

void HVZStageManager::FakeBGDispSet(int32_t stage) {
    if (stage != kStage1) {
        return;
    }
    const _sm_stage_data_tbl& first = *areas_[0];
    _sSerial::_sSceneDatabase* scene = bankScene(first.sceneFile.c_str());
    const int32_t skeleton = getSkeletonNo(scene, first.partName.c_str());
    _sTree& tree = fakeBackground_.tree;
    // The index is tested first, so a part without a skeleton never reaches getSkeleton and leaves
    // the backdrop unavailable; FakeBGDispBegin then does nothing.
    fakeBackground_.available =
        skeleton >= 0 && tree.initialize(mainView(), scene, scene->getSkeleton(skeleton));
    tree.setEnableCulling(true);
    setStateShadowCasterReceiver(&tree, true);
}

void HVZStageManager::FakeBGDispBegin(int32_t ringOffset, const float* params) {
    FakeBackground& fake = fakeBackground_;
    if (!fake.available) {
        return;
    }
    fake.ringOffset = ringOffset;
    // Four floats: the offset's x, y and z, then the yaw in degrees. Null keeps the values from
    // the call before.
    if (params) {
        fake.offset = {params[0], params[1], params[2]};
        fake.yawDegrees = params[3];
    }
    fake.reference = slot(ringOffset).area ? &slot(ringOffset) : nullptr;
}

void HVZStageManager::FakeBGDispEnd() {
    fakeBackground_.reference = nullptr;
}

void HVZStageManager::FakeBGDisp() {
    FakeBackground& fake = fakeBackground_;
    // It outlasts one change of area.
    if (fake.reference != &slot(fake.ringOffset) && fake.reference != &slot(fake.ringOffset - 1)) {
        fake.reference = nullptr;
    }
    if (!fake.reference || !fake.reference->area) {
        return;
    }
    // The offset applies first, then the yaw swings it about the area's origin, then the slot
    // places it: at 180 degrees an offset of 10 along z ends up at -10. Reading the slot's matrix
    // on each call lets the backdrop follow when the ring is moved.
    fake.tree.mtxRoot = fake.reference->offsetMatrix *
                        _sMatrix34::rotationY(fake.yawDegrees * kRadiansPerDegree) *
                        _sMatrix34::fromTranslation(fake.offset);
    fake.tree.update();
    fake.tree.addScene();
}
