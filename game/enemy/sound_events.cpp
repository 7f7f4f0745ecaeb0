/*
 * Turns sound orders into calls to the audio functions. `calc` takes the pending order and
 * switches on parameter 0, while parameters 1 and 2 carry the arguments. `set_event_sound_effect`
 * lets code outside the module place such an order itself.
 */
#include "game/core/console.h"
#include "game/core/game_state.h"
#include "game/enemy/enemy_setup.h"
#include "game/sound/sound.h"

using namespace enemy_event;

void HVZSoundEventModule::calc() {
    if (take() != kEventNormal)
        return;
    switch (param(0)) {
    case kSoundCue:
        hvzAudio_request_add_base(CueId(param(1)));
        break;
    case kSoundStageMusic:
        test_request_bgm(hvzSoundGetStageBGMFileName(currentStage()), param(1), param(2));
        break;
    case kSoundBossMusic:
        test_request_bgm(kBgmBoss, param(1), param(2));
        break;
    case kSoundMusicOff:
        test_request_bgm("", param(1));
        ++musicOffSteps;
        break;
    case kSoundLine:
        test_request_adx_check_voice(hvzSoundGetADXFileName(param(1)));
        break;
    case kSoundAmbience:
        setAmbience(get_adx_filename(param(1)));
        break;
    case kSoundEffectPreset:
        effectPreset = param(1);
        effectValue = param(2);
        break;
    default:
        g_dbgConsole.errPrintf("%s: illegal command %d\n", name, param(0));
    }
}

void HVZSoundEventModule::setAmbience(const char* file) {
    // Asking for the running file again leaves it playing instead of starting it over. A different
    // file first stops the old one by its stored name, so `ambience_` may be overwritten only
    // after that.
    if (ambience_ == file)
        return;
    if (!ambience_.empty())
        test_stop_se(ambience_.c_str());
    ambience_ = file;
    test_request_adx(file, kLoopAsFile, kRoutingAll, kVolumeFull, true);
}

void set_event_sound_effect(int32_t preset, int32_t value) {
    // A request that comes while another order is pending is dropped, not queued.
    if (!g_pEnemySetup || !g_pEnemySetup->sound.isIdle())
        return;
    g_pEnemySetup->sound.parameters = {kSoundEffectPreset, preset, value};
    g_pEnemySetup->sound.kind = kEventNormal;
}
