// The settings store's reader: any file loads without a fault, and what it loaded saves and loads
// back to the same values.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Settings.h"

namespace {
namespace fs = std::filesystem;

const fs::path& folder() {
    static const fs::path dir = [] {
        // Every save flushes to the disk; in memory (where there is such a folder) that costs nothing.
        std::error_code ec;
        const fs::path base =
            fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path d = base / ("bodyguard-fuzz-settings-" + std::to_string(::getpid()));
        fs::create_directories(d);
        engine::Log::setSink([](const engine::LogLine&) {});
        return d;
    }();
    return dir;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path dir = folder();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        fs::remove(entry.path(), ec);
    const fs::path file = dir / "settings.json";
    if (!engine::files::writeText(file, std::string_view(reinterpret_cast<const char*>(data), size)))
        return 0;

    engine::Settings first(file);
    if (!first.save()) std::abort();
    const std::string written = engine::files::readText(file).value_or("");
    engine::Settings second(file);
    if (!second.save()) std::abort();
    // A second round writes the very same text: nothing read was lost or changed on the way.
    if (engine::files::readText(file).value_or("") != written) std::abort();
    return 0;
}
