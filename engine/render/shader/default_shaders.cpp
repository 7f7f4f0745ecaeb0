/*
 * Loads the built-in Cg programs, joins them into named pairs and finds the pair that fits a
 * description word. The programs come first, from a compiled cache or else from source, and
 * setDefaultShader() then pairs them by name. One table drives both the creation of pairs and the
 * lookup. The lookup first folds equivalent words into the one the table lists, and
 * getReplacementShader() strips a word down before it uses that same lookup.
 */
#include "engine/render/shader/shader_desc.h"
#include "engine/render/shader/shader_manager.h"
#include "engine/runtime/debug.h"

#include <algorithm>
#include <cstdio>

using namespace shader_desc;

namespace {

// Each entry is both the program's name in the manager and its file name: "vs_L" is read from
// vs_L.cg in the vs folder.
constexpr const char* kVertexPrograms[] = {
    "vs",        "vs_C",      "vs_L",     "vs_T",      "vs_T2",       "vs_C_T",     "vs_C_T2",
    "vs_L_C",    "vs_L_T",    "vs_L_T2",  "vs_L_C_T",  "vs_L_C_T2",   "vs_L_W2",    "vs_L_W4",
    "vs_L_T_W2", "vs_L_T_W4", "vs_L_B_T", "vs_L_B_T2", "vs_L_B_T_W2", "vs_L_B_T_W4"};

constexpr const char* kPixelPrograms[] = {"ps_C", "ps_C_T", "ps_C_T2", "ps_N_T", "ps_N_T2"};

// The list is passed without a length, so the null must stay last.
constexpr const char* kIncludes[] = {
    "zn_shd_base.cg", "zn_shd_vsout.cg", "zn_shd_vsin.cg", "zn_shd_lgt.cg",
    "zn_shd_tex.cg",  "zn_shd_trans.cg", "zn_shd_fog.cg",  nullptr};

struct DefaultPair {
    const char* name;
    const char* vertexProgram;
    const char* pixelProgram;
    uint32_t features; ///< the description word without kPosition
};

// Words here must already be in the form that canonicalWord() returns, or the lookup misses them:
// a row with weights(3) would never match, since that count is raised to 4 first.
constexpr DefaultPair kDefaultPairs[] = {
    {"s", "vs", "ps_C", 0},
    {"s_C", "vs_C", "ps_C", kColor},
    {"s_L", "vs_L", "ps_C", kNormal},
    {"s_T", "vs_T", "ps_C_T", kOneUvSet},
    {"s_T2", "vs_T2", "ps_C_T2", kTwoUvSets},
    {"s_L_C", "vs_L_C", "ps_C", kNormal | kColor},
    {"s_C_T", "vs_C_T", "ps_C_T", kColor | kOneUvSet},
    {"s_C_T2", "vs_C_T2", "ps_C_T2", kColor | kTwoUvSets},
    {"s_L_T", "vs_L_T", "ps_C_T", kNormal | kOneUvSet},
    {"s_L_T2", "vs_L_T2", "ps_C_T2", kNormal | kTwoUvSets},
    {"s_L_C_T", "vs_L_C_T", "ps_C_T", kNormal | kColor | kOneUvSet},
    {"s_L_C_T2", "vs_L_C_T2", "ps_C_T2", kNormal | kColor | kTwoUvSets},
    {"s_L_W2", "vs_L_W2", "ps_C", kNormal | weights(2)},
    {"s_L_W4", "vs_L_W4", "ps_C", kNormal | weights(4)},
    {"s_L_T_W2", "vs_L_T_W2", "ps_C_T", kNormal | kOneUvSet | weights(2)},
    {"s_L_T_W4", "vs_L_T_W4", "ps_C_T", kNormal | kOneUvSet | weights(4)},
    {"s_L_B_T", "vs_L_B_T", "ps_N_T", kNormal | kBump | kOneUvSet},
    {"s_L_B_T2", "vs_L_B_T2", "ps_N_T2", kNormal | kBump | kTwoUvSets},
    {"s_L_B_T_W2", "vs_L_B_T_W2", "ps_N_T", kNormal | kBump | kOneUvSet | weights(2)},
    {"s_L_B_T_W4", "vs_L_B_T_W4", "ps_N_T", kNormal | kBump | kOneUvSet | weights(4)},
};

/// Of the words that select the same pair, the one that kDefaultPairs lists.
uint32_t canonicalWord(uint32_t desc) {
    // With only the alternative bit set, the exclusive or clears it and sets kNormal in one step.
    if ((desc & (kNormal | kNormalAlternative)) == kNormalAlternative) {
        desc ^= kNormal | kNormalAlternative;
    }
    const uint32_t field = desc & kWeightField;
    // Rounds odd weight counts up to the next listed one: 1 becomes 2, and 3 becomes 4.
    if (field == weights(1) || field == weights(3)) {
        desc += weights(1);
    }
    // For a weighted word with kOneUvSet and without kBump, kSkinVariant does not affect the
    // choice of pair. Other words keep the bit.
    if (field != 0 && (desc & (kOneUvSet | kBump)) == kOneUvSet) {
        desc &= ~kSkinVariant;
    }
    return desc;
}

// Drops what a simpler pair can do without. A normal wins over colour, bump is lost, and two or
// more weights become 4 while a single one is dropped. Normal, colour, bump, one UV set and
// weights(3) reduce to the word of "s_L_T_W4".
uint32_t simplifiedWord(uint32_t desc) {
    uint32_t word = kPosition | (desc & kOneUvSet);
    word |= desc & (kNormal | kNormalAlternative) ? kNormal : desc & kColor;
    if ((desc & kWeightField) >= weights(2)) {
        word |= weights(4);
    }
    return word;
}

std::string sourcePath(const char* folder, const char* program) {
    return std::string(_sShaderManager::getShaderFilePath()) + "/shader/Cg/" + folder + "/" +
           program + ".cg";
}

std::string includeDirectory() {
    return std::string(_sShaderManager::getShaderFilePath()) + "/shader/Cg/inc/";
}

// Says which cache OpenGL would not take, before its program is compiled again from the source.
void tellOfRefusedCache(const std::string& sourcePath) {
    std::fprintf(stderr, "%s: its compiled copy is refused and made again from the source\n",
                 sourcePath.c_str());
}

} // namespace

