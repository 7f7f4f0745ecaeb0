#pragma once

#include <string>
#include <vector>

namespace test {

/// The names of all vertex formats, spelt from the rules and not from the engine's list: a
/// position, a normal (N, or n in 16 bits) or a normal and tangent (B, b) with texture coordinates,
/// a colour, one or two sets of texture coordinates, one or two skin words.
inline std::vector<std::string> allVertexFormats() {
    std::vector<std::string> formats;
    for (const std::string normal : {"", "N", "n", "B", "b"}) {
        for (const std::string color : {"", "C"}) {
            for (const std::string texture : {"", "T", "T2"}) {
                for (const std::string skin : {"", "W2", "W4"}) {
                    if (!texture.empty() || (normal != "B" && normal != "b")) {
                        std::string format = "P";
                        format.append(normal).append(color).append(texture).append(skin);
                        formats.push_back(format);
                    }
                }
            }
        }
    }
    return formats;
}

} // namespace test
