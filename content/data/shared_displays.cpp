// The two effect files of displays that many parts of the game share, made of what each topic
// adds to them.

#include "content/data/shared_displays.h"

#include "content/kit/effects/effect_file.h"

using namespace kit;
using content::Bank;

namespace {

void writeDisplays(content::Output& out, Bank bank, const char* stem,
                   const content::DisplayMakers& makers) {
    fx::EffectFile file(stem);
    for (const auto& [name, make] : makers) {
        make(file);
    }
    file.addTo(out, bank);
}

} // namespace

HVZ_RECIPE(sharedDisplays) {
    writeDisplays(out, Bank::Common, "effect/ok_game", content::gameDisplays());
    writeDisplays(out, Bank::System, "effect/ok_system", content::systemDisplays());
}
