/*
 * Drives the shader manager through restarts on a private copy of the shader sources, changing
 * files between one start and the next. ShaderSources makes the copy and moves the working
 * directory there, edit() rewrites a file in it, and restart() makes the manager load from it
 * again. Results are read from the number of programs compiled from source, the error file, the
 * sizes of the tables and the colour of a triangle in the window.
 */
#include "engine/render/gl/gl_api.h"
#include "engine/render/gl/render.h"
#include "engine/render/gl/whole_file.h"
#include "engine/render/shader/shader_manager.h"
#include "tests/engine/render/shader/shader_sources.h"
#include "tests/support/graphics.h"

#include <fstream>

#include <gmock/gmock.h>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// One constant blue in two forms, Cg source to be compiled and ARB assembly to be loaded as it is.
// Blue tells a replaced program from the red that drawRedTriangle() asks for.
constexpr const char* kBlueSource = "float4 main() : COLOR { return float4(0, 0, 1, 1); }\n";
constexpr const char* kBlueCode = "!!ARBfp1.0\nMOV result.color, {0, 0, 1, 1};\nEND\n";

/// Works in a directory of its own, on a copy of the engine's sources without their cache.
class ShaderManager : public test::GraphicsTest {
protected:
    std::string path(const std::string& name) const { return sources.path(name); }

    /// Writes a file that is newer than any cache.
    void edit(const std::string& name, const std::string& text) const {
        std::ofstream(path(name)) << text;
        // The stream above is a temporary, closed at the end of its statement, so no later write
        // can undo this time stamp.
        fs::last_write_time(path(name), fs::file_time_type::clock::now() + std::chrono::seconds(5));
    }

    static _sShaderManager& manager() { return *_sScene::pShaderManager; }

    static bool restart() { return ShaderSources::restartManager(); }

    // A program loaded from its cache has a null getProgram(), so this counts what the last start
    // compiled. One loop serves both kinds: pixel ids run out first, hence the null check, and a
    // pixel id beyond the vertex count would be missed.
    static int compiledPrograms() {
        int count = 0;
        for (uint32_t id = 0; id < manager().getVertexShaderNumber(); ++id) {
            count += manager().getVertexShaderByID(id)->getProgram() != nullptr;
            count +=
                manager().getPixelShaderByID(id) && manager().getPixelShaderByID(id)->getProgram();
        }
        return count;
    }

    static _sColor8 drawRedTriangle() {
        const _sPolyVertexP triangle[] = {{{-1, -1, 0}}, {{0, 1, 0}}, {{1, -1, 0}}};
        _sRender::setMaterialColor({1, 0, 0, 1});
        _sRender::drawPrimitive(_sScene::kPRIMITIVE_TYPE_TRIANGLES, 3, triangle);
        return test::Screenshot::ofWindow().centre().withAlpha(255);
    }

    // Sets the working directory for the whole test, so the relative name err.cg below means a
    // file in this copy.
    ShaderSources sources;
};

TEST_F(ShaderManager, CompilesOnlyWhatTheCacheLacks) {
    ASSERT_TRUE(restart());
    EXPECT_EQ(compiledPrograms(), 25);
    ASSERT_TRUE(restart());
    EXPECT_EQ(compiledPrograms(), 0);

    // Three caches that cannot be used: one older than its source, one empty, one cut off in
    // mid-instruction. The last two are stamped newer than their sources, so their text and not
    // their age must cause the compile.
    edit("ps/ps_C.cg", kBlueSource);
    edit("vs/vs_T.asm_gl", "");
    edit("vs/vs_L.asm_gl", "!!ARBvp1.0\nMOV");
    ASSERT_TRUE(restart());
    EXPECT_EQ(compiledPrograms(), 3);
    EXPECT_EQ(drawRedTriangle(), _sColor8::blue);

    // An include counts as part of each program, so touching one makes all 25 stale.
    edit("inc/zn_shd_fog.cg", "\n");
    ASSERT_TRUE(restart());
    EXPECT_EQ(compiledPrograms(), 25);
}

TEST_F(ShaderManager, TheCacheWorksWithoutSources) {
    ASSERT_TRUE(restart());
    fs::remove_all(path("inc"));
    fs::remove(path("vs/vs.cg"));
    ASSERT_TRUE(restart());
    EXPECT_EQ(drawRedTriangle(), _sColor8::red);

    // Its source went above, so now neither form of this program is left and the start must fail.
    fs::remove(path("vs/vs.asm_gl"));
    EXPECT_FALSE(restart());
}

TEST_F(ShaderManager, ABadSourceLeavesItsInputInTheErrorFileAndNoCache) {
    edit("ps/ps_N_T.cg", "this is no program");
    EXPECT_FALSE(restart());
    EXPECT_FALSE(fs::exists(path("ps/ps_N_T.asm_gl")));
    const std::string report = readWholeFile("err.cg").value_or("");
    EXPECT_THAT(report, HasSubstr("//   orig src: " + path("ps/ps_N_T.cg") + " \n"));
    EXPECT_THAT(report, HasSubstr("\n\n\n#define\tMODE_CREATE_FROM_MEMORY\t(1)\n"));
    EXPECT_THAT(report, HasSubstr("#define\tMODE_ARBVP1\t(0)\n"));
    EXPECT_THAT(report, HasSubstr("#define\tMODE_ARBFP1\t(1)\n//#version"));
    EXPECT_TRUE(report.ends_with("this is no program"));
}

