/*
 * Writes bytes to a temporary file, opens it as an archive and reads every file that it lists.
 * Each input goes through this twice, first as the archive itself and then as byte changes to a
 * sound archive holding one packed and one stored file. Both archive and reader must use the same
 * sector size.
 */
#include "foundation/file/xaf_writer.h"
#include "foundation/platform.h"
#include "foundation/stream/stream.h"
#include "tests/support/temporary_directory.h"

namespace {

constexpr uint32_t kSectorSize = 4;

std::vector<uint8_t> soundArchive() {
    brevo::XafWriter writer;
    writer.add("a/b/packed", std::vector<uint8_t>(100, 1), brevo::Encoding::Lzw);
    writer.add("a/stored", std::vector<uint8_t>(5, 2));
    return writer.build(kSectorSize);
}

void readEveryFile(std::span<const uint8_t> image) {
    static const test::TemporaryDirectory directory;
    const std::string path = directory / "fuzz.xaf";
    std::remove(path.c_str());
    // The stream is a temporary, closed at the end of this statement, before the volume opens the
    // same path.
    peltrano::FileStream(path.c_str(), peltrano::StreamMode::Write).write(image);
    brevo::VolumeXAF volume;
    volume.open(path.c_str(), kSectorSize);
    volume.createFileList();
    for (const std::string& name : volume.getFileList()) {
        const brevo::FileLocation file = volume.find(name).value();
        file.read(std::vector<uint8_t>(file.size).data());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<uint8_t> sound = soundArchive();
    kiv::Platform::setDiagnosisHandler([](kiv::Platform::Severity, const char*) {});
    readEveryFile({data, size});

    // Read again as changes to a sound archive (position, byte), which gets deep without a corpus.
    std::vector<uint8_t> changed = sound;
    // The position is a single byte, so only the first 256 bytes of the archive can be changed.
    for (size_t i = 0; i + 1 < size; i += 2) {
        changed[data[i] % changed.size()] = data[i + 1];
    }
    readEveryFile(changed);
    return 0;
}
