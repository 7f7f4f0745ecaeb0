#pragma once

#include <cstdint>
#include <string>

/// Where the boards of the result and ranking screens lie.
inline constexpr char kBoardFolder[] = "extra:extra/other/fandrell/extra/";

/// An effect's two files, loaded for as long as this lives. Declare it before the effects that
/// are started from it.
class EffectPair {
public:
    /// `stem` is the end of their path, without the extension.
    explicit EffectPair(std::string stem);
    EffectPair(const EffectPair&) = delete;
    EffectPair& operator=(const EffectPair&) = delete;
    ~EffectPair();

    static EffectPair board(const char* name) {
        return EffectPair(std::string(kBoardFolder) + name);
    }

    /// Negative when the files are missing.
    int32_t dataNo() const { return dataNo_; }

private:
    std::string stem_;
    int32_t dataNo_ = -1;
};
