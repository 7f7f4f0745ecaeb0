/*
 * Looks up scene databases by fixed lists of name endings and sets on each whether it casts and
 * receives shadows or only receives them. The first list is applied on every stage, with casting
 * on. On stage 3 the second list follows, and its setting depends on the stage's
 * `propsCastShadow`. The order matters, since a name in both lists keeps what was set last.
 * Nothing is loaded here, so the effect data must be in place before the call.
 */
#include "game/core/game_state.h"
#include "game/render/backdrop.h"
#include "game/render/shadow_flags.h"
#include "game/stage/bank_manager.h"

namespace {

// These are the ends of the full names of scene databases inside effect data, not bank files.

// Both lists are as the effect data were authored, names that occur twice included.

constexpr const char* kDebris[] = {
    "ny_drumcan_p03",    "ny_drumcan_p02",     "ny_drumcan_p01",     "ny_jar03p1",
    "ny_jar03p2",        "ny_tank_oil_p1",     "ny_tank_oil_p2",     "ny_tank_oil_p3",
    "ny_tank_water_p1",  "ny_tank_water_p2",   "ny_tank_water_p3",   "ny_rock_p01",
    "ny_gldrumcan_p1",   "ny_gldrumcan_p2",    "ny_gldrumcan_p3",    "ny_candlestand_p1",
    "ny_candlestand_p2", "ny_chemicaltank_p1", "ny_chemicaltank_p2", "ny_chemicaltank_p3",
    "ny_jar01p1",        "ny_jar01p2",         "ny_jar03p1",         "ny_jar03p2",
    "ny_jar03p3",        "ny_jar02p1",         "ny_jar02p2",         "ny_jar03p3",
    "ny_bottle_p01b",    "ny_bottle_p02b",     "ny_bottle_p03b",     "ny_bottle_p01c",
    "ny_bottle_p02c",    "ny_bottle_p03c",     "ny_coinjar01_p01",   "ny_coinjar01_p02",
    "ny_coinjar01_p03",  "ny_coinjar02_p01",   "ny_coinjar02_p02",   "ny_coinjar02_p03",
    "ny_coinjar03_p01",  "ny_coinjar03_p02",   "ny_coinjar03_p03",   "ny_woodenbox_p01",
    "ny_woodenbox_p02",  "ny_woodenbox_p03"};

/// In the cave the pieces of these props only receive shadows, unless the stage says otherwise.
constexpr const char* kCaveDebris[] = {"ny_drumcan_p03",
                                       "ny_drumcan_p02",
                                       "ny_drumcan_p01",
                                       "ny_jar01p1",
                                       "ny_jar01p2",
                                       "ny_jar03p1",
                                       "ny_jar03p2",
                                       "ny_jar03p3",
                                       "ny_jar02p1",
                                       "ny_jar02p2",
                                       "ny_jar03p3",
                                       "ny_candlestand_p1",
                                       "ny_candlestand_p2",
                                       "ny_woodenbox_p01",
                                       "ny_woodenbox_p02",
                                       "ny_woodenbox_p03",
                                       "ny_coinjar02_p1",
                                       "ny_coinjar02_p2",
                                       "ny_coinjar01_p01_spot",
                                       "ny_coinjar01_p02_spot",
                                       "ny_coinjar01_p03_spot",
                                       "ny_coinjar02_p01_spot",
                                       "ny_coinjar02_p02_spot",
                                       "ny_coinjar02_p03_spot",
                                       "ny_coinjar03_p01_spot",
                                       "ny_coinjar03_p02_spot",
                                       "ny_coinjar03_p03_spot",
                                       "ny_woodenbox_p01_spot",
                                       "ny_woodenbox_p02_spot",
                                       "ny_woodenbox_p03_spot"};

// The sizes count repeated names: the first list has 43 different names, with "ny_jar03p1",
// "ny_jar03p2" and "ny_jar03p3" in it twice. Adding or removing an entry means changing the number
// here too.
static_assert(std::size(kDebris) == 46 && std::size(kCaveDebris) == 30);

// Needs the bank manager, which the caller has checked. A repeated name merely repeats the same
// call.
void markShadows(std::span<const char* const> names, bool cast) {
    for (const char* name : names) {
        // Probing neither loads nor prints on a miss, which suits names that are not bank files
        // and may be absent on this stage. The lookup matches the end of a name, so
        // "ny_coinjar01_p01" does not find "ny_coinjar01_p01_spot"; such variants need entries of
        // their own. A miss passes null on to the setter.
        _sSerial::_sSceneDatabase* database = g_pBankManager->getSceneDatabase(name, kLookupProbe);
        if (cast) {
            setStateShadowCasterReceiver(database, true);
        } else {
            setStateShadowReceiver(database, true);
        }
    }
}

} // namespace

void setStateShadow_EffectModel() {
    if (!g_pBankManager) {
        return;
    }
    markShadows(kDebris, true);
    if (currentStage() == kStage3) {
        // The cave's pieces that are also in the first list end up as the second list says.
        markShadows(kDebris, true);
        // Without a stage object the flag counts as false, so the pieces only receive.
        // "ny_drumcan_p03", for instance, is made a caster by the first list and a mere receiver
        // here, while "ny_rock_p01" is only in the first list and keeps casting.
        markShadows(kCaveDebris, g_pStage && g_pStage->propsCastShadow);
    }
}
