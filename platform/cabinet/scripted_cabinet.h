#pragma once

#include "platform/cabinet/cabinet.h"

#include <memory>
#include <string>

namespace platform {

/// A cabinet worked by a program: a test or a bot sets the controls between frames, and they stay
/// as set. `side` is 0 for the left player and 1 for the right.
class ScriptedCabinet final : public Cabinet {
public:
    /// Without a state directory the backup memory starts empty and is never written to disk.
    explicit ScriptedCabinet(int region = 2, const std::string& stateDirectory = {});
    ~ScriptedCabinet() override;

    /// Points a gun at a pixel of the screen (x from the left, y from the top).
    void aim(int side, float x, float y);
    void setTrigger(int side, bool held) { setSwitch(side, kSwitchTrigger, held); }
    void setStart(int side, bool held) { setSwitch(side, kSwitchStart, held); }
    void insertCoin() { ++input_.coins; }

    /// The lamp and motor bits that the game last sent.
    uint8_t outputs() const { return outputs_; }

    CabinetInput poll() override;
    void setOutputs(uint8_t bits) override { outputs_ = bits; }
    int region() const override { return region_; }
    BackupMemory& backup() override { return *backup_; }

private:
    void setSwitch(int side, uint32_t bit, bool held);

    int region_;
    std::unique_ptr<BackupMemory> backup_;
    CabinetInput input_;
    uint8_t outputs_ = 0;
};

} // namespace platform
