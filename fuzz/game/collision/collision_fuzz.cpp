// Loads a collision file and queries it: the land of an area, or the polygons of a prop on a model
// module. The input is tried whole as a file, whose class tells which, and as changes to a sound
// file: its first byte chooses the file, the next two give its length, and each further three
// bytes are an offset (two bytes) and the byte to be written there.

#include "foundation/serial/serializer.h"
#include "game/collision/land_module.h"
#include "game/collision/model_module.h"
#include "game/core/console.h"
#include "tests/game/collision/fixtures.h"

namespace {

void queryAll() {
    hvzGetCollisionL({20, -9, 20}, {0, 9, 0}, colli::kAll);
    hvzGetCollisionV({7, 9, 7}, colli::kAll);
    for (const auto step : {hvzGetCollisionSSearchNext, hvzGetCollisionCCHSearchNext}) {
        hvzGetCollisionSearchInit();
        while (step({10, 1, 10}, 8, colli::kAll) != 0) {}
    }
}

void query(peltrano::Object* root, bool isLand) {
    const test::CollisionWorld world;
    if (isLand) {
        HVZCollisionLandModule land(peltrano::dynamicCast<HVZPlt::CollisionDivObject>(root), "");
        queryAll();
    } else {
        const _sMatrix34 place = _sMatrix34::rotationY(0.5f);
        HVZCollisionModelModule prop(1);
        prop.initObject(peltrano::dynamicCast<HVZPlt::CollisionObject>(root), 0);
        prop.initMatrixPtr(&place, 0);
        prop.calc();
        queryAll();
    }
    g_dbgConsole.clear();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<uint8_t> files[] = {test::hills(2, 10).landBytes(15),
                                                 test::hills(2, 10).objectBytes()};
    if (const auto root = peltrano::Serializer().deserializeFromMemory(data, size)) {
        if (peltrano::dynamicCast<HVZPlt::CollisionDivObject>(root.get())) {
            query(root.get(), true);
        } else if (peltrano::dynamicCast<HVZPlt::CollisionObject>(root.get())) {
            query(root.get(), false);
        }
    }
    if (size < 3)
        return 0;
    const bool isLand = data[0] % 2 == 0;
    std::vector<uint8_t> file = files[isLand ? 0 : 1];
    file.resize(std::min<size_t>(file.size(), data[1] << 8 | data[2]));
    for (size_t i = 3; !file.empty() && i + 2 < size; i += 3)
        file[(data[i] << 8 | data[i + 1]) % file.size()] = data[i + 2];
    const auto root = peltrano::Serializer().deserializeFromMemory(file.data(), file.size());
    query(root.get(), isLand);
    return 0;
}