TEST_F(ShaderManager, ChecksTheVersionOfTheFirstIncludeAndTakesLongInput) {
    const char* const includes[] = {"first.cg", nullptr};
    // Three MiB of blanks before the program, so a fixed input buffer of ordinary size would not
    // hold it.
    edit("blue.cg", std::string(3 << 20, ' ') + kBlueSource);
    for (const auto& [line, accepted] : {std::pair{"//#version \t20050712\n", true},
                                         {"//#version 20050713\n", false},
                                         {"//#version\n", true},
                                         {"\n", true}}) {
        // The edit also makes the cache from the round before stale, so each version line is
        // really examined.
        edit("first.cg", line);
        EXPECT_EQ(manager().addPixelShader("blue", path("blue.cg").c_str(), nullptr,
                                           path("").c_str(), includes),
                  accepted)
            << line;
    }
}

TEST_F(ShaderManager, APathWithoutAnEndingHasNoCacheFile) {
    EXPECT_FALSE(manager().writeCompileShaderCode("xyz", "text"));
    EXPECT_FALSE(manager().writeCompileShaderCode("cg", "text"));
    // This path has an ending, but its folder does not exist, so the file cannot be created.
    EXPECT_FALSE(manager().writeCompileShaderCode("missing/a.cg", "text"));
}

TEST_F(ShaderManager, AReloadTakesEffectInPlaceOrNotAtAll) {
    const _sPixelShader* const program = manager().getPixelShaderByName("ps_C");
    EXPECT_EQ(drawRedTriangle(), _sColor8::red);
    EXPECT_FALSE(manager().addPixelShaderFromCompiledCode("ps_C", "!!ARBfp1.0\nMOV"));
    EXPECT_EQ(drawRedTriangle(), _sColor8::red);
    EXPECT_TRUE(manager().addPixelShaderFromCompiledCode("ps_C", kBlueCode));
    EXPECT_EQ(drawRedTriangle(), _sColor8::blue);
    // Same address and same count: a reload changes the entry itself, so pointers held by others
    // stay valid.
    EXPECT_EQ(manager().getPixelShaderByID(0), program);
    EXPECT_EQ(manager().getPixelShaderNumber(), 5u);
}

TEST_F(ShaderManager, RefusesWhatItsTablesCannotHold) {
    const std::string longName(256, 'n');
    EXPECT_FALSE(manager().addPixelShaderFromCompiledCode(longName.c_str(), kBlueCode));
    EXPECT_FALSE(manager().addShader(longName.c_str(), "vs", "ps_C"));
    EXPECT_FALSE(manager().addShader("pair", "vs", "unknown"));
    // More rounds than either table has room for. With five pixel programs there at the start, the
    // names "0" to "506" fill the 512 places and the rest are refused.
    for (int i = 0; i < 1100; ++i) {
        manager().addShader(std::to_string(i).c_str(), "vs", "ps_C");
        manager().addPixelShaderFromCompiledCode(std::to_string(i).c_str(), kBlueCode);
    }
    EXPECT_EQ(manager().getShaderNumber(), 1024u);
    EXPECT_EQ(manager().getPixelShaderNumber(), 512u);
    // The pair table is full, yet an existing pair can still be given other programs. "0" holds
    // the blue code, so plain drawing turns blue.
    EXPECT_TRUE(manager().addShader("s", "vs", "0"));
    EXPECT_EQ(drawRedTriangle(), _sColor8::blue);
}

TEST_F(ShaderManager, BindsOnlyOnChangeButRunsTheCallbackEveryTime) {
    _sShader* const pair = manager().getShaderByName("s_C");
    int calls = 0;
    pair->setConstantCallback([](void* counter) { ++*static_cast<int*>(counter); }, &calls);
    const auto boundProgram = [] {
        GLint name = 0;
        glGetProgramivARB(GL_FRAGMENT_PROGRAM_ARB, GL_PROGRAM_BINDING_ARB, &name);
        return static_cast<uint32_t>(name);
    };
    manager().loadShader(pair);
    // Unbinds behind the manager's back: if the next load bound again, the query would not give 0.
    // Clearing the shadow state makes the manager forget what it believes is bound.
    glBindProgramARB(GL_FRAGMENT_PROGRAM_ARB, 0);
    manager().loadShader(pair);
    EXPECT_EQ(boundProgram(), 0u);
    manager().clearShadowingShader();
    manager().loadShader(pair);
    EXPECT_EQ(boundProgram(), pair->getPixelShader()->getProgramID());
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(manager().getVertexAttr()->slots[_sVertexAttribute::kColor].index, 3);
    EXPECT_EQ(manager().getVertexAttr()->slots[_sVertexAttribute::kBinormal].index, -1);
}

} // namespace
