#include "game/sound/sound_files.h"

#include "content/data/sound/creature_patches.h"
#include "content/data/sound/lead_in.h"
#include "content/data/sound/world_patches.h"
#include "content/generator/recipe.h"
#include "content/kit/sound/sound_writer.h"

namespace content {
namespace {

using namespace patch;

// Seconds of a loop. The longer it is, the less its repeats are noticed.
constexpr float kOnce = 0;
constexpr float kEngineLoop = 2;
constexpr float kAmbientLoop = 8;

struct SoundFile {
    const char* name;
    const kit::Patch& patch;
    float loopSeconds;
    float peak;
    float pitch = 1;
};

const SoundFile kSoundFiles[] = {
    // Pitches close enough that the change from one to the next, as the ride speeds up or slows
    // down, is a step and not a leap; peaks that make them as loud as each other.
    {"car_lowspeed.adx", kJeepEngine, kEngineLoop, 0.62f, 0.9f},
    {"car_midspeed.adx", kJeepEngine, kEngineLoop, 0.55f, 1.05f},
    {"car_highspeed.adx", kJeepEngine, kEngineLoop, 0.48f, 1.25f},
    {"car_hillclimb.adx", kJeepEngine, kEngineLoop, 0.52f, 1.15f},
    {"car_downhill.adx", kJeepEngine, kEngineLoop, 0.58f},
    {"car_downhill2.adx", kJeepEngine, kEngineLoop, 0.54f, 1.1f},
    {"car_brake01.adx", kSkid, kOnce, 0.5f},
    {"car_brake02.adx", kSkid, kOnce, 0.5f, 0.85f},
    {"car_landing.adx", kLanding, kOnce, 0.8f},
    {"rev_on.adx", kRevUp, kOnce, 0.45f},
    {"rev_off.adx", kRevDown, kOnce, 0.4f},
    {"boat_high_speed.adx", kBoatEngine, kEngineLoop, 0.45f, 1.5f},
    {"boat_low_speed.adx", kBoatEngine, kEngineLoop, 0.34f, 0.8f},
    {"boat_revers.adx", kBoatEngine, kEngineLoop, 0.4f, 0.95f},
    {"boat_run.adx", kBoatEngine, kEngineLoop, 0.4f, 1.15f},
    {"boat_run_stop.adx", kRevDown, kOnce, 0.4f, 1.2f},
    {"boat_start_run.adx", kBoatEngine, kEngineLoop, 0.42f, 1.3f},
    {"boat_crash.adx", kCrash, kOnce, 0.8f},
    {"stream.adx", kStream, kAmbientLoop, 0.5f},
    {"cockpit_heli_sound.adx", kRotor, kEngineLoop, 0.6f, 0.8f},
    {"heli_fly.adx", kRotor, kEngineLoop, 0.8f},
    {"heli_fly_down.adx", kRotor, kEngineLoop, 0.72f, 0.9f},
    {"heli_fly_up.adx", kRotor, kEngineLoop, 0.88f, 1.15f},
    {"heli_power_down.adx", kRotor, kEngineLoop, 0.56f, 0.7f},
    {"heli_power_up.adx", kRotor, kEngineLoop, 0.9f, 1.3f},
    {"kariappear.adx", kRoar, kOnce, 0.8f, 1.2f},
    {"env_forest.adx", kForestAir, kAmbientLoop, 0.18f},
    {"env_cave.adx", kCave, kAmbientLoop, 0.25f},
    {"env_wind.adx", kWind, kAmbientLoop, 0.16f},
    {"env_bow_wave.adx", kStream, kAmbientLoop, 0.3f, 0.7f},
    {"env_crash_timber.adx", kCrash, kOnce, 0.6f, 0.8f},
    {"env_crash_rumble.adx", kRumble, kOnce, 0.6f},
    {"env_crash_splash.adx", kSurge, kOnce, 0.5f},
    {"env_slide_left.adx", kStream, kAmbientLoop, 0.3f, 1.3f},
    {"env_slide_right.adx", kStream, kAmbientLoop, 0.3f, 1.4f},
    {"env_waterfall_front.adx", kWaterfall, kAmbientLoop, 0.35f},
    {"env_waterfall_rear.adx", kWaterfall, kAmbientLoop, 0.3f, 0.8f},
    {"env_river_front.adx", kStream, kAmbientLoop, 0.25f},
    {"env_river_rear.adx", kStream, kAmbientLoop, 0.22f, 0.85f},
};

/// Cut scenes with neighbouring multi-track numbers, and what is heard around them.
struct SceneRun {
    int32_t first;
    int32_t last;
    const kit::Patch& surroundings;
};

// The stage titles of the forest, the river and the cave are numbered 0, 1 and 2, each heard with
// the air of its own stage.
const SceneRun kSceneRuns[] = {
    {0, 0, kForestAir},   {1, 1, kStream},      {2, 2, kCave},
    {11, 27, kForestAir}, {28, 43, kStream},    {44, 61, kCave},
    {62, 66, kWind},      {67, 82, kForestAir}, {83, 94, kRotor},
};

kit::SoundBytes render(const kit::Patch& patch, float loopSeconds, float peak,
                       const kit::Rendition& rendition) {
    kit::Wave wave = loopSeconds == kOnce ? kit::synthesize(patch, rendition)
                                          : kit::synthesizeLoop(patch, loopSeconds, rendition);
    leadIn(wave);
    wave.normalize(peak);
    return kit::encodeAdx(wave);
}

std::string pathOf(const char* name) {
    return std::string("data/adx/") + name;
}

/// A swell of buzzing, first behind and then in front.
kit::SoundBytes swarmArrival() {
    kit::Patch swell = kSwarmBuzz;
    for (kit::Layer& layer : swell) {
        layer.seconds = 3;
        layer.attack = 0.8f;
        layer.decay = 1;
    }
    const kit::SoundBytes behind = render(swell, kOnce, 0.3f, {.pitch = 1.1f});
    for (kit::Layer& layer : swell) {
        layer.start = 0.7f;
    }
    return kit::encodeMultiTrack(
        {{render(swell, kOnce, 0.3f, {})}, {behind, platform::audio::Routing::Rear}});
}

} // namespace

HVZ_RECIPE(soundFiles) {
    uint32_t seed = 0;
    for (const SoundFile& file : kSoundFiles) {
        out.addFile(pathOf(file.name), render(file.patch, file.loopSeconds, file.peak,
                                              {.pitch = file.pitch, .seed = ++seed}));
    }
}

// The surroundings loop, because a scene may last any time; a gust behind the players opens each
// round.
HVZ_RECIPE(multiTracks) {
    constexpr kit::Rendition kCompact = {.rate = 16000};
    const kit::Track gust = {render(kGust, kOnce, 0.15f, kCompact), platform::audio::Routing::Rear};
    for (const SceneRun& run : kSceneRuns) {
        const kit::SoundBytes file =
            kit::encodeMultiTrack({{render(run.surroundings, kAmbientLoop, 0.2f, kCompact)}, gust});
        for (int32_t index = run.first; index <= run.last; ++index) {
            out.addFile(pathOf(hvzSoundGetAIXFileName(index)), file);
        }
    }
    out.addFile(pathOf(hvzSoundGetAIXFileName(kMultiTrackSwarm)), swarmArrival());
}

} // namespace content
