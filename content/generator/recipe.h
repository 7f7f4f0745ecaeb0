#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The default data is made by recipes, which register themselves:
//
//     HVZ_RECIPE(crate) {
//         kit::SceneBuilder scene("crate");
//         ...
//         out.add(Bank::Common, "object/crate.zfo", scene.bytes());
//     }
//
// Recipes run side by side, so they share no state: in particular, each brings its own seeded
// random numbers.

namespace content {

using Bytes = std::vector<uint8_t>;

/// The archives. System, Common and Arrange stay loaded; the others are loaded file by file.
enum class Bank { System, Common, Stage1, Stage2, Stage3, Stage5, Stage6, Arrange, Extra, None };

/// What a recipe makes.
class Output {
public:
    struct File {
        Bank bank;
        std::string path;
        Bytes bytes;
    };

    /// Adds a file to an archive. `path` lies below the bank's own folder: "other/a.zfo" in
    /// Bank::System is known to the game as "system:system/other/a.zfo". The game finds files by a
    /// part of their name, so no file's name should end with that of another.
    void add(Bank bank, std::string path, Bytes bytes) {
        files.push_back({bank, std::move(path), std::move(bytes)});
    }

    /// Adds `stem`.fdd directly before `stem`.fdr, which is how the game pairs them.
    void addEffect(Bank bank, const std::string& stem, Bytes native, Bytes resource) {
        add(bank, stem + ".fdd", std::move(native));
        add(bank, stem + ".fdr", std::move(resource));
    }

    /// Adds a file outside the archives. `path` lies below the run directory: "data/adx/a.adx".
    void addFile(std::string path, Bytes bytes) {
        add(Bank::None, std::move(path), std::move(bytes));
    }

    std::vector<File> files;
};

struct Recipe {
    const char* name;
    void (*make)(Output& out);
};

/// Every recipe of the program, in no particular order.
std::vector<Recipe>& recipes();

} // namespace content

/// Begins the function of a recipe, whose parameter is `out`. Its name is unique in the project.
#define HVZ_RECIPE(name)                                                                           \
    static void name##Recipe(::content::Output& out);                                              \
    [[maybe_unused]] static const bool name##IsListed =                                            \
        (::content::recipes().push_back({#name, name##Recipe}), true);                             \
    static void name##Recipe(::content::Output& out)
