#include "WindowRun.h"

#include <stb/stb_image_write.h>

namespace windowtest {

void Picture::save(const std::string& name) const {
    // Beside the test program, whatever folder it was started from: never in the source tree.
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::canonical("/proc/self/exe", ec).parent_path() / "window-shots";
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path path = folder / name;
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4))
        ADD_FAILURE() << "could not write " << path;
}

} // namespace windowtest
