#pragma once

#include <array>
#include <cstdint>

namespace platform {

class BackupMemory;
struct DesktopEvent;

inline constexpr int kGunCount = 2;

/// The screen that the guns point at, in pixels.
inline constexpr int kScreenWidth = 1360;
inline constexpr int kScreenHeight = 768;

/// Switch bits of a player's JVS port.
inline constexpr uint32_t kSwitchStart = 0x80000000;
inline constexpr uint32_t kSwitchTrigger = 0x02000000;

/// How far a gun is turned, over the full range of its two potentiometers.
struct GunTurn {
    uint16_t horizontal = 0x8000; ///< Grows to the right.
    uint16_t vertical = 0x8000;   ///< Grows upward.
};

/// A mouse plugged into the board, which only development aids read.
struct MouseState {
    static constexpr uint32_t kLeftButton = 0x20000000;
    static constexpr uint32_t kRightButton = 0x40000000;
    static constexpr uint32_t kMiddleButton = 0x80000000;

    int32_t x = kScreenWidth / 2;  ///< Pixels from the left.
    int32_t y = kScreenHeight / 2; ///< Pixels from the top.
    uint32_t buttons = 0;
};

/// One frame's answer from the I/O board.
struct CabinetInput {
    std::array<uint32_t, kGunCount> switches{};
    std::array<GunTurn, kGunCount> guns{};
    uint32_t coins = 0; ///< Inserted since the previous poll.
};

/// The machine around the game: guns, buttons, coin chute, lamps, motors and backup memory.
/// Main thread only.
class Cabinet {
public:
    virtual ~Cabinet() = default;

    /// Reads the controls; called once per frame.
    virtual CabinetInput poll() = 0;

    /// Drives the general-purpose outputs (lamps and gun motors).
    virtual void setOutputs(uint8_t bits) = 0;

    /// The region that the board is set to: 1 home, 2 and 3 export.
    virtual int region() const = 0;

    virtual BackupMemory& backup() = 0;

    virtual MouseState mouse() const { return {}; }

    /// Offers what happened in the game's window. A cabinet with controls of its own ignores it.
    virtual void handle(const DesktopEvent& /*event*/) {}
};

/// The cabinet in use: an untouched `ScriptedCabinet` unless a `ScopedCabinet` is alive.
Cabinet& cabinet();

/// Puts a cabinet in use for its own lifetime.
class ScopedCabinet {
public:
    explicit ScopedCabinet(Cabinet& replacement);
    ~ScopedCabinet();
    ScopedCabinet(const ScopedCabinet&) = delete;
    ScopedCabinet& operator=(const ScopedCabinet&) = delete;

private:
    Cabinet* previous_;
};

} // namespace platform
