#include "WindowRun.h"

#include <stb/stb_image_write.h>

namespace windowtest {

void Picture::save(const std::string& name) const {
    const std::filesystem::path path = std::filesystem::current_path() / name;
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4))
        ADD_FAILURE() << "could not write " << path;
}

} // namespace windowtest
