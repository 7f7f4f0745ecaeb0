#pragma once

#include "foundation/file/volume_xaf.h"

namespace brevo {

/// Builds an XAF archive. Within a directory, files keep the order in which they were added.
class XafWriter {
public:
    /// False for a path that is taken, longer than 255 characters, or has an empty, "." or ".."
    /// step. A file that LZW would not make smaller is stored as it is.
    bool add(std::string_view path, std::span<const uint8_t> contents,
             Encoding encoding = Encoding::Stored);

    std::vector<uint8_t> build(uint32_t sectorSize = VolumeXAF::kSectorSize) const;
    /// False when the archive did not arrive whole.
    bool write(const char* path, uint32_t sectorSize = VolumeXAF::kSectorSize) const;

private:
    struct Node {
        std::string name;
        bool isDirectory = true;
        std::vector<Node> children;
        Encoding encoding = Encoding::Stored;
        uint32_t size = 0;
        std::vector<uint8_t> stored;
    };
    struct Layout;

    static Node* findChild(Node& directory, std::string_view name);
    static void layOut(const Node& directory, uint32_t number, Layout& layout);

    Node root_;
};

} // namespace brevo
