// Unpacks the files of every archive in a data directory into one directory for each file name
// extension, as seeds for the fuzz targets.
//
//   unpack_seeds DATA_DIRECTORY SEED_DIRECTORY [LARGEST_SIZE [MOST_PER_KIND]]
//
// Each run of a target reads its input whole, so files above LARGEST_SIZE bytes (64 KiB by
// default) are left out, but for the smallest of each kind in each archive. Of each kind at most
// MOST_PER_KIND (200) are taken, spread over their sizes. Since the default data packs nothing,
// "lzw" holds small files packed, and "xaf" one small archive for each archive, holding its
// smallest files, for the archive target's sector size; "dds" holds the images within scenes.

#include "foundation/file/xaf_writer.h"
#include "foundation/stream/lzw.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

constexpr uint32_t kArchiveTargetSectorSize = 4;
constexpr size_t kFilesInSmallArchive = 6;
constexpr size_t kLargestPacked = 16 * 1024;
constexpr uint32_t kImageHeaderSize = 128;

struct Seed {
    std::string name;
    Bytes bytes;
};

std::string kindOf(const std::string& path) {
    const size_t dot = path.rfind('.');
    const size_t slash = path.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return "none";
    }
    std::string kind = path.substr(dot + 1);
    std::ranges::transform(kind, kind.begin(), [](unsigned char c) { return std::tolower(c); });
    return kind;
}

/// The archive's files whose size is at most `largest`, and the smallest of each kind.
std::vector<std::pair<std::string, brevo::FileLocation>> filesOf(const brevo::VolumeXAF& volume,
                                                                 uint32_t largest) {
    std::map<std::string, brevo::FileLocation> smallest;
    std::vector<std::pair<std::string, brevo::FileLocation>> files;
    for (const std::string& path : volume.getFileList()) {
        const brevo::FileLocation file = volume.find(path).value();
        auto [kind, added] = smallest.try_emplace(kindOf(path), file);
        if (!added && file.size < kind->second.size) {
            kind->second = file;
        }
        files.emplace_back(path, file);
    }
    std::erase_if(files, [&](const auto& file) {
        return file.second.size > largest &&
               smallest.at(kindOf(file.first)).offset != file.second.offset;
    });
    return files;
}

void takeSome(std::vector<Seed>& seeds, size_t most) {
    std::ranges::stable_sort(seeds, {}, [](const Seed& seed) { return seed.bytes.size(); });
    if (seeds.size() > most) {
        std::vector<Seed> taken;
        for (size_t i = 0; i < most; ++i) {
            taken.push_back(std::move(seeds[i * seeds.size() / most]));
        }
        seeds = std::move(taken);
    }
}

/// The images that a scene holds: each is a byte field, its length in four bytes before it.
void addImages(const std::string& name, const Bytes& scene, uint32_t largest,
               std::vector<Seed>& images) {
    static constexpr std::string_view kMagic = "DDS ";
    const std::string_view text(reinterpret_cast<const char*>(scene.data()), scene.size());
    for (size_t at = text.find(kMagic, 4); at != std::string_view::npos;
         at = text.find(kMagic, at + 1)) {
        const uint32_t length = scene[at - 4] | scene[at - 3] << 8 | scene[at - 2] << 16 |
                                uint32_t{scene[at - 1]} << 24;
        if (length >= kImageHeaderSize && length <= largest && length <= scene.size() - at) {
            images.push_back({name + '_' + std::to_string(images.size()),
                              Bytes(scene.begin() + long(at), scene.begin() + long(at + length))});
        }
    }
}

bool write(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s DATA_DIRECTORY SEED_DIRECTORY [LARGEST_SIZE [MOST]]\n",
                     argv[0]);
        return 2;
    }
    const fs::path seedDirectory = argv[2];
    const uint32_t largest = argc > 3 ? uint32_t(std::atol(argv[3])) : 64 * 1024;
    const size_t most = argc > 4 ? size_t(std::atol(argv[4])) : 200;

    std::vector<fs::path> archives;
    for (const auto& entry : fs::directory_iterator(argv[1])) {
        if (entry.path().extension() == ".xaf") {
            archives.push_back(entry.path());
        }
    }
    std::ranges::sort(archives);

    std::map<std::string, std::vector<Seed>> kinds;
    for (const fs::path& archive : archives) {
        brevo::VolumeXAF volume;
        if (!volume.open(archive.c_str())) {
            std::fprintf(stderr, "cannot open %s\n", archive.c_str());
            return 1;
        }
        volume.createFileList();
        for (const std::string& path : volume.getFileList()) {
            if (kindOf(path) == "zfo") {
                const brevo::FileLocation file = volume.find(path).value();
                Bytes scene(file.size);
                if (file.read(scene.data())) {
                    addImages(archive.stem().string(), scene, largest, kinds["dds"]);
                }
            }
        }
        std::vector<Seed> read;
        for (const auto& [path, file] : filesOf(volume, largest)) {
            std::string name = archive.stem().string() + '_' + path;
            std::ranges::replace(name, '/', '_');
            Bytes bytes(file.size);
            if (!file.read(bytes.data())) {
                std::fprintf(stderr, "cannot read %s\n", name.c_str());
                return 1;
            }
            kinds[kindOf(path)].push_back({name, bytes});
            if (bytes.size() <= kLargestPacked) {
                kinds["lzw"].push_back({name, peltrano::compressLZW(bytes)});
            }
            read.push_back({path, std::move(bytes)});
        }
        std::ranges::stable_sort(read, {}, [](const Seed& file) { return file.bytes.size(); });
        read.resize(std::min(read.size(), kFilesInSmallArchive));
        brevo::XafWriter small;
        for (const Seed& file : read) {
            small.add(file.name, file.bytes, brevo::Encoding::Lzw);
        }
        kinds["xaf"].push_back({archive.filename(), small.build(kArchiveTargetSectorSize)});
    }

    for (auto& [kind, seeds] : kinds) {
        takeSome(seeds, most);
        fs::create_directories(seedDirectory / kind);
        for (const Seed& seed : seeds) {
            if (!write(seedDirectory / kind / seed.name, seed.bytes)) {
                std::fprintf(stderr, "cannot write %s\n", seed.name.c_str());
                return 1;
            }
        }
        std::printf("%-6s %zu\n", kind.c_str(), seeds.size());
    }
    return 0;
}
