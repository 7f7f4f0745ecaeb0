/*
 * Reads a text list of shader entries and hands them to the engine's shader manager in three
 * passes: vertex programs, then pixel programs, then the pairs that join them. `init` runs the
 * passes over one `Settings` list, and their order matters because a pair names its two programs
 * by the names under which the earlier passes registered them. A failed entry only earns a console
 * message, and the entries after it are still tried.
 */
#include "game/render/extra_shader.h"

#include "engine/render/gl/whole_file.h"
#include "engine/render/scene/scene.h"
#include "engine/render/shader/shader_manager.h"
#include "engine/runtime/debug.h"
#include "game/core/console.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <sstream>
#include <vector>

namespace {

constexpr size_t kMaxWordLength = 1023;

/// Put in front of every program: the engine's, then the game's.
constexpr const char* kIncludes[] = {"zn_shd_base.cg", "zn_shd_vsout.cg",  "zn_shd_vsin.cg",
                                     "zn_shd_lgt.cg",  "zn_shd_tex.cg",    "zn_shd_trans.cg",
                                     "zn_shd_fog.cg",  "hvz_shd_vsout.cg", "hvz_shd_vsin.cg",
                                     "hvz_shd_lgt.cg", "hvz_shd_trans.cg", "hvz_shd_tex.cg",
                                     nullptr};

// The scene's manager must exist before any pass runs, since the pointer is followed as it stands.
_sShaderManager& shaders() {
    return *_sScene::pShaderManager;
}

// The includes are looked for in `inc`, beside the program directory: `shader/vs` gives
// `shader/vs/../inc/`.
std::string includeDirOf(const std::string& programDir) {
    return programDir + "/../inc/";
}

std::string sourceOf(const std::string& programDir, const std::string& name) {
    return programDir + "/" + name + ".cg";
}

// Registers under the program's own name, not the entry's, so several entries may share one vertex
// program: the first compiles it, and the later ones end at the name test with a warning.
void addVertexProgram(const ShaderSetting& setting, const std::string& dir) {
    const char* const name = setting.vertexProgram.c_str();
    if (shaders().getVertexShaderByName(name)) {
        _sDebug::putConsole("[ExtraShader] warning: vertex shader[%s] is already registered.",
                            name);
        return;
    }
    const std::string source = sourceOf(dir, setting.vertexProgram);
    const char* const declaration = setting.declaration.c_str();
    if (!shaders().addVertexShader(name, source.c_str(), declaration,
                                   shaders().getVertexShaderMacro(), includeDirOf(dir).c_str(),
                                   kIncludes)) {
        _sDebug::putConsole("[ExtraShader] warning: can not create VS[%s,%s,%s].", name,
                            source.c_str(), declaration);
        return;
    }
    _sDebug::putConsole("[ExtraShader] msg: VS[%s,%s,%s] is registered.", name, source.c_str(),
                        declaration);
    g_dbgConsole.printf("%s was compiled\n", source.c_str());
}

// Tries the compiled copy first, and compiles the source when no copy is found or the manager
// refuses the one that is. Programs are keyed by their own name here too, so entries that share
// one compile it once.
void addPixelProgram(const ShaderSetting& setting, const std::string& dir) {
    const char* const name = setting.pixelProgram.c_str();
    if (shaders().getPixelShaderByName(name)) {
        _sDebug::putConsole("[ExtraShader] warning: pixel shader[%s] is already registered.", name);
        return;
    }
    const std::string source = sourceOf(dir, setting.pixelProgram);
    const std::string includeDir = includeDirOf(dir);
    // Holds compiled code on both paths: the search fills it from the copy, or else the compile
    // below fills it for writing.
    std::string text;
    // A fresh compiled copy is loaded as it is, and so is not written again at each start.
    if (_sShaderManager::searchCompileShader(source.c_str(), &text, includeDir.c_str(),
                                             kIncludes)) {
        // A refusal does not return but falls through to the compile, so an unusable copy costs
        // time and not the shader.
        if (shaders().addPixelShaderFromCompiledCode(name, text.c_str())) {
            _sDebug::putConsole("[ExtraShader] msg: PS[%s,%s] is registered.", name,
                                source.c_str());
            return;
        }
        std::fprintf(stderr, "%s: its compiled copy is refused and made again from the source\n",
                     source.c_str());
    }
    if (!shaders().addPixelShader(name, source.c_str(), shaders().getPixelShaderMacro(),
                                  includeDir.c_str(), kIncludes, _sShaderManager::kDefaultProfile,
                                  &text)) {
        _sDebug::putConsole("[ExtraShader] warning: can not create PS[%s,%s].", name,
                            source.c_str());
        return;
    }
    _sDebug::putConsole("[ExtraShader] msg: PS[%s,%s] is registered.", name, source.c_str());
    // By now the program is registered, so a failed write is only reported: what is lost is the
    // copy that would spare a later start the compile.
    if (!_sShaderManager::writeCompileShaderCode(source.c_str(), text.c_str())) {
        _sDebug::putConsole(
            "[ExtraShader] err: addPixelShader() can not write compile shader code.");
    }
    g_dbgConsole.printf("%s was compiled.\n", source.c_str());
}

// The name here is the entry's first word, unlike in the program passes. When two entries share
// it, the first pair stays and the second is reported.
void addPair(const char* name, const char* vertex, const char* pixel) {
    if (shaders().getShaderByName(name)) {
        _sDebug::putConsole("[ExtraShader] warning: shader[%s] is already registered.", name);
    } else if (shaders().addShader(name, vertex, pixel)) {
        _sDebug::putConsole("[ExtraShader] msg: shader[%s,%s,%s] is registered.", name, vertex,
                            pixel);
    } else {
        _sDebug::putConsole("[ExtraShader] warning: shader[%s,%s,%s] can not regist.", name, vertex,
                            pixel);
    }
}

} // namespace

