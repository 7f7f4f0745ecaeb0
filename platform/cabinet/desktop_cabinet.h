#pragma once

#include "platform/cabinet/backup_files.h"
#include "platform/cabinet/cabinet.h"
#include "platform/cabinet/desktop_event.h"

#include <string>

namespace platform {

/// A mouse and a keyboard in place of the guns, and files in place of the backup memory.
class DesktopCabinet final : public Cabinet {
public:
    /// The controls, as lines for a help text.
    static const char* const kControlsHelp;

    DesktopCabinet(int region, std::string stateDirectory);

    CabinetInput poll() override;
    void setOutputs(uint8_t /*bits*/) override {} // A desktop has neither lamps nor motors.
    int region() const override { return region_; }
    BackupMemory& backup() override { return backup_; }
    MouseState mouse() const override;
    void handle(const DesktopEvent& event) override;

private:
    /// A switch that several keys or buttons may close. A press that begins and ends between two
    /// polls shows at the next one, and a release between two presses shows too.
    class Switch {
    public:
        void set(const DesktopEvent& source, bool held);
        void releaseAll() { heldBy_ = 0; }
        bool poll();

    private:
        uint32_t heldBy_ = 0; // One bit per source.
        bool pressWaiting_ = false;
        bool reported_ = false;
    };

    struct Gun {
        float x = kScreenWidth / 2.0f;
        float y = kScreenHeight / 2.0f;
        Switch trigger;
        Switch start;
    };

    void setControl(const DesktopEvent& event, bool held);
    void setMouseButton(const DesktopEvent& event, uint32_t bit, bool held);
    void releaseEverything();
    void steerWithArrows();

    int region_;
    BackupFiles backup_;
    std::array<Gun, kGunCount> guns_;
    Switch left_, right_, up_, down_;
    float arrowSpeed_ = 0; // Pixels per frame.
    uint32_t coins_ = 0;
    uint32_t mouseButtons_ = 0;
};

} // namespace platform
