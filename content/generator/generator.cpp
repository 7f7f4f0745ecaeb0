/*
 * Turns the registered recipes into files on disk in two steps. Worker threads run the recipes,
 * each into an Output of its own, and the results are joined into one list. That list is then
 * split by bank: each archive is built in memory and written in one go, and files outside the
 * banks are written as they are. The first failure ends the writing, and its false travels back to
 * the caller; what was written before it stays.
 */
#include "content/generator/generator.h"

#include "foundation/file/xaf_writer.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

namespace content {
namespace {

namespace fs = std::filesystem;

/// In the order of `Bank`. An archive's one top folder gives its volume the name.
constexpr const char* kBankFolders[] = {"system", "common", "stage1",  "stage2", "stage3",
                                        "stage5", "stage6", "arrange", "extra"};
static_assert(std::size(kBankFolders) == size_t(Bank::None));

// Answers false so that a caller can report and fail in one statement.
bool refuse(const char* why, const std::string& path) {
    std::fprintf(stderr, "hvzdata: %s: %s\n", why, path.c_str());
    return false;
}

bool writeWhole(const fs::path& path, const Bytes& bytes) {
    const fs::path draft = path.string() + ".new";
    std::error_code error;
    fs::create_directories(path.parent_path(), error);

    std::ofstream stream(draft, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closing flushes what is still buffered, so a late write failure shows in the stream before
    // the draft takes the real name.
    stream.close();
    if (stream)
        fs::rename(draft, path, error);
    if (stream && !error)
        return true;
    fs::remove(draft, error);
    return refuse("cannot write", path);
}

bool writeArchive(const std::vector<Output::File>& files, Bank bank, const fs::path& directory) {
    const std::string folder = kBankFolders[size_t(bank)];
    brevo::XafWriter archive;
    for (const Output::File& file : files) {
        const std::string path = folder + "/" + file.path;
        if (file.bank == bank && !archive.add(path, file.bytes))
            return refuse("bad or repeated path", path);
    }
    return writeWhole(directory / "data" / ("bank_" + folder + ".xaf"), archive.build());
}

bool writeLooseFiles(const std::vector<Output::File>& files, const fs::path& directory) {
    std::set<std::string> written;
    return std::ranges::all_of(files, [&](const Output::File& file) {
        if (file.bank != Bank::None)
            return true;
        if (!written.insert(file.path).second)
            return refuse("repeated path", file.path);
        return writeWhole(directory / file.path, file.bytes);
    });
}

} // namespace

std::vector<Recipe>& recipes() {
    // Made on the first call, so recipes can register during static initialization whichever
    // source file comes first.
    static std::vector<Recipe> list;
    return list;
}

std::vector<Output::File> make(std::vector<Recipe> recipes) {
    // Compared as text; bare pointers would sort by address.
    std::ranges::sort(recipes, {}, [](const Recipe& r) { return std::string_view(r.name); });
    std::vector<Output> outputs(recipes.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // The counter hands each index to one thread, and outputs keeps its size, so the threads
        // write to separate elements without a lock.
        for (size_t i = next++; i < recipes.size(); i = next++)
            recipes[i].make(outputs[i]);
    };
    // hardware_concurrency answers 0 when the number is unknown.
    std::vector<std::thread> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (std::thread& worker : workers)
        worker = std::thread(work);
    for (std::thread& worker : workers)
        worker.join();

    std::vector<Output::File> files;
    for (Output& output : outputs)
        std::ranges::move(output.files, std::back_inserter(files));
    return files;
}

bool writeDataSet(const std::vector<Output::File>& files, const std::string& directory) {
    for (size_t bank = 0; bank < std::size(kBankFolders); ++bank) {
        if (!writeArchive(files, Bank(bank), directory))
            return false;
    }
    return writeLooseFiles(files, directory);
}

} // namespace content
