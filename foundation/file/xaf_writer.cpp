/*
 * Collects files in a tree of nodes and turns the tree into an archive in memory. add checks a
 * path, walks or extends the tree and packs the contents at once, so build only has to place
 * finished bytes. build runs layOut twice over the same tree, first to learn the table's size and
 * then with the real sector numbers. The records come out parent first, which is the order
 * VolumeXAF needs to resolve them.
 */
#include "foundation/file/xaf_writer.h"

#include "foundation/file/xaf_format.h"
#include "foundation/stream/lzw.h"
#include "foundation/stream/primitive_operator.h"

#include <algorithm>

namespace brevo {
namespace {

// Keeps empty steps, so that the caller can refuse them: "a//b" gives "a", "" and "b", and an
// empty path gives one empty step. The views point into `path`.
std::vector<std::string_view> stepsOf(std::string_view path) {
    std::vector<std::string_view> steps;
    for (size_t slash; (slash = path.find('/')) != path.npos; path.remove_prefix(slash + 1)) {
        steps.push_back(path.substr(0, slash));
    }
    steps.push_back(path);
    return steps;
}

// Rounds up: with sectors of 2048 bytes, 2048 bytes take one sector, 2049 take two and 0 take
// none.
size_t sectorsFor(size_t bytes, uint32_t sectorSize) {
    return (bytes + sectorSize - 1) / sectorSize;
}

} // namespace

/// The record table, and where the contents of each file go.
struct XafWriter::Layout {
    uint32_t sectorSize;
    // Counted from the start of the archive, header and table included.
    size_t nextSector;
    uint32_t recordCount = 0;
    peltrano::PrimitiveOperator records{xaf::kByteOrder};
    // Points into the writer's tree, which must not change while the layout is in use.
    std::vector<std::pair<size_t, const Node*>> filesByOffset;
};

bool XafWriter::add(std::string_view path, std::span<const uint8_t> contents, Encoding encoding) {
    const auto steps = stepsOf(path);
    if (path.size() > xaf::kMaxPathLength || contents.size() > INT32_MAX ||
        !std::all_of(steps.begin(), steps.end(), xaf::isSoundName)) {
        return false;
    }
    Node* node = &root_;
    bool isNew = false;
    for (const std::string_view step : steps) {
        // New nodes start as directories, so only a node from an earlier call can be a file here.
        // Nothing has been added to the tree by then.
        if (!node->isDirectory) {
            return false;
        }
        Node* child = findChild(*node, step);
        isNew = !child;
        // Growing this list may move the siblings, but not `node` itself, which lies in its
        // parent's list.
        node = child ? child : &node->children.emplace_back(Node{std::string(step)});
    }
    // The last step existed already, as a file or a directory, and so did all steps before it: the
    // tree is unchanged.
    if (!isNew) {
        return false;
    }
    node->isDirectory = false;
    node->size = static_cast<uint32_t>(contents.size());
    if (encoding == Encoding::Lzw) {
        node->stored = peltrano::compressLZW(contents);
        // A packed form of equal length counts as no gain, so empty contents are always stored.
        node->encoding = node->stored.size() < contents.size() ? encoding : Encoding::Stored;
    }
    if (node->encoding == Encoding::Stored) {
        node->stored.assign(contents.begin(), contents.end());
    }
    return true;
}

XafWriter::Node* XafWriter::findChild(Node& directory, std::string_view name) {
    const auto found = std::find_if(directory.children.begin(), directory.children.end(),
                                    [name](const Node& child) { return child.name == name; });
    return found == directory.children.end() ? nullptr : &*found;
}

void XafWriter::layOut(const Node& directory, uint32_t number, Layout& layout) {
    for (const Node& node : directory.children) {
        layout.records << number
                       << (node.isDirectory ? xaf::RecordKind::Directory : xaf::RecordKind::File);
        layout.records.writeName(node.name.c_str());
        ++layout.recordCount;
        if (node.isDirectory) {
            // The count was just raised, so it is this directory's own number, counted from 1. Its
            // whole subtree is written before its next sibling.
            layOut(node, layout.recordCount, layout);
            continue;
        }
        layout.records << static_cast<uint32_t>(layout.nextSector)
                       << static_cast<uint32_t>(node.stored.size()) << node.size << node.encoding;
        layout.filesByOffset.emplace_back(layout.nextSector * layout.sectorSize, &node);
        layout.nextSector += sectorsFor(node.stored.size(), layout.sectorSize);
    }
}

std::vector<uint8_t> XafWriter::build(uint32_t sectorSize) const {
    // The contents start behind the table, whose size a first pass finds.
    Layout trial{sectorSize, 0};
    layOut(root_, xaf::kRootNumber, trial);
    const size_t tableSize = trial.records.written().size();
    // For example, a table of 3000 bytes and the header of 16 fill two sectors of 2048, so the
    // first contents start at 4096.
    Layout layout{sectorSize, sectorsFor(xaf::kHeaderSize + tableSize, sectorSize)};
    layOut(root_, xaf::kRootNumber, layout);

    peltrano::PrimitiveOperator head(xaf::kByteOrder);
    head << xaf::kMagic << sectorSize << layout.recordCount << static_cast<uint32_t>(tableSize);
    head.writeBytes(layout.records.written().data(), tableSize);
    std::vector<uint8_t> archive = head.written();
    archive.reserve(layout.nextSector * sectorSize);
    for (const auto& [offset, file] : layout.filesByOffset) {
        // Fills the gap up to the file's sector with zeros. Offsets never decrease, so this cuts
        // nothing off; an empty file shares its offset with the next one.
        archive.resize(offset);
        archive.insert(archive.end(), file->stored.begin(), file->stored.end());
    }
    return archive;
}

bool XafWriter::write(const char* path, uint32_t sectorSize) const {
    return peltrano::FileStream(path, peltrano::StreamMode::Write).write(build(sectorSize));
}

} // namespace brevo
