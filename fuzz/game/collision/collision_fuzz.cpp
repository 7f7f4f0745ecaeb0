// Loads a valid land file with the input as a list of changes to it, and queries it.

#include "foundation/serial/serializer.h"
#include "game/collision/land_module.h"
#include "game/core/console.h"
#include "tests/game/collision/fixtures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<uint8_t> valid = test::hills(2, 10).landBytes(15);
    std::vector<uint8_t> file = valid;
    for (size_t i = 0; i + 2 < size; i += 3)
        file[(data[i] << 8 | data[i + 1]) % file.size()] = data[i + 2];

    const auto root = peltrano::Serializer().deserializeFromMemory(file.data(), file.size());
    const test::CollisionWorld world;
    HVZCollisionLandModule land(peltrano::dynamicCast<HVZPlt::CollisionDivObject>(root.get()), "");
    hvzGetCollisionL({20, -9, 20}, {0, 9, 0}, colli::kAll);
    hvzGetCollisionV({7, 9, 7}, colli::kAll);
    for (const auto step : {hvzGetCollisionSSearchNext, hvzGetCollisionCCHSearchNext}) {
        hvzGetCollisionSearchInit();
        while (step({10, 1, 10}, 8, colli::kAll) != 0) {}
    }
    g_dbgConsole.clear();
    return 0;
}