// An unreadable list skips all three passes and still gives true, so a caller cannot tell from the
// result that nothing was registered.
bool ExtraShader::init(const std::string& settingFile, const std::string& vsDir,
                       const std::string& psDir) {
    Settings settings;
    if (readShaderSettingFile(settingFile, settings)) {
        addVertexShader(settings, vsDir);
        addPixelShader(settings, psDir);
        addShader(settings);
    }
    return true;
}

bool ExtraShader::readShaderSettingFile(const std::string& path, Settings& out) {
    const std::optional<std::string> text = readWholeFile(path.c_str());
    if (!text) {
        _sDebug::putConsole("[ExtraShader] warning: can not find shader setting file.");
        g_dbgConsole.reportMissingFile(path.c_str());
        return false;
    }
    _sDebug::putConsole("[ExtraShader] msg: read shader setting file[%s].", path.c_str());
    std::istringstream stream(*text);
    const std::vector<std::string> words{std::istream_iterator<std::string>(stream), {}};
    // The words come in fours, a line or not: any left over mean that the list was cut short.
    constexpr size_t kWordsPerEntry = 4;
    // An empty file has zero words, passes this test and counts as read, with nothing appended.
    if (words.size() % kWordsPerEntry != 0) {
        g_dbgConsole.errPrintf("the shader list %s ends in words that make no whole entry",
                               path.c_str());
    }
    // With 10 words, `at` takes 0 and 4; at 8 the test 12 <= 10 fails, so the two words left over
    // never become an entry.
    for (size_t at = 0; at + kWordsPerEntry <= words.size(); at += kWordsPerEntry) {
        // Filled by position, so the order of the members of `ShaderSetting` is also the order of
        // the words in the file.
        const ShaderSetting entry{words[at], words[at + 1], words[at + 2], words[at + 3]};
        // One overlong word drops its whole entry, but the entries after it keep their places
        // because `at` still moves on by four.
        if (std::max({entry.name.size(), entry.vertexProgram.size(), entry.pixelProgram.size(),
                      entry.declaration.size()}) <= kMaxWordLength) {
            out.push_back(entry);
        }
    }
    return true;
}

bool ExtraShader::addVertexShader(const Settings& settings, const std::string& vsDir) {
    for (const ShaderSetting& setting : settings) {
        addVertexProgram(setting, vsDir);
    }
    return true;
}

bool ExtraShader::addPixelShader(const Settings& settings, const std::string& psDir) {
    for (const ShaderSetting& setting : settings) {
        addPixelProgram(setting, psDir);
    }
    return true;
}

// The list is not thinned out between passes, so a pair whose program failed to register is still
// tried here, and the manager's answer decides.
bool ExtraShader::addShader(const Settings& settings) {
    for (const ShaderSetting& setting : settings) {
        addPair(setting.name.c_str(), setting.vertexProgram.c_str(), setting.pixelProgram.c_str());
    }
    return true;
}
