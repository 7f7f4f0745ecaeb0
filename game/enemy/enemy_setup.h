#pragma once

#include "game/core/task.h"
#include "game/enemy/enemy_events.h"
#include "game/stage/event_module.h"

#include <string>

/// The stage's "hvzSound" mailbox.
class HVZSoundEventModule : public HVZEventModule {
public:
    HVZSoundEventModule() : HVZEventModule(event_module::kSound) {}
    ~HVZSoundEventModule() override { setAmbience(""); }

    void calc();

    /// The room sound that was asked for last. The mixer has no effect units, and plays all dry.
    int32_t effectPreset = 0;
    int32_t effectValue = 0;

    /// The music-off steps carried out since the program started, for reports: the silence after
    /// one is meant.
    static inline int64_t musicOffSteps = 0;

private:
    void setAmbience(const char* file);

    std::string ambience_;
};

/// Carries out the stage's events for enemies; enemy_events.h has their parameters. One that makes
/// no sense is a console error, and does nothing but complete its step.
class HVZEnemySetup : public _acpTask<HVZEnemySetup> {
public:
    HVZEnemySetup();
    ~HVZEnemySetup() override;

    void calc();

    HVZSoundEventModule sound;

private:
    struct Watch {
        int32_t condition;
        int32_t mayRemain;
        int32_t kind;
        int32_t group;
        int32_t framesLeft;
        bool endsWithPrompts;

        bool isOver();
    };

    static void spawn(const HVZEventModule& event);
    static void command(const HVZEventModule& event);
    void watch();

    std::array<HVZEventModule, 2> spawns_{HVZEventModule(event_module::kEnemySetup),
                                          HVZEventModule(event_module::kEnemySetupSub)};
    std::array<HVZEventModule, 2> commands_{HVZEventModule(event_module::kEnemySetupCom0),
                                            HVZEventModule(event_module::kEnemySetupCom1)};
    HVZEventModule watches_{event_module::kEnemyWatch};
    std::optional<Watch> watch_;
};

/// Sends the ride out of a loop when "hvzCourseChange" is told to.
class HVZCourseChange : public _acpTask<HVZCourseChange> {
public:
    HVZCourseChange();
    ~HVZCourseChange() override;

    void calc();

private:
    HVZEventModule events_{event_module::kCourseChange};
};

inline HVZEnemySetup* g_pEnemySetup = nullptr;
inline HVZCourseChange* g_pCourseChange = nullptr;

/// Does nothing while the sound mailbox is busy.
void set_event_sound_effect(int32_t preset, int32_t value);
