#pragma once

#include <string>
#include <vector>

/// One entry of the setting file, which is four words.
struct ShaderSetting {
    std::string name;
    std::string vertexProgram;
    std::string pixelProgram;
    std::string declaration; ///< Must be there, but means nothing.
};

/// Compiles the game's own shaders and registers them with the engine's shader manager. What is
/// missing, broken or registered already is reported and skipped, so all but the reader answer
/// true.
class ExtraShader {
public:
    using Settings = std::vector<ShaderSetting>;

    ExtraShader() = delete;

    static bool init(const std::string& settingFile, const std::string& vsDir,
                     const std::string& psDir);

    /// Appends the entries; false when the file cannot be read. An incomplete entry is left out,
    /// and so is one with a word of more than 1023 characters.
    static bool readShaderSettingFile(const std::string& path, Settings& out);
    static bool addVertexShader(const Settings& settings, const std::string& vsDir);
    /// Also writes each compiled program beside its source.
    static bool addPixelShader(const Settings& settings, const std::string& psDir);
    static bool addShader(const Settings& settings);
};
