#include "content/generator/icons.h"

#include "content/data/front/icon.h"

#include <cstdio>
#include <filesystem>

#include <png.h>

namespace content {

bool writeIcons(const std::string& directory) {
    for (const int size : kIconSizes) {
        std::string name = std::to_string(size);
        name += "x" + name;
        const std::filesystem::path folder = std::filesystem::path(directory) / name / "apps";
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        const std::string path = (folder / "hvzgame.png").string();
        const kit::Image icon = front::paintIcon(size);
        png_image file{};
        file.version = PNG_IMAGE_VERSION;
        file.width = uint32_t(icon.width);
        file.height = uint32_t(icon.height);
        file.format = PNG_FORMAT_BGRA; // The byte order of `_sColor8`.
        if (error ||
            png_image_write_to_file(&file, path.c_str(), 0, icon.pixels.data(), 0, nullptr) == 0) {
            std::fprintf(stderr, "hvzdata: cannot write %s\n", path.c_str());
            return false;
        }
    }
    return true;
}

} // namespace content
