/*
 * Keeps one input record that the setters change in place and `poll` copies out, so guns and
 * switches hold from frame to frame until they are set again.
 */
#include "platform/cabinet/scripted_cabinet.h"

#include "platform/cabinet/backup_files.h"
#include "platform/cabinet/gun_geometry.h"

namespace platform {

ScriptedCabinet::ScriptedCabinet(int region, const std::string& stateDirectory)
    : region_(region),
      backup_(stateDirectory.empty() ? std::make_unique<BackupMemory>()
                                     : std::make_unique<BackupFiles>(stateDirectory)) {}

ScriptedCabinet::~ScriptedCabinet() = default;

void ScriptedCabinet::aim(int side, float x, float y) {
    input_.guns[static_cast<size_t>(side)] = gunTurnToward(side, x, y);
}

void ScriptedCabinet::setSwitch(int side, uint32_t bit, bool held) {
    uint32_t& switches = input_.switches[static_cast<size_t>(side)];
    switches = held ? switches | bit : switches & ~bit;
}

CabinetInput ScriptedCabinet::poll() {
    const CabinetInput input = input_;
    // The copy carries the count; without this reset the next poll would report the same coins
    // again.
    input_.coins = 0;
    return input;
}

} // namespace platform
