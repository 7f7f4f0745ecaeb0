#pragma once

#include "content/generator/recipe.h"
#include "foundation/file/xaf_writer.h"

namespace test {

/// Writes the files, whatever banks they name, into one archive with that volume name.
inline bool writeArchive(const std::string& path, const std::string& volume,
                         const content::Output& output) {
    brevo::XafWriter writer;
    for (const content::Output::File& file : output.files) {
        if (!writer.add(volume + '/' + file.path, file.bytes)) {
            return false;
        }
    }
    return writer.write(path.c_str());
}

} // namespace test
