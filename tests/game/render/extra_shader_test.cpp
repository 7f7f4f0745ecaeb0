/*
 * Feeds shader lists to ExtraShader::init and checks which pairs the shader manager then knows,
 * which programs they use and what the console reports. The first two tests write tiny sources
 * into a temporary directory and work from there, because lists and sources are found by relative
 * paths. They must therefore go back to the run directory before they end. The last test reads the
 * game's own list and checks that the handles and constants which depend on it were found.
 */
#include "engine/render/shader/shader_manager.h"
#include "game/core/console.h"
#include "game/render/extra_shader.h"
#include "game/render/shader_handles.h"
#include "tests/support/graphics.h"
#include "tests/support/lit_scene.h"
#include "tests/support/temporary_directory.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace {

using ExtraShaders = test::GraphicsTest;

// Gives null when no pair has this name, so callers check it before they look inside.
_sShader* pair(const std::string& name) {
    return _sScene::pShaderManager->getShaderByName(name.c_str());
}

TEST_F(ExtraShaders, RegistersExactlyTheGoodPairs) {
    namespace fs = std::filesystem;
    const test::TemporaryDirectory dir;
    // The copy comes before the change of directory because its source path is relative to the run
    // directory.
    fs::copy("extraShader/Cg/inc", dir / "inc");
    fs::current_path(dir.path());
    fs::create_directory("vs");
    fs::create_directory("ps");
    // The stream is a temporary that closes at the end of the statement, so the source is complete
    // on disk before init reads it.
    std::ofstream("vs/v.cg")
        << "QuadOutput main(VertexInput _Input) { return quadVertex(_Input); }";
    std::ofstream("ps/p.cg") << "float4 main() : COLOR { return vClearColor; }";
    std::ofstream("ps/broken.cg") << "float4 main() : COLOR { return nothing; }";
    // Entries are groups of four words, and line breaks count as spaces, so "two" runs over two
    // lines. The second "one" must not replace the first, "bad" names a program that does not
    // compile, "long" has a last word of 1024 letters, and "stray" lacks its fourth word. Only
    // "one" and "two" are left, hence before + 2.
    std::ofstream("list") << "one v p -  two v\nps_C -  one v ps_C -  bad v broken -\n"
                          << "long v p " << std::string(1024, 'x') << " stray v p";

    const uint32_t before = _sScene::pShaderManager->getShaderNumber();
    g_dbgConsole.clear();
    // A list that does not exist still counts as success; only the console tells of it.
    EXPECT_TRUE(ExtraShader::init("missing", "vs", "ps"));
    EXPECT_TRUE(ExtraShader::init("list", "vs", "ps"));
    EXPECT_EQ(_sScene::pShaderManager->getShaderNumber(), before + 2);
    // Neither a missing list nor the stray words at the end of one pass unsaid.
    EXPECT_THAT(g_dbgConsole.getMissingFiles(), testing::ElementsAre("missing"));
    EXPECT_THAT(g_dbgConsole.getErrors(),
                testing::Contains(testing::HasSubstr("the shader list list ends in words")));
    ASSERT_TRUE(pair("one") && pair("two"));
    // Both entries name v, which is loaded once and shared.
    EXPECT_EQ(pair("one")->getVertexShader(), pair("two")->getVertexShader());
    EXPECT_STREQ(pair("one")->getPixelShader()->getName(), "p");
    // Only the pixel program leaves a compiled copy beside its source.
    EXPECT_TRUE(fs::exists("ps/p.asm_gl"));
    EXPECT_FALSE(fs::exists("vs/v.asm_gl"));

    // With an unknown replacement the pair stays as it was, and a line is logged with both
    // addresses in hexadecimal, 0 for the one not found.
    replaceShader("one", "missing");
    EXPECT_STREQ(pair("one")->getPixelShader()->getName(), "p");
    std::ostringstream report;
    report << "replaceShader: one(" << std::hex << reinterpret_cast<uintptr_t>(pair("one"))
           << ") missing(0)";
    EXPECT_EQ(g_dbgConsole.getLines().back(), report.str());
    replaceShader("one", "two");
    EXPECT_STREQ(pair("one")->getPixelShader()->getName(), "ps_C");
    test::enterRunDirectory();
}

