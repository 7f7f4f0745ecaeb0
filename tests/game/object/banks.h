#pragma once

#include "content/generator/recipe.h"
#include "game/stage/bank_manager.h"
#include "game/stage/bank_slot.h"
#include "tests/support/archive.h"
#include "tests/support/temporary_directory.h"

namespace test {

/// A bank manager of the test's own, with files that the test made and nothing else.
class OwnBanks {
public:
    explicit OwnBanks(const content::Output& files) {
        const std::string path = directory / "objects.xaf";
        opened = writeArchive(path, "objects", files) && banks.openFileXaf(kBankTest, path.c_str());
    }

    TemporaryDirectory directory;
    hvzBankManager banks;
    bool opened = false;
};

} // namespace test
