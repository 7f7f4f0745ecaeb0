/*
 * Translates between the material codes of stored polygon data and the type words that queries
 * test, and names the parts of a type word for messages. Both directions search one constant
 * table, by code or by type. The three name functions share one lookup and differ in their name
 * table and in the bits they keep.
 */
#include "game/collision/collision_type.h"

#include "game/core/console.h"

#include <algorithm>
#include <span>

using namespace colli;

namespace {

struct Material {
    uint32_t code;
    int32_t type;
};

// Codes are unique but types are not, so order matters when searching by type: kLand | kGrass
// stands under 0x80006400 and 0x80008000, and materialCodeOf answers the first.
constexpr Material kMaterials[] = {
    {0x80000000, kUndefined},
    {0x8000234B, kWall | kWoodGate},
    {0x8000284B, kLand | kSoil},
    {0x80003764, kWall | kSoil},
    {0x80006400, kLand | kGrass},
    {0x80006900, kWall | kGrass | kThrough},
    {0x80007300, kGrass},
    {0x80008000, kLand | kGrass},
    {0x801E5564, kLand | kTree},
    {0x80202020, kEnemyWall},
    {0x8023415A, kWall | kSoil},
    {0x80285A64, kWall | kSoil},
    {0x80285F6E, kWall | kTree},
    {0x80323241, kEnemyWall | kThrough | kLand360},
    {0x8032324B, kLand | kBlock | kLand360},
    {0x803C4664, kLand | kLeaf},
    {0x803C6464, kLand | kSand},
    {0x80404040, kEnemyLand},
    {0x804B4B4B, kCameraLand},
    {0x80505000, kWater | kWaterSurface},
    {0x80553741, kWall | kIron},
    {0x805A645F, kLand | kBlock},
    {0x805F414B, kLand | kIron},
    {0x805F5555, kLand | kBlock},
    {0x805F5F00, kWater | kWaterSurface},
    {0x80644650, kWall | kIron},
    {0x8069736E, kWall | kBlock2},
    {0x80730073, kEnemy | kMushroom},
    {0x80736969, kLand | kBlock},
    {0x80737300, kWater | kWaterSurface},
    {0x80780078, kEnemy | kStalk},
    {0x807D007D, kEnemy | kFlower},
    {0x807D7373, kWall | kBlock2},
    {0x80800080, kEnemy | kBody},
    {0x80808000, kWater | kWaterSurface},
};

struct Name {
    int32_t value;
    const char* text;
};

constexpr Name kSurfaceNames[] = {
    {kGrass, "GRASS"},       {kSoil, "SOIL"},          {kLeaf, "LEAF"},     {kTree, "TREE"},
    {kBlock, "BLOCK"},       {kWaterSurface, "WATER"}, {kBody, "BODY"},     {kIron, "IRON"},
    {kSand, "SAND"},         {kBlock2, "BLOCK2"},      {kFlower, "FLOWER"}, {kStalk, "STALK"},
    {kMushroom, "MUSHROOM"}, {kWoodGate, "WOODGATE"},
};
constexpr Name kKindNames[] = {
    {kLand, "LAND"},           {kWall, "WALL"},          {kEnemy, "ENEMY"},
    {kItem, "ITEM"},           {kWater, "WATER"},        {kEnemyLand, "ENEMYLAND"},
    {kEnemyWall, "ENEMYWALL"}, {kCameraLand, "CAMLAND"},
};
constexpr Name kSpecialNames[] = {
    {kThrough, "THROUGH"}, {kLand360, "LAND360"}, {kDummy2, "DUMMY2"}, {kDummy3, "DUMMY3"}};

// The masked field must equal a table value as a whole, so a field with two bits set has no name:
// kThrough | kLand360 gives "null". The test for kUndefined looks at the unmasked word, which
// tells it apart from other words without a match.
const char* nameOf(std::span<const Name> names, int32_t type, int32_t field) {
    const auto found = std::ranges::find(names, type & field, &Name::value);
    if (found != names.end())
        return found->text;
    return type == kUndefined ? "undef" : "null";
}

} // namespace

std::optional<uint32_t> colli::materialCodeOf(int32_t type) {
    const auto found = std::ranges::find(kMaterials, type, &Material::type);
    return found != std::end(kMaterials) ? std::optional(found->code) : std::nullopt;
}

// Works in place, so convert each word once: 0x80006400 becomes 0x101, and a second call would not
// find 0x101 as a code and would turn it into kSoil.
int32_t hvzSetColliMaskType(int32_t* code) {
    // The table holds unsigned codes with the top bit set, which are negative in the int32_t that
    // stores them; hence the cast.
    const auto found = std::ranges::find(kMaterials, uint32_t(*code), &Material::code);
    if (found != std::end(kMaterials)) {
        *code = found->type;
    } else {
        g_dbgConsole.errPrintf("illegal collision material\n");
        *code = kSoil;
    }
    return 1;
}

const char* hvzGetColliTypeStr(int32_t type) {
    return nameOf(kSurfaceNames, type, 0xFF);
}

const char* hvzGetColliKindStr(int32_t type) {
    return nameOf(kKindNames, type, 0xFF00);
}

const char* hvzGetColliSpecStr(int32_t type) {
    return nameOf(kSpecialNames, type, 0xF0000);
}