// In both loaders, a cache file that OpenGL rejects counts as none: it may be damaged, or come from
// another machine.

bool _sShaderManager::setDefaultVertexShader() {
    // `text` first receives the cached code. If there is none, or OpenGL refuses it, the compile
    // from source is given the same string, which is then written back as the new cache.
    const std::string includeDir = includeDirectory();
    for (const char* name : kVertexPrograms) {
        const std::string path = sourcePath("vs", name);
        std::string text;
        if (searchCompileShader(path.c_str(), &text, includeDir.c_str(), kIncludes)) {
            if (addVertexShaderFromCompiledCode(name, text.c_str())) {
                continue;
            }
            tellOfRefusedCache(path);
        }
        if (!addVertexShader(name, path.c_str(), "", getVertexShaderMacro(), includeDir.c_str(),
                             kIncludes, kDefaultProfile, &text)) {
            // The first program that fails to compile ends the loading; those added before it
            // remain.
            return false;
        }
        // A failed write is only reported, because the program itself is already loaded.
        if (!writeCompileShaderCode(path.c_str(), text.c_str())) {
            _sDebug::putConsole("[_sShaderManager] err: setDefaultVertexShader() can not write "
                                "compile shader code.");
        }
    }
    return true;
}

// Takes the same steps as setDefaultVertexShader(), with the pixel programs' folder and macros.
bool _sShaderManager::setDefaultPixelShader() {
    const std::string includeDir = includeDirectory();
    for (const char* name : kPixelPrograms) {
        const std::string path = sourcePath("ps", name);
        std::string text;
        if (searchCompileShader(path.c_str(), &text, includeDir.c_str(), kIncludes)) {
            if (addPixelShaderFromCompiledCode(name, text.c_str())) {
                continue;
            }
            tellOfRefusedCache(path);
        }
        if (!addPixelShader(name, path.c_str(), getPixelShaderMacro(), includeDir.c_str(),
                            kIncludes, kDefaultProfile, &text)) {
            return false;
        }
        if (!writeCompileShaderCode(path.c_str(), text.c_str())) {
            _sDebug::putConsole("[_sShaderManager] err: setDefaultPixelShader() can not write "
                                "compile shader code.");
        }
    }
    return true;
}

bool _sShaderManager::setDefaultShader() {
    // Stops at the first pair that cannot be added, so later rows are then not tried.
    return std::ranges::all_of(kDefaultPairs, [this](const DefaultPair& pair) {
        return addShader(pair.name, pair.vertexProgram, pair.pixelProgram);
    });
}

_sShader* _sShaderManager::getShaderByDesc(uint32_t desc) {
    const uint32_t word = canonicalWord(desc);
    for (const DefaultPair& pair : kDefaultPairs) {
        // The table leaves out kPosition, so it is added here; a word without that bit matches no
        // row.
        if ((pair.features | kPosition) == word) {
            return getShaderByName(pair.name);
        }
    }
    return nullptr;
}

_sShader* _sShaderManager::getReplacementShader(uint32_t desc) {
    _sShader* pair = getShaderByDesc(simplifiedWord(desc));
    // Even a reduced word can lack a pair: weights without a normal are in no row. The
    // position-only pair is the last resort, and if that is missing too, the result is null.
    if (!pair) {
        pair = getShaderByDesc(kPosition);
    }
    if (pair) {
        _sDebug::putConsole("_sShaderManager::getReplacementShader: retrogress '%s'",
                            pair->getName());
    }
    return pair;
}
