#pragma once

#include "engine/math/vector.h"
#include "game/enemy/attack_points.h"
#include "game/enemy/enemy_registry.h"
#include "game/player/ride/ride_kind.h"
#include "game/stage/event.h"

#include <bit>
#include <string>
#include <vector>

class StageBuilder;

/// What the music plays, as the stage's script last asked for it.
enum class ScriptedMusic { Stage, Boss, Off };

/// An event's parameter, written as the integer or the float that its module reads.
struct EventValue {
    constexpr EventValue(int32_t value) : bits(value) {}
    constexpr EventValue(float value) : bits(std::bit_cast<int32_t>(value)) {}

    int32_t bits;
};

/// Which enemies a script waits for. After `Script::fightsEndWithPrompts` the wait is over, too,
/// once no sequence of action prompts runs.
struct EnemyWait {
    int32_t mayRemain = 0;
    EnemyKind kind = kAnyEnemyKind;
    int32_t group = kAnyEnemyGroup;
    float atMostSeconds = 0; ///< 0 waits for ever.
    bool countsDying = false;
};

/// Writes an area's event table as a list of steps.
///
/// Steps run in the order written, one a frame, through all areas of the stage. A step that *waits*
/// holds up all later ones, but never the ride: `stop` first if it is not to move on. Whatever is
/// still unreached when the ride leaves the area joins the queue at that moment.
///
/// Every step is counted up once, after its own rows, and is completed by exactly one reply, so a
/// script gets stuck only if what it waits for never happens.
class Script {
public:
    using Values = std::initializer_list<EventValue>;

    static constexpr int32_t kMusicFadeFrames = 30;

    Script(StageBuilder& stage, std::vector<SM_EVENT_DATA_TBL>& rows)
        : stage_(stage), rows_(rows) {}

    // When.

    /// The following steps join the queue when the ride has come that far, in percent of the area.
    Script& at(float percent);
    /// The following steps happen right there, whatever the queue is waiting for. Those that wait
    /// still join the queue.
    Script& passing(float percent);
    /// Waits.
    Script& wait(float seconds);
    /// Waits until somebody calls `set_advance`: a boss, a direction entry, the last shot.
    Script& waitForSignal();

    // The ride.

    /// At speed 216 the ride covers one frame of its course in each frame of the game.
    Script& speed(float target, float rampFrames = 60);
    Script& stop(float rampFrames = 60) { return speed(0, rampFrames); }
    /// Freezes the ride for so many frames.
    Script& holdRide(int32_t frames);
    Script& ride(RideKind kind, int32_t subMode = 0);
    /// The numbers are those of `ride_sound` in "game/player/stage_events.h". A change of kind
    /// stops the engine, so this comes after `ride`. A negative engine loop or one-shot is left as
    /// it is; footsteps of 0 or less are silent. It takes no step of its own, like `sendAside`.
    Script& rideSound(int32_t engine, int32_t oneShot = -1, int32_t footsteps = -1);

    // The course.

    /// Takes the second way out of this area or the next, or of the first one that has it.
    Script& leaveLoop();
    /// Waits, until an area is entered with no enemy alive or `atMostAreas` have been entered; then
    /// does `leaveLoop`.
    Script& loopUntilCleared(int32_t atMostAreas);
    /// Moves the world so that this area lies at its origin. The points of the arrangement and the
    /// plants and props on them come along at once; enemies do not, so do it where there are none
    /// (`rebaseOnceClear`): each one still alive is left behind, and named as an error.
    Script& rebase();

    // The camera. Angles are degrees from straight ahead, and a positive yaw is to the left.

    /// Where the camera rests while nothing draws its attention.
    Script& lookHome(float pitch, float yaw);
    /// Cuts to that view, and makes it the home.
    Script& look(float pitch, float yaw);
    /// Cuts to that view, and drifts back.
    Script& glance(float pitch, float yaw);
    /// Shakes the eye for so many frames, every other frame to a new random offset of up to
    /// `amplitude` along the view's right, up and back, in world units. A new one replaces it.
    Script& jolt(int32_t frames, const _sVector3d& amplitude);
    /// Moves the eye to and fro along those axes, by `amplitude` at first and fading to nothing
    /// over the frames; `frequency` is in half waves a second. A new one replaces it.
    Script& sway(int32_t frames, const _sVector3d& amplitude, float frequency);

    // Enemies.

    /// At an offset from the ride.
    Script& spawn(const EnemySpawn& order);
    /// At the nearest points of the arrangement whose names contain `key`.
    Script& spawn(EnemySpawn order, const std::string& key);
    /// Waits.
    Script& waitUntilCleared(const EnemyWait& wait = {});
    /// Waits.
    Script& waitFrames(int32_t frames);
    /// One of the kind's own commands.
    Script& enemyCommand(EnemyKind kind, int32_t command, int32_t first = 0, int32_t second = 0,
                         const _sVector3d& values = {});
    /// How many may attack, and approach, at once; 2 of each when the stage begins.
    Script& attackLimit(int32_t attackers, int32_t approachers);
    Script& attackInterval(int32_t frames);
    /// Where walking enemies wait for their turn.
    Script& formation(AttackFormation side, int32_t distance = AttackPoints::kDefaultDistance);
    /// Gives the enemies that exist a priority, up to 5, with the automatic camera.
    Script& lookAtEnemies(int32_t priority, int32_t group = kAnyEnemyGroup);
    /// For those that are made from now on.
    Script& enemyScale(float scale);
    Script& killEnemies(EnemyKind kind = kAnyEnemyKind, int32_t group = kAnyEnemyGroup);
    /// They vanish without dying.
    Script& removeEnemies(EnemyKind kind = kAnyEnemyKind, int32_t group = kAnyEnemyGroup);
    /// The waves and the waits for enemies written after this, here, up to `waitForActionSequence`,
    /// belong to the sequence of action prompts that runs, and end with it: once its last prompt is
    /// answered or missed, the wait under way is over, those after it are over as they come, and no
    /// wave is sent in. A fight that is over first is not cut. It takes no step.
    Script& fightsEndWithPrompts();

