#pragma once

#include "platform/cabinet/backup_files.h"
#include "platform/cabinet/cabinet.h"
#include "platform/cabinet/desktop_event.h"

#include <string>
#include <vector>

namespace platform {

/// The desktop's pointing devices and keyboard in place of the guns, and files in place of the
/// backup memory.
///
/// The first pointing device used holds gun 1, the next gun 2; the arrow keys steer gun 2 too. An
/// unplugged device gives its gun up where it stands, and the next device used that holds none
/// takes it. Each time a gun is taken, a line on standard output names the device. A device aims
/// where it takes its cursor, except that relative devices that share a cursor with another gun's
/// device move their sights by how far they move.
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
        void set(DesktopControl source, bool held);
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
        int holder = 0; // The device that holds it; 0 while it is free.
    };

    struct Device {
        int id = 0;
        DeviceKind kind = DeviceKind::Relative;
        int cursor = 0;
        std::string name;
    };

    void plug(const DesktopEvent& event);
    void unplug(int device);
    Device* find(int device);
    Gun* gunHeldBy(int device);
    Gun* gunFor(const Device& device);
    bool movesByDistance(const Device& device) const;
    void moveGun(const DesktopEvent& event);
    void setButton(const DesktopEvent& event, bool held);
    void setKey(const DesktopEvent& event, bool held);
    void releaseEverything();
    void steerWithArrows();

    int region_;
    BackupFiles backup_;
    std::array<Gun, kGunCount> guns_;
    std::vector<Device> devices_;
    Switch left_, right_, up_, down_;
    float arrowSpeed_ = 0; // Pixels per frame.
    uint32_t coins_ = 0;
    uint32_t mouseButtons_ = 0;
};

} // namespace platform