// A start compiles a fragment program and keeps its compiled copy; the next loads that copy and
// leaves the file as it was, so an installed game writes nothing at each start.
TEST(ExtraShaderCache, TheNextStartLoadsTheCompiledCopyAndWritesNothing) {
    namespace fs = std::filesystem;
    const test::TemporaryDirectory dir;
    struct Start {
        bool compiled = false;
        std::string pixelProgram;
    };
    // Each call builds the graphics and tears them down on return, like one run of the game, so
    // only files carry over to the next call.
    const auto start = [&] {
        const test::Graphics graphics;
        // Copied on the first start only, since fs::copy fails on files that already exist.
        if (!fs::exists(dir / "inc")) {
            fs::copy("extraShader/Cg/inc", dir / "inc");
        }
        fs::current_path(dir.path());
        g_dbgConsole.clear();
        ExtraShader::init("list", "vs", "ps");
        Start result;
        // The comparison with 1 also rejects a start that compiles the same program twice.
        result.compiled = std::ranges::count(g_dbgConsole.getLines(), "ps/p.cg was compiled.") == 1;
        if (pair("one") != nullptr) {
            result.pixelProgram = pair("one")->getPixelShader()->getName();
        }
        test::enterRunDirectory();
        return result;
    };
    fs::create_directories(dir / "vs");
    fs::create_directories(dir / "ps");
    std::ofstream(dir / "vs/v.cg")
        << "QuadOutput main(VertexInput _Input) { return quadVertex(_Input); }";
    std::ofstream(dir / "ps/p.cg") << "float4 main() : COLOR { return vClearColor; }";
    std::ofstream(dir / "list") << "one v p -";

    const Start first = start();
    EXPECT_TRUE(first.compiled);
    EXPECT_EQ(first.pixelProgram, "p");
    const std::string cache = dir / "ps/p.asm_gl";
    ASSERT_TRUE(fs::exists(cache));
    const auto written = fs::last_write_time(cache);
    struct stat before {};
    ASSERT_EQ(stat(cache.c_str(), &before), 0);

    const Start second = start();
    EXPECT_FALSE(second.compiled);
    EXPECT_EQ(second.pixelProgram, "p");
    struct stat after {};
    ASSERT_EQ(stat(cache.c_str(), &after), 0);
    // The two checks catch different writes: a file replaced by a new one changes its inode, and
    // one rewritten in place changes its time.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(fs::last_write_time(cache), written);

    // A changed source is compiled again, and its copy made anew.
    std::ofstream(dir / "ps/p.cg") << "float4 main() : COLOR { return vClearColor * 0.5; }";
    EXPECT_TRUE(start().compiled);
    EXPECT_GT(fs::last_write_time(cache), written);
}

TEST_F(ExtraShaders, TheDefaultSetHasEveryShaderThatTheGameNames) {
    test::LitScene scene;
    ExtraShader::Settings settings;
    ASSERT_TRUE(ExtraShader::readShaderSettingFile("extraShader/Cg/shaderList.txt", settings));
    for (const ShaderSetting& setting : settings) {
        EXPECT_NE(pair(setting.name), nullptr) << setting.name;
    }
// HVZ_SHADER_HANDLES applies this macro to its handles, so a handle added to that list is checked
// here without further work.
#define EXPECT_LOADED(handle, name) EXPECT_NE(handle, nullptr) << (name);
    HVZ_SHADER_HANDLES(EXPECT_LOADED)
    for (size_t i = 0; i < acpShader::kPostConstantCount; ++i) {
        EXPECT_TRUE(scene.shader.constParams[i].param.exists()) << i;
    }
    for (const acpShaderConstantParamList& entry : scene.shader.constParamList) {
        EXPECT_FALSE(entry.group.empty());
    }
    dbgKeep60Shader();
    for (const std::string& line : g_dbgConsole.getLines()) {
        // A failed replacement logs a line that begins with the name of the shader to be replaced,
        // so such a line for these prefixes means a name was not found.
        EXPECT_FALSE(line.starts_with("replaceShader: HVZ") ||
                     line.starts_with("replaceShader: s_"))
            << line;
    }
}

} // namespace
