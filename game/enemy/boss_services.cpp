/*
 * Small helpers for angles and area names, which give 0 or an empty name where there is no answer.
 */
#include "game/enemy/boss_services.h"

#include "game/stage/stage_manager.h"

void calc_max2ang(const _sMatrix34& matrix, _sVector3d& angles) {
    EnemyView::getRotYXZ(&matrix, angles);
}

float get_angle_ppos_opos_Y(const _sVector3d& point, const _sVector3d& origin, _sVector3d& angles) {
    const _sVector3d toward = (point - origin).horizontal();
    // Heading 0 lies along +z. An offset of 3 in x and 4 in z gives about 0.64 and a distance of
    // 5; pitch and roll stay untouched.
    angles.y = toward == _sVector3d::zero ? 0 : _sMath::atan2(toward.x, toward.z);
    return toward.length();
}

const char* get_stage_part_name(int32_t slot) {
    const char* name = g_pStageManager ? g_pStageManager->get_area_name(slot) : nullptr;
    return name ? name : "";
}
