#pragma once

#include "engine/render/shader/shader_manager.h"
#include "tests/support/running_engine.h"
#include "tests/support/temporary_directory.h"

#include <filesystem>
#include <string>

/// A copy of the engine's shader sources without their cache, in a data root of its own that is
/// also the working directory. The shader manager compiles from it at its next start.
class ShaderSources {
public:
    ShaderSources() {
        namespace fs = std::filesystem;
        const fs::path sources = fs::path(test::runDirectory()) / "shader/Cg";
        for (const std::string folder : {"vs", "ps", "inc"}) {
            fs::create_directories(path(folder));
            for (const auto& entry : fs::directory_iterator(sources / folder)) {
                if (entry.path().extension() == ".cg") {
                    fs::copy(entry.path(), path(folder));
                }
            }
        }
        setenv("KIV_DIR", root.path().c_str(), 1);
        fs::current_path(root.path());
    }
    ~ShaderSources() { test::enterRunDirectory(); }
    ShaderSources(const ShaderSources&) = delete;
    ShaderSources& operator=(const ShaderSources&) = delete;

    std::string path(const std::string& name) const { return root / ("shader/Cg/" + name); }

    /// Deletes every source and include, and leaves the cache.
    void removeSources() const {
        namespace fs = std::filesystem;
        for (const std::string folder : {"vs", "ps", "inc"}) {
            for (const auto& entry : fs::directory_iterator(path(folder))) {
                if (entry.path().extension() == ".cg") {
                    fs::remove(entry.path());
                }
            }
        }
    }

    static bool restartManager() {
        _sScene::pShaderManager->terminate();
        return _sScene::pShaderManager->initialize();
    }

    test::TemporaryDirectory root;
};