    // The first stage's backdrop: its first area's scenery, shown again far off.

    /// Placed in the area at `ringOffset` from the current one, turned by `yaw` degrees to the
    /// left; it goes when the ride is two areas past that one.
    Script& backdrop(int32_t ringOffset, const _sVector3d& offset, float yaw = 0);
    Script& backdropOff();

    // Sound. The numbers are those of "game/sound/sound_files.h".

    Script& cue(uint32_t id);
    Script& say(int32_t line);
    /// In place of the one before; -1 is none.
    Script& ambience(int32_t file);

    // The surroundings, which the direction plays. They go on through cut scenes and prompts until
    // the stage ends or the direction's items are cleared: by a skipped opening, so they come
    // after it, or by `directAndWait(kEntryClear, 0)`. Sent again, a file plays twice over. None
    // of these takes a step of its own, like `sendAside`.

    /// Plays a sound file from behind the players, at its own volume, for as long as it plays.
    Script& surroundings(int32_t file);
    /// Keeps a cue playing at (x, z) of the current area, panned anew as the players pass it.
    Script& soundAt(uint32_t cue, float x, float z);
    /// Stops that cue, wherever it plays.
    Script& soundOff(uint32_t cue);
    /// Each fades out the music that plays.
    Script& stageMusic(int32_t fadeFrames = kMusicFadeFrames);
    Script& bossMusic(int32_t fadeFrames = kMusicFadeFrames);
    Script& musicOff(int32_t fadeFrames = kMusicFadeFrames);

    // Direction.

    /// Starts a direction entry.
    Script& direct(int32_t entry);
    /// The same, and waits for so long.
    Script& directAndWait(int32_t entry, float seconds);
    /// Plays `count` consecutive cut scenes, and waits for their end.
    Script& cutScenes(int32_t first, int32_t count = 1);
    /// Waits until no sequence of action prompts runs, which would refuse a new one; then plays a
    /// sequence of scenes with action prompts, and waits until the scenes that open it have played:
    /// its prompts and the scenes between them are still to come.
    Script& actionSequence(int32_t sequence);
    /// Starts a sequence of scenes with action prompts, and waits for nothing: the sequence is
    /// refused while another runs.
    Script& startActionSequence(int32_t sequence);
    /// Waits until no sequence of action prompts runs: until the last prompt is answered or missed.
    Script& waitForActionSequence();
    /// Waits until no cut scene plays and no preload is under way.
    Script& waitForCutScenes();
    /// The same, for the scenes of a sequence of action prompts, and then plays again the music
    /// that the script last asked for, if that was not silence: the piece with which those scenes
    /// end stops with them, and nothing else brings the music back. The music is asked for as
    /// `sendAside` sends, so that the steps after it keep their frames.
    Script& waitForPromptScenes();
    /// A command to the game objects; the first value is its type.
    Script& object(Values values) { return send(event_module::kObj, values); }
    /// The same, for a command to the ally jeep: waits until the jeep has carried it out.
    Script& objectAndWait(Values values) { return sendAndWait(event_module::kObj, values); }

    // Display and loading.

    /// How far through the stage the continue screen says the players are.
    Script& progress(int32_t percent);
    /// Draws `ahead` areas from the current one on and `behind` before it, up to four each.
    Script& show(int32_t ahead, int32_t behind, bool farModels = false);
    Script& lights(int32_t set);
    Script& water(int32_t preset);
    Script& spotLight(float reach, int32_t frames);
    Script& scattering(int32_t table, int32_t entry);
    /// Starts a preload event, which another within four frames replaces. `waitForCutScenes` waits
    /// for it.
    Script& preload(int32_t event);
    /// Waits until nothing is being loaded. A preload is queued only four frames after it is
    /// started, so this waits for it only from then on.
    Script& waitUntilLoaded();

    // Anything else.

    Script& send(const char* module, Values values, int32_t kind = kEventNormal);
    /// Waits for the module's reply.
    Script& sendAndWait(const char* module, Values values, int32_t kind = kEventNormal);
    /// Sent with the next step, or once the steps before it are complete if none follows; it takes
    /// no step of its own, so it holds up nothing and moves nothing after it.
    Script& sendAside(const char* module, Values values);

private:
    static EventParameters parametersOf(Values values);
    /// Asks for that music, fading out what plays; `aside` as `sendAside` does.
    Script& music(ScriptedMusic music, int32_t fadeFrames, bool aside = false);
    Script& step(const char* module, const EventParameters& parameters,
                 int32_t kind = kEventNormal);
    Script& awaitedStep(const char* module, const EventParameters& parameters,
                        int32_t kind = kEventNormal);
    void addRow(EventWait wait, const char* module, const EventParameters& parameters,
                int32_t kind);

    StageBuilder& stage_;
    std::vector<SM_EVENT_DATA_TBL>& rows_;
    float percent_ = 0.0f;
    bool queued_ = true;
    /// Of the rows that make and wait for enemies.
    int32_t enemiesKind_ = kEventNormal;
};
